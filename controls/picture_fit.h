#pragma once

namespace controls {

struct PictureSize
{
    int width = 0;
    int height = 0;
    friend bool operator==(PictureSize a, PictureSize b)
    {
        return a.width == b.width && a.height == b.height;
    }
};

// The size at which a picture is drawn in its box: as large as the box allows with the picture's
// proportions kept (enlarged or reduced), the other side truncated to whole pixels.
PictureSize fitPicture(PictureSize picture, PictureSize box);

} // namespace controls
