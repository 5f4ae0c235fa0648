#pragma once

#include <QFont>

namespace desktop {

// Makes the face that stands in for the designed "MS Sans Serif" (Liberation Sans, regular and
// bold) available to Qt. Linux has it installed (fonts-liberation2); Windows has not, and the
// program brings it in its resources. Call once QGuiApplication exists.
void provideSubstituteFace();

// Whether the system has a face of the designed name that the windows were not measured in:
// Windows has "MS Sans Serif" as a bitmap face, which Qt would take over the substitute.
bool systemHasOwnDesignFamily();

// How the design fonts are hinted: as the system does on Linux; on Windows vertically only, which
// Qt draws through DirectWrite with the glyphs' own widths. Windows' GDI rounds every glyph's width
// to whole pixels, and the texts came out wider than the windows were measured with.
QFont::HintingPreference designHinting();

} // namespace desktop
