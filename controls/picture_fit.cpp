#include "controls/picture_fit.h"

namespace controls {

PictureSize fitPicture(PictureSize picture, PictureSize box)
{
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    const double aspect = static_cast<double>(picture.width) / picture.height;
    const auto byWidth = [&] { return PictureSize{box.width, static_cast<int>(box.width / aspect)}; };
    const auto byHeight = [&] { return PictureSize{static_cast<int>(box.height * aspect), box.height}; };

    if (picture.width > picture.height) {
        const PictureSize wide = byWidth();
        return wide.height > box.height ? byHeight() : wide;
    }
    const PictureSize tall = byHeight();
    return tall.width > box.width ? byWidth() : tall;
}

} // namespace controls
