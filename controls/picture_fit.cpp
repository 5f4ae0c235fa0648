#include "controls/picture_fit.h"

namespace controls {

PictureSize fitPicture(PictureSize picture, PictureSize box)
{
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    // Whole-number arithmetic: a box of the picture's own proportions is filled exactly, where
    // a floating-point aspect ratio can come out a hair short and lose a pixel to truncation.
    const auto scaled = [](int side, int numerator, int denominator) {
        return static_cast<int>(static_cast<long long>(side) * numerator / denominator);
    };
    const auto byWidth = [&] {
        return PictureSize{box.width, scaled(box.width, picture.height, picture.width)};
    };
    const auto byHeight = [&] {
        return PictureSize{scaled(box.height, picture.width, picture.height), box.height};
    };

    if (picture.width > picture.height) {
        const PictureSize wide = byWidth();
        return wide.height > box.height ? byHeight() : wide;
    }
    const PictureSize tall = byHeight();
    return tall.width > box.width ? byWidth() : tall;
}

} // namespace controls
