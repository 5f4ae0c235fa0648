// libFuzzer target for the whole-number reading rule. Each input is read two ways: byte by byte
// (one UTF-16 unit a byte, so Latin-1 letters and the no-break space come up often) and as
// little-endian UTF-16 pairs (any unit: Cyrillic, fullwidth digits, lone surrogates). A broken
// property aborts with the text, and libFuzzer keeps the input that did it.
#include "scoring/whole_number.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char *property, std::u16string_view text)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %s.\nText as UTF-16 units:", property);
    for (const char16_t unit : text)
        std::fprintf(stderr, " %04X", static_cast<unsigned>(unit));
    std::fprintf(stderr, "\n");
    std::abort();
}

// What an accepted text can be made of: blanks, a sign, a hexadecimal prefix and digits.
bool isNumberCharacter(char16_t c)
{
    return std::u16string_view(u" +-$xX0123456789abcdefABCDEF").find(c) !=
           std::u16string_view::npos;
}

std::u16string plainDecimal(std::int32_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

void checkReading(std::u16string_view text)
{
    const scoring::WholeNumber reading = scoring::readWholeNumber(text);
    require(scoring::isInError(text) == (!text.empty() && !reading.accepted),
            "a text is in error exactly when it is not empty and is rejected", text);
    if (!reading.accepted)
        return;

    require(std::all_of(text.begin(), text.end(), isNumberCharacter),
            "an accepted text holds only blanks, signs, prefixes and ASCII digits", text);

    const scoring::WholeNumber again = scoring::readWholeNumber(plainDecimal(reading.value));
    require(again.accepted && again.value == reading.value,
            "the value written as a plain decimal reads back as itself", text);

    for (const char16_t tail : {u' ', u'.', u','}) {
        std::u16string longer(text);
        longer += tail;
        require(!scoring::readWholeNumber(longer).accepted,
                "an accepted text followed by a blank, '.' or ',' is rejected", text);
    }
}

std::u16string byteWise(const std::uint8_t *data, std::size_t size)
{
    return std::u16string(data, data + size);
}

// A trailing odd byte is left out.
std::u16string utf16Pairs(const std::uint8_t *data, std::size_t size)
{
    std::u16string units;
    units.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    return units;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkReading(byteWise(data, size));
    checkReading(utf16Pairs(data, size));
    return 0;
}
