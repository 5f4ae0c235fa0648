#include "part_b/answer_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct JudgeCase
{
    const char *name;
    part_b::AnswerSheet sheet;
    std::optional<std::int32_t> expected;
};

TEST(rules, part_b_judge)
{
    const std::vector<JudgeCase> cases{
        {"heat in kilojoules", {u"659", u"380", true}, 3},
        {"heat in joules", {u"659000", u"380", true}, 3},
        {"heat in hexadecimal", {u"$293", u"380", true}, 3},
        {"heat and voltage swapped", {u"380", u"659", true}, 1},
        {"negative heat", {u"-659", u"380", true}, 2},
        {"heat in watt-hours", {u"183", u"380", false}, 1},
        {"only the answer \"Да\"", {u"", u"", true}, 1},
        {"empty boxes are unanswered", {u"", u"", false}, 0},
        {"blank inside the heat", {u"659 000", u"380", true}, std::nullopt},
        {"comma in the voltage", {u"659", u"380,0", true}, std::nullopt},
        {"voltage in error, heat empty", {u"", u"380 ", false}, std::nullopt},
        {"both in error", {u"659 кДж", u"380В", true}, std::nullopt},
    };
    for (const JudgeCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(part_b::judge(c.sheet), c.expected);
    }
}

} // namespace
