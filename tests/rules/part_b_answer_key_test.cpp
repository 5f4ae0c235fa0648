/*
 * Runs part_b::judge over filled-in answer sheets and compares each verdict with the one its row
 * expects.
 */
#include "part_b/answer_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct JudgeCase
{
    const char *name;
    part_b::AnswerSheet sheet;
    // Holds either the number of right answers, 0 to 3, or the typed answer that is in error.
    scoring::Verdict<part_b::TypedAnswer> expected;
};

TEST(rules, part_b_judge)
{
    constexpr auto Heat = part_b::TypedAnswer::Heat;
    constexpr auto Voltage = part_b::TypedAnswer::Voltage;
    // Heat may come in kilojoules, joules or hexadecimal: $293 is 2*256 + 9*16 + 3 = 659. A box in
    // error replaces the count altogether, so a right voltage and «Да» earn nothing beside a heat
    // of "659 000".
    const std::vector<JudgeCase> cases{
        {"heat in kilojoules", {u"659", u"380", true}, 3},
        {"heat in joules", {u"659000", u"380", true}, 3},
        {"heat in hexadecimal", {u"$293", u"380", true}, 3},
        {"heat and voltage swapped", {u"380", u"659", true}, 1},
        {"negative heat", {u"-659", u"380", true}, 2},
        {"heat in watt-hours", {u"183", u"380", false}, 1},
        {"only the answer \"Да\"", {u"", u"", true}, 1},
        {"empty boxes are unanswered", {u"", u"", false}, 0},
        {"blank inside the heat", {u"659 000", u"380", true}, Heat},
        {"comma in the voltage", {u"659", u"380,0", true}, Voltage},
        {"voltage in error, heat empty", {u"", u"380 ", false}, Voltage},
        {"voltage in error, heat wrong", {u"1", u"380 ", true}, Voltage},
        {"both in error: the heat comes first", {u"659 кДж", u"380В", true}, Heat},
    };
    for (const JudgeCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(part_b::judge(c.sheet), c.expected);
    }
}

} // namespace
