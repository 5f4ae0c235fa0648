/*
 * Pins down which typed texts scoring::readWholeNumber takes as a signed 32-bit number and which
 * ones scoring::isInError reports. A failing row is named by its own text through describe(),
 * since tabs and look-alike letters would otherwise be hard to tell apart.
 */
#include "scoring/whole_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_view_literals;

// Labels the trace with the text as typed; anything outside ASCII shows as its code.
std::string describe(std::u16string_view text)
{
    std::string shown = "text '";
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F)
            shown += static_cast<char>(c);
        else
            shown += "\\u" + std::to_string(static_cast<unsigned>(c));
    }
    return shown + "'";
}

struct AcceptedCase
{
    std::u16string_view text;
    std::int32_t value;
};

TEST(rules, whole_number_accepted)
{
    // Leading blanks, one sign and leading zeros are allowed; $, x and 0x start hexadecimal, where
    // FA0 is 15*256 + 10*16 = 4000. Hexadecimal fills all 32 bits, so $FFFFFFFF is -1 and its
    // negation 1, while -$80000000 wraps back to the lowest value.
    const std::vector<AcceptedCase> cases{
        {u"4000", 4000},
        {u" 4000", 4000},
        {u"   4000", 4000},
        {u"+4000", 4000},
        {u"04000", 4000},
        {u"$FA0", 4000},
        {u"$fa0", 4000},
        {u"xFA0", 4000},
        {u"XfA0", 4000},
        {u"0xFA0", 4000},
        {u"0XFA0", 4000},
        {u"-4000", -4000},
        {u"0", 0},
        {u"00", 0},
        {u"  -0", 0},
        {u"-0x10", -16},
        {u"+$a", 10},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"0002147483647", 2147483647},
        {u"$FFFFFFFF", -1},
        {u"$7FFFFFFF", 2147483647},
        {u"$80000000", -2147483647 - 1},
        {u"$0FFFFFFFF", -1},
        {u"-$80000000", -2147483647 - 1},
        {u"-$FFFFFFFF", 1},
        {u"-$7FFFFFFF", -2147483647},
    };
    for (const AcceptedCase &c : cases) {
        SCOPED_TRACE(describe(c.text));
        const scoring::WholeNumber reading = scoring::readWholeNumber(c.text);
        EXPECT_TRUE(reading.accepted);
        EXPECT_EQ(reading.value, c.value);
    }
}

TEST(rules, whole_number_rejected)
{
    // Decimals past the range must fail, not wrap: 4294967301 would come out as 5. The text with a
    // null inside is split into two literals because \000 would be read as one octal escape, and
    // it needs sv to keep its full length of 5; as a plain pointer it would end after 40, a valid
    // number.
    const std::vector<std::u16string_view> cases{
        u"",
        u"   ",
        u"4000 ",
        u"4 000",
        u"4000.0",
        u"4000,0",
        u"-",
        u"+",
        u"$",
        u"x",
        u"0x",
        u"-$",
        u"+-4",
        u"--4",
        u"- 4",
        u"0 ",
        u"0-5",
        u"00x10",
        u"0$10",
        u"$G",
        u"$FA0 ",
        u"\t4000",
        u"4000\t",
        u"40\0"
        u"00"sv,
        u"2147483648",
        u"2147483649",
        u"2147483650",
        u"10000000000",
        u"99999999999",
        u"21474836470",
        u"4294967301",           // 2^32 + 5
        u"18446744073709551621", // 2^64 + 5
        u"-2147483649",
        u"-2147483650",
        u"$100000000",
        u"$FFFFFFFF0",
        u"\uFF14\uFF10\uFF10\uFF10", // 4000 in fullwidth digits
        u"\u0417000",                // Cyrillic Ze looks like the digit 3
        u"4000\u0412",               // a unit typed after the number
    };
    for (const std::u16string_view text : cases) {
        SCOPED_TRACE(describe(text));
        const scoring::WholeNumber reading = scoring::readWholeNumber(text);
        EXPECT_FALSE(reading.accepted);
        // A rejected text yields 0, not the digits read before the fault: "4000 " must not leave
        // 4000.
        EXPECT_EQ(reading.value, 0);
    }
}

struct ErrorCase
{
    std::u16string_view text;
    bool inError;
};

// readWholeNumber accepts neither the empty text nor blanks alone; isInError tells the two apart.
TEST(rules, whole_number_in_error)
{
    // An empty box is unanswered, not wrong; blanks alone are an error.
    const std::vector<ErrorCase> cases{
        {u"", false}, {u"4000", false}, {u"-0", false},
        {u" ", true}, {u"4000 ", true}, {u"4,5", true},
    };
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(describe(c.text));
        EXPECT_EQ(scoring::isInError(c.text), c.inError);
    }
}

} // namespace
