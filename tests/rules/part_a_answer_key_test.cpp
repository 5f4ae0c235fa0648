/*
 * Tests part_a::judge() from two ends. One test starts from the right sheet, changes one answer at
 * a time and expects 9, 8 or an error; the other starts from an empty sheet, gives one right
 * answer and expects 1. A verdict is either a count or the typed answer in error, and a rejected
 * tension gives the error whatever else the sheet holds.
 */
#include "part_a/answer_key.h"
#include "tests/support/right_answers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using part_a::AnswerSheet;
using Change = std::function<void(AnswerSheet &)>;

// Each question, 1 to 9, answered as on the right sheet.
const std::vector<Change> &rightAnswers()
{
    // Static, so that the lambdas below can use it without a capture and after this function has
    // returned. A lambda's place in the list is its question number less one.
    static const AnswerSheet right = right_answers::partASheet();
    static const std::vector<Change> answers{
        [](AnswerSheet &s) { s.state = right.state; },
        [](AnswerSheet &s) { s.kineticEnergy = right.kineticEnergy; },
        [](AnswerSheet &s) { s.ammeter = right.ammeter; },
        [](AnswerSheet &s) { s.instruments = right.instruments; },
        [](AnswerSheet &s) { s.portraits = right.portraits; },
        [](AnswerSheet &s) { s.dielectrics = right.dielectrics; },
        [](AnswerSheet &s) { s.energyChanges = right.energyChanges; },
        [](AnswerSheet &s) { s.tension = right.tension; },
        [](AnswerSheet &s) { s.graphs = right.graphs; },
    };
    return answers;
}

AnswerSheet fullyRight()
{
    return right_answers::partASheet();
}

// The sheet is taken by value, so the caller's right sheet stays intact for the next case.
AnswerSheet changed(AnswerSheet sheet, const Change &change)
{
    change(sheet);
    return sheet;
}

struct JudgeCase
{
    const char *name;
    AnswerSheet sheet;
    // Can be set from a count or from a TypedAnswer, so the table writes 9 or
    // part_a::TypedAnswer::Tension directly.
    scoring::Verdict<part_a::TypedAnswer> expected;
};

TEST(rules, part_a_judge)
{
    const AnswerSheet right = fullyRight();
    // $FA0 is 15 * 256 + 10 * 16 = 4000, so it keeps all 9 points, as 04000 does. An empty tension
    // is merely wrong and gives 8, while a trailing blank or a decimal comma is an error.
    const std::vector<JudgeCase> cases{
        {"all right", right, 9},
        {"nothing answered", AnswerSheet{}, 0},
        {"question 4, first list wrong", changed(right, [](auto &s) { s.instruments[0] = 1; }), 8},
        {"question 4, last list empty", changed(right, [](auto &s) { s.instruments[2] = -1; }), 8},
        {"portraits swapped",
         changed(right,
                 [](auto &s) {
                     // However many rows are wrong, the question loses its one point: 9 - 1 = 8.
                     s.portraits = {1, 2, 0};
                 }),
         8},
        {"all four dielectrics checked",
         changed(right,
                 [](auto &s) {
                     s.dielectrics = {true, true, true, true};
                 }),
         8},
        {"fourth box checked too", changed(right, [](auto &s) { s.dielectrics[3] = true; }), 8},
        {"one dielectric missing", changed(right, [](auto &s) { s.dielectrics[2] = false; }), 8},
        {"one energy change missing", changed(right, [](auto &s) { s.energyChanges[1] = false; }),
         8},
        {"third graph chosen",
         changed(right,
                 [](auto &s) {
                     s.graphs = {false, false, true, false};
                 }),
         8},
        {"tension in hexadecimal", changed(right, [](auto &s) { s.tension = u"$FA0"; }), 9},
        {"tension with a leading zero", changed(right, [](auto &s) { s.tension = u"04000"; }), 9},
        {"tension wrong", changed(right, [](auto &s) { s.tension = u"400"; }), 8},
        {"tension empty", changed(right, [](auto &s) { s.tension.clear(); }), 8},
        {"tension with a trailing blank", changed(right, [](auto &s) { s.tension = u"4000 "; }),
         part_a::TypedAnswer::Tension},
        {"tension with a decimal comma", changed(right, [](auto &s) { s.tension = u"4000,0"; }),
         part_a::TypedAnswer::Tension},
        {"tension in error, nothing else answered", changed({}, [](auto &s) { s.tension = u"Н"; }),
         part_a::TypedAnswer::Tension},
    };
    for (const JudgeCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(part_a::judge(c.sheet), c.expected);
    }
}

TEST(rules, part_a_each_question_alone)
{
    for (std::size_t question = 0; question < rightAnswers().size(); ++question) {
        SCOPED_TRACE("only question " + std::to_string(question + 1));
        // An empty sheet scores 0, as a case above shows, so the 1 can come only from the answer
        // added here.
        AnswerSheet sheet;
        rightAnswers()[question](sheet);
        EXPECT_EQ(part_a::judge(sheet), (scoring::Verdict<part_a::TypedAnswer>{1}));
    }
}

} // namespace
