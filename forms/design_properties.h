#pragma once

namespace forms {

// The dynamic properties a window's description (.ui) gives its widgets beside Qt's own, each
// read by the program under the name declared here and nowhere else. A misspelt name in a .ui file
// would be a property nobody reads, and the windows' test of their descriptions fails on it.

// A widget's designed font height in pixels at 96 dpi: Designer's font property holds only point
// sizes.
inline constexpr char fontPixelsProperty[] = "fontPixels";
// A window's designed screen position of its frame's outer top-left corner.
inline constexpr char designedPositionProperty[] = "designedPosition";
// A window's optional system background colour, a SystemColor name ("ButtonHighlight").
inline constexpr char systemBackgroundProperty[] = "systemBackground";
// True on a widget that is decoration only (the menu's emblem, its olive band, part A's line
// between its columns): assistive technology is not shown it at all.
inline constexpr char decorativeProperty[] = "decorative";

inline constexpr const char *designProperties[] = {fontPixelsProperty, designedPositionProperty,
                                                   systemBackgroundProperty, decorativeProperty};

} // namespace forms
