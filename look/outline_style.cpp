#include "look/outline_style.h"

#include <QFrame>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace look {

namespace {

// 4.5:1 against white, so that the lighter outline of a check box still has 3.8:1.
const QColor darkestOutline(0x76, 0x76, 0x76);
// Fusion draws an outline as its window colour darkened by this factor (QColor::darker()).
constexpr int fusionOutlineDarkening = 140;
// The light inner edge of a sunken panel: 3.4:1 against white, still lighter than its dark edge.
const QColor sunkenLightEdge(0x8c, 0x8c, 0x8c);
// Navy, the classic desktop's highlight: 16:1 against white and 3.5:1 against the darkest
// outline it is drawn over.
const QColor focusRingColour(0x00, 0x00, 0x80);
// The focus ring's width at the resolution the windows are designed at.
constexpr int focusRingDesignWidth = 2;
constexpr int designDpi = 96;
// Distinct palettes in use are a handful (one per window and kind of control); far more means
// palettes are being made anew, whose copies are then dropped.
constexpr qsizetype outlinedPalettesKept = 64;

int focusRingWidth(const QWidget *widget, const QPainter *painter)
{
    const int dpi = widget    ? widget->logicalDpiY()
                    : painter ? painter->device()->logicalDpiY()
                              : designDpi;
    return std::max(focusRingDesignWidth, (focusRingDesignWidth * dpi + designDpi / 2) / designDpi);
}

// A ring `width` pixels wide just inside `around`, in whole pixels whatever the painter's hints.
void drawRing(QPainter *painter, const QRect &around, int width, const QColor &colour)
{
    const int across = std::min(width, std::min(around.width(), around.height()) / 2);
    painter->fillRect(QRect(around.left(), around.top(), around.width(), across), colour);
    painter->fillRect(QRect(around.left(), around.bottom() - across + 1, around.width(), across),
                      colour);
    painter->fillRect(QRect(around.left(), around.top(), across, around.height()), colour);
    painter->fillRect(QRect(around.right() - across + 1, around.top(), across, around.height()),
                      colour);
}

bool isSunkenPanel(const QStyleOption *option)
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    return frame && frame->frameShape == QFrame::WinPanel && (frame->state & QStyle::State_Sunken);
}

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

void OutlineStyle::drawFocusRingIfFocused(const QStyleOption &option, const QRect &around,
                                          QPainter *painter, const QWidget *widget) const
{
    if (!(option.state & State_HasFocus))
        return;
    QStyleOptionFocusRect ring;
    ring.QStyleOption::operator=(option);
    ring.rect = around;
    drawPrimitive(PE_FrameFocusRect, &ring, painter, widget);
}

void OutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    bool drawn = false;
    switch (element) {
    case PE_FrameFocusRect:
        // Whoever asks for the focus shown (a check box or radio button round its caption, a
        // memo round its border, the controls below round themselves) gets the ring, with the
        // mouse as with the keyboard.
        drawRing(painter, option->rect, focusRingWidth(widget, painter), focusRingColour);
        drawn = true;
        break;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
    case PE_PanelButtonCommand:
        drawn = drawOutlined<QStyleOptionButton>(element, option, painter, widget);
        break;
    case PE_FrameLineEdit:
        drawn = drawOutlined<QStyleOptionFrame>(element, option, painter, widget);
        if (drawn)
            drawFocusRingIfFocused(*option, option->rect, painter, widget);
        break;
    default:
        break;
    }
    if (!drawn)
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void OutlineStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    if (element == CE_ShapedFrame && isSunkenPanel(option)) {
        QStyleOptionFrame copy = *qstyleoption_cast<const QStyleOptionFrame *>(option);
        copy.palette.setColor(QPalette::Midlight, sunkenLightEdge);
        QProxyStyle::drawControl(element, &copy, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // Round the whole button, over its outline: Fusion shows a push button's focus by its
    // outline's hue alone.
    if (element == CE_PushButton)
        drawFocusRingIfFocused(*option, option->rect, painter, widget);
}

void OutlineStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control == CC_ComboBox && list) {
        QStyleOptionComboBox copy = *list;
        copy.palette = outlined(option->palette);
        QProxyStyle::drawComplexControl(control, &copy, painter, widget);
        // Round the whole list, its arrow included: Fusion draws the arrow over its text box.
        drawFocusRingIfFocused(*option, option->rect, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect OutlineStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                   SubControl subControl, const QWidget *widget) const
{
    const QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_ComboBox || subControl != SC_ComboBoxEditField)
        return rect;
    // A list's text box paints its own background: it keeps clear of the focus ring, which at
    // a higher resolution is wider than Fusion's frame.
    const int ring = focusRingWidth(widget, nullptr);
    const QRect outer = option->rect;
    QRect clear = rect;
    clear.setLeft(std::max(rect.left(), outer.left() + ring));
    clear.setTop(std::max(rect.top(), outer.top() + ring));
    clear.setBottom(std::min(rect.bottom(), outer.bottom() - ring));
    return clear;
}

} // namespace look
