#include "scoring/score.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace scoring {
namespace {

// The percentage is rounded on its 18-significant-digit expansion, not on the exact binary value
// nor on the shortest text that reads back: 0.15 expands to 1.49999999999999994e-01 and shows 0.1.
constexpr int significantDigits = 18;

// Digits of the magnitude with the decimal point after `integerDigits` of them.
struct DecimalDigits
{
    std::string digits;
    std::size_t integerDigits;
};

// Expands a finite, non-negative value; to_chars ignores the locale, unlike printf and iostreams.
DecimalDigits expand(double magnitude)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    // text is "d.ddddddddddddddddde±XX".
    const std::size_t exponentMark = text.find('e');
    std::string digits(1, text[0]);
    digits.append(text.substr(2, exponentMark - 2));
    const bool negativeExponent = text[exponentMark + 1] == '-';
    std::size_t exponentSize = 0;
    std::from_chars(text.data() + exponentMark + 2, text.data() + text.size(), exponentSize);
    if (negativeExponent) {
        // Zeros in front put the units digit first: 5.0e-02 becomes 0.050.
        digits.insert(0, exponentSize, '0');
        return {digits, 1};
    }
    return {digits, exponentSize + 1};
}

// Keeps one digit after the point, rounding half up on the first digit dropped.
void roundToTenths(DecimalDigits &number)
{
    const std::size_t kept = number.integerDigits + 1;
    if (number.digits.size() <= kept)
        number.digits.resize(kept + 1, '0');
    const bool roundUp = number.digits[kept] >= '5';
    number.digits.resize(kept);
    if (!roundUp)
        return;
    std::size_t position = kept;
    while (position > 0 && number.digits[position - 1] == '9')
        number.digits[--position] = '0';
    if (position == 0) {
        number.digits.insert(0, 1, '1');
        ++number.integerDigits;
    } else {
        ++number.digits[position - 1];
    }
}

} // namespace

std::string countText(std::int32_t correctCount)
{
    return std::to_string(correctCount);
}

double percentValue(std::int32_t correctCount, int questionCount)
{
    return (static_cast<double>(correctCount) / questionCount) * 100.0;
}

std::string percentText(double percentValue)
{
    if (!std::isfinite(percentValue)) {
        std::array<char, 8> buffer{};
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), percentValue);
        return std::string(buffer.data(), result.ptr);
    }
    DecimalDigits number = expand(std::fabs(percentValue));
    roundToTenths(number);
    std::string text = percentValue < 0 ? "-" : "";
    text.append(number.digits, 0, number.integerDigits);
    text += '.';
    text.append(number.digits, number.integerDigits, std::string::npos);
    return text;
}

Score makeScore(std::int32_t correctCount, int questionCount)
{
    return {countText(correctCount), percentText(percentValue(correctCount, questionCount))};
}

} // namespace scoring
