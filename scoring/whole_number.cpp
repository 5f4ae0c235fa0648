/*
 * Reads typed text as a signed 32-bit whole number, in decimal or hexadecimal, and compares it
 * with an expected value. readWholeNumber strips leading spaces and one sign, then the prefix
 * picks the digit reader, which gives no value on a stray character or an overflow. Both isInError
 * and readsAs go through it, so a text is accepted or refused alike in validation and marking.
 */
#include "scoring/whole_number.h"

#include <optional>

namespace scoring {
namespace {

// Above these, one more digit would no longer fit in 32 bits.
constexpr std::uint32_t largestHexBeforeDigit = 0x0FFFFFFF;
constexpr std::uint64_t largestDecimalBeforeDigit = 214748364;
constexpr std::uint64_t largestPositive = 2147483647;
constexpr std::uint64_t largestNegated = 2147483648;

std::optional<std::uint32_t> hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return static_cast<std::uint32_t>(c - u'0');
    if (c >= u'A' && c <= u'F')
        return static_cast<std::uint32_t>(c - u'A' + 10);
    if (c >= u'a' && c <= u'f')
        return static_cast<std::uint32_t>(c - u'a' + 10);
    return std::nullopt;
}

// Eight hexadecimal digits give any 32-bit pattern, so "$FFFFFFFF" is -1 and a "-" sign
// negates modulo 2^32.
std::optional<std::int32_t> readHexadecimal(std::u16string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t pattern = 0;
    for (const char16_t c : digits) {
        const std::optional<std::uint32_t> digit = hexDigit(c);
        // Tested before the multiplication, which would otherwise wrap. Leading zeros keep the
        // pattern at 0, so more than eight digits pass if the extra ones are zeros in front.
        if (!digit || pattern > largestHexBeforeDigit)
            return std::nullopt;
        pattern = pattern * 16 + *digit;
    }
    // Unsigned subtraction wraps by definition: "-$1" becomes 0xFFFFFFFF, read as -1, and
    // "-$FFFFFFFF" becomes 1.
    if (negative)
        pattern = 0U - pattern;
    return static_cast<std::int32_t>(pattern);
}

// Leading zeros are ordinary digits here, so "04000" is 4000 and "0 " or "00x10" fail.
std::optional<std::int32_t> readDecimal(std::u16string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9' || magnitude > largestDecimalBeforeDigit)
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - u'0');
    }
    // The loop can let through up to 214748364 * 10 + 9 = 2147483649, so the exact limit is
    // applied here; 2147483648 passes only with a minus sign.
    if (magnitude > (negative ? largestNegated : largestPositive))
        return std::nullopt;
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}

bool isHexPrefix(char16_t c)
{
    return c == u'$' || c == u'x' || c == u'X';
}

std::optional<std::int32_t> readUnsignedPart(std::u16string_view number, bool negative)
{
    if (!number.empty() && isHexPrefix(number[0]))
        return readHexadecimal(number.substr(1), negative);
    // The size test lets a lone "0" fall through to decimal, while "0x" leaves no digits and is
    // refused.
    if (number.size() >= 2 && number[0] == u'0' && (number[1] == u'x' || number[1] == u'X'))
        return readHexadecimal(number.substr(2), negative);
    return readDecimal(number, negative);
}

} // namespace

WholeNumber readWholeNumber(std::u16string_view text)
{
    // Only the space character counts as a blank; a tab is rejected like any other letter.
    const std::size_t start = text.find_first_not_of(u' ');
    if (start == std::u16string_view::npos)
        return {};
    std::u16string_view rest = text.substr(start);
    const bool negative = rest[0] == u'-';
    // Only one sign is taken: "+-5" leaves "-5", whose "-" is no digit, and a bare "-" leaves
    // nothing; both are refused.
    if (negative || rest[0] == u'+')
        rest.remove_prefix(1);
    const std::optional<std::int32_t> value = readUnsignedPart(rest, negative);
    if (!value)
        return {};
    return {*value, true};
}

bool isInError(std::u16string_view text)
{
    // An unanswered box is not an error, though it reads as no number; one holding only spaces is.
    return !text.empty() && !readWholeNumber(text).accepted;
}

bool readsAs(std::u16string_view text, std::int32_t expected)
{
    const WholeNumber reading = readWholeNumber(text);
    // Compares values, not spelling: " +380" and "$17C" both match 380.
    return reading.accepted && reading.value == expected;
}

} // namespace scoring
