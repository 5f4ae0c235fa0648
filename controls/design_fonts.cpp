/*
 * Scales font sizes designed in pixels at 96 dpi to the screen's own resolution and sets them on a
 * root widget and its descendants, where a widget takes part only if it carries the pixel size as
 * a property.
 */
#include "controls/design_fonts.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace controls {

namespace {
constexpr double designDpi = 96.0;
constexpr char substituteFamily[] = "Liberation Sans";
} // namespace

void installFontSubstitute()
{
    QFont::insertSubstitution(QString::fromLatin1(designFamily),
                              QString::fromLatin1(substituteFamily));
}

QFont designFont(int designPixels, const QWidget *widget)
{
    QFont font = widget->font();
    font.setFamily(QString::fromLatin1(designFamily));
    const double scale = widget->logicalDpiY() / designDpi;
    // At 120 dpi the scale is 1.25, so 13 designed pixels become 16.25 and round to 16.
    font.setPixelSize(static_cast<int>(std::lround(designPixels * scale)));
    return font;
}

void applyDesignFonts(QWidget *root)
{
    const auto apply = [](QWidget *widget) {
        const QVariant pixels = widget->property(fontPixelsProperty);
        if (pixels.isValid())
            widget->setFont(designFont(pixels.toInt(), widget));
    };
    apply(root);
    for (QWidget *child : root->findChildren<QWidget *>())
        apply(child);
}

} // namespace controls
