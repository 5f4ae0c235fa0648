#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace testing_support {

// The contrast ratio of two colours, 1 to 21, from their relative luminance (sRGB); 3:1 is the
// usual least for outlines and other marks that are no text.
inline double contrastRatio(const QColor &a, const QColor &b)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const QColor &colour) {
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace testing_support
