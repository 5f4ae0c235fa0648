#pragma once

#include <cstdint>
#include <string_view>

namespace scoring {

struct WholeNumber
{
    std::int32_t value = 0;
    bool accepted = false;
};

// Reads a typed answer (UTF-16 code units, as Qt's QString holds them).
// The whole text must be used: leading spaces, an optional sign, then a decimal number or a
// hexadecimal one ("$", "x", "X", "0x" or "0X" prefix) that fits in 32 bits.
WholeNumber readWholeNumber(std::u16string_view text);

// A typed answer is in error exactly when it is not empty and the reading rule rejects it.
bool isInError(std::u16string_view text);

// True when the text is accepted and reads as the expected number.
bool readsAs(std::u16string_view text, std::int32_t expected);

} // namespace scoring
