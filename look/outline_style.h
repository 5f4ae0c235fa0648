#pragma once

#include <QHash>
#include <QPalette>
#include <QProxyStyle>

namespace look {

// Qt's Fusion style with control outlines that stand out against white: the frames of check
// boxes, radio buttons, line edits, lists and push buttons at least 3:1, as a projector in a lit
// classroom still shows them. Fusion draws each of these outlines a shade darker than the
// palette's window colour, which on the windows' white comes to 1.7–2.1:1; here they are drawn as
// if that colour were a mid grey. Nothing else of the controls uses it, so only the outlines
// change.
class OutlineStyle : public QProxyStyle
{
    Q_OBJECT

public:
    OutlineStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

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

    mutable QHash<qint64, QPalette> m_outlinedPalettes;
};

} // namespace look
