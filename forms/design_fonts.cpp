/*
 * Turns designed pixel heights into fonts and layout factors for a widget's screen. The
 * application font is set up once; after that designFont() sizes single widgets,
 * applyDesignFonts() walks a window's tree with it, and layoutScale() compares its text height
 * with the designed one to give the factor scaled() applies.
 */
#include "forms/design_fonts.h"

#include "desktop/substitute_face.h"
#include "forms/design_properties.h"

#include <QApplication>
#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace forms {

namespace {
constexpr double designDpi = 96.0;
constexpr char substituteFamily[] = "Liberation Sans";

void installFontSubstitute()
{
    desktop::provideSubstituteFace();
    QFont::insertSubstitution(QString::fromLatin1(designFamily),
                              QString::fromLatin1(substituteFamily));
}

} // namespace

void setUpApplicationFont(QApplication &app)
{
    installFontSubstitute();
    QFont font(designFace());
    font.setPixelSize(11);
    font.setHintingPreference(desktop::designHinting());
    app.setFont(font);
}

QString designFace()
{
    return QString::fromLatin1(desktop::systemHasOwnDesignFamily() ? substituteFamily
                                                                   : designFamily);
}

QFont designFont(int designPixels, const QWidget *widget)
{
    QFont font = widget->font();
    font.setFamily(designFace());
    const double scale = widget->logicalDpiY() / designDpi;
    // Computed from the designed height, not the current font's size, so repeated calls do not
    // compound: 11 at 120 dpi gives 13.75, hence 14.
    font.setPixelSize(static_cast<int>(std::lround(designPixels * scale)));
    return font;
}

void applyDesignFonts(QWidget *root)
{
    const auto apply = [](QWidget *widget) {
        const QVariant pixels = widget->property(fontPixelsProperty);
        // Widgets without the property keep the font they have.
        if (pixels.isValid())
            widget->setFont(designFont(pixels.toInt(), widget));
    };
    apply(root);
    for (QWidget *child : root->findChildren<QWidget *>())
        apply(child);
}

double layoutScale(int designPixels, const QWidget *widget)
{
    QFont designed = widget->font();
    designed.setFamily(designFace());
    designed.setPixelSize(designPixels);
    const int designHeight = QFontMetrics(designed).height();
    const int height = QFontMetrics(designFont(designPixels, widget)).height();
    // Both heights are whole pixels, so the ratio can differ from dpi / 96; a zero height falls
    // back to no scaling.
    return designHeight > 0 ? static_cast<double>(height) / designHeight : 1.0;
}

int scaled(int length, double scale)
{
    return static_cast<int>(std::lround(length * scale));
}

QRect scaled(const QRect &rect, double scale)
{
    // Position and size round separately: at 1.5, x 1 and width 1 both become 2.
    return {scaled(rect.x(), scale), scaled(rect.y(), scale), scaled(rect.width(), scale),
            scaled(rect.height(), scale)};
}

} // namespace forms
