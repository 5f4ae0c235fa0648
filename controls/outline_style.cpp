#include "controls/outline_style.h"

#include <QStyleFactory>
#include <QStyleOption>

namespace controls {

namespace {

// 4.5:1 against white, so that the lighter outline of a check box still has 3.8:1.
const QColor darkestOutline(0x76, 0x76, 0x76);
// Fusion draws an outline as its window colour darkened by this factor (QColor::darker()).
constexpr int fusionOutlineDarkening = 140;
// Distinct palettes in use are a handful (one per window and kind of control); far more means
// palettes are being made anew, whose copies are then dropped.
constexpr qsizetype outlinedPalettesKept = 64;

} // namespace

OutlineStyle::OutlineStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

const QPalette &OutlineStyle::outlined(const QPalette &palette) const
{
    const qint64 key = palette.cacheKey();
    const auto found = m_outlinedPalettes.constFind(key);
    if (found != m_outlinedPalettes.constEnd())
        return *found;
    if (m_outlinedPalettes.size() >= outlinedPalettesKept)
        m_outlinedPalettes.clear();
    QPalette copy = palette;
    copy.setColor(QPalette::Window, darkestOutline.lighter(fusionOutlineDarkening));
    return *m_outlinedPalettes.insert(key, copy);
}

template <typename Option> Option OutlineStyle::outlined(const QStyleOption *option) const
{
    Option copy = *qstyleoption_cast<const Option *>(option);
    copy.palette = outlined(option->palette);
    return copy;
}

void OutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
    case PE_PanelButtonCommand:
        if (qstyleoption_cast<const QStyleOptionButton *>(option)) {
            const auto copy = outlined<QStyleOptionButton>(option);
            QProxyStyle::drawPrimitive(element, &copy, painter, widget);
            return;
        }
        break;
    case PE_FrameLineEdit:
        if (qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            const auto copy = outlined<QStyleOptionFrame>(option);
            QProxyStyle::drawPrimitive(element, &copy, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void OutlineStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    if (control == CC_ComboBox && qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
        const auto copy = outlined<QStyleOptionComboBox>(option);
        QProxyStyle::drawComplexControl(control, &copy, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace controls
