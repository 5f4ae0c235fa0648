#pragma once

namespace forms {

// a * b / c computed in 64 bits and rounded to the nearest integer, halves away from zero.
// c must be positive.
constexpr int mulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    return static_cast<int>((product >= 0 ? product + c / 2 : product - c / 2) / c);
}

} // namespace forms
