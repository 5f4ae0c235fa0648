#pragma once

#include <QFont>
#include <QRect>

class QApplication;
class QWidget;

namespace forms {

// The windows are designed in "MS Sans Serif" with character heights in pixels at 96 dpi, which
// each .ui file gives a widget in its fontPixelsProperty (design_properties.h); family, weight and
// colour come from the .ui itself.
inline constexpr char designFamily[] = "MS Sans Serif";

// Makes "MS Sans Serif", absent on Linux, resolve to a face of the same metrics class that keeps
// every designed text inside its box (Liberation Sans, which the program brings on Windows), and
// gives `app` the design face at 11 pixels with the desktop's hinting for it: what a widget shows
// where its .ui file gives it no font of its own.
void setUpApplicationFont(QApplication &app);

// The family the design fonts are made with: the designed one, or the substitute itself where
// the system has a face of the designed name that the windows were not measured in (Windows).
QString designFace();

// `widget`'s font with the designed pixel height scaled to the widget's screen resolution.
QFont designFont(int designPixels, const QWidget *widget);

// Gives `root` and each of its descendants that carries a designed font height that height.
void applyDesignFonts(QWidget *root);

// How much a window's layout grows on this screen: the text height of its font scaled to the
// screen's resolution over the text height of the same font as designed (exactly 1 at 96 dpi).
// Fonts grow with the resolution; positions and sizes follow the text height, so that every
// text keeps the room it was designed with.
double layoutScale(int designPixels, const QWidget *widget);

// A designed length or rectangle at `scale`, rounded to whole pixels.
int scaled(int length, double scale);
QRect scaled(const QRect &rect, double scale);

} // namespace forms
