#pragma once

#include <QHash>
#include <QPalette>
#include <QProxyStyle>

namespace look {

// Qt's Fusion style with control outlines and a keyboard focus that stand out against white, as a
// projector in a lit classroom still shows them:
// - the frames of check boxes, radio buttons, line edits, lists and push buttons at least 3:1.
//   Fusion draws each of these outlines a shade darker than the palette's window colour, which on
//   the windows' white comes to 1.7–2.1:1; here they are drawn as if that colour were a mid grey.
//   Nothing else of the controls uses it, so only the outlines change;
// - the light edges of a sunken panel (the memos' frame) at least 3:1 as well, where Fusion's
//   1.6:1 all but vanishes;
// - the focus as a dark ring two pixels wide at 96 dpi and as much wider as the screen's
//   resolution is higher, at least 3:1 against what it covers and against the white round it
//   (Fusion shows the focus by a change of hue, 1.1–1.4:1): round a box, list, memo or button,
//   round the caption of a check box or radio button.
class OutlineStyle : public QProxyStyle
{
    Q_OBJECT

public:
    OutlineStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;

private:
    // `palette` with the window colour the outlines are derived from. The same palette always
    // gives the same copy: Fusion keys its cached pictures of buttons and lists by the palette,
    // and a new copy at each paint would fill the cache with pictures never used again.
    const QPalette &outlined(const QPalette &palette) const;

    // Draws `element` as Fusion does, from a copy of `option` with that palette; false where the
    // option is no Option.
    template <typename Option>
    bool drawOutlined(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                      const QWidget *widget) const;

    // The focus ring just inside `around`, where `option` says the control has the focus.
    void drawFocusRingIfFocused(const QStyleOption &option, const QRect &around, QPainter *painter,
                                const QWidget *widget) const;

    mutable QHash<qint64, QPalette> m_outlinedPalettes;
};

} // namespace look
