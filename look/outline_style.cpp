#include "look/outline_style.h"

#include <QStyleFactory>
#include <QStyleOption>

namespace look {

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

template <typename Option>
bool OutlineStyle::drawOutlined(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    const auto *given = qstyleoption_cast<const Option *>(option);
    if (!given)
        return false;
    Option copy = *given;
    copy.palette = outlined(option->palette);
    QProxyStyle::drawPrimitive(element, &copy, painter, widget);
    return true;
}

void OutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    bool drawn = false;
    switch (element) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
    case PE_PanelButtonCommand:
        drawn = drawOutlined<QStyleOptionButton>(element, option, painter, widget);
        break;
    case PE_FrameLineEdit:
        drawn = drawOutlined<QStyleOptionFrame>(element, option, painter, widget);
        break;
    default:
        break;
    }
    if (!drawn)
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void OutlineStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control == CC_ComboBox && list) {
        QStyleOptionComboBox copy = *list;
        copy.palette = outlined(option->palette);
        QProxyStyle::drawComplexControl(control, &copy, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace look
