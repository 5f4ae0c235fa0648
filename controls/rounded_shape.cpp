/*
 * Fills the widget's whole rectangle with a rounded, outlined shape, looking its fill colour up
 * again at each paint.
 */
#include "controls/rounded_shape.h"

#include "controls/system_colors.h"

#include <QPainter>

namespace controls {

namespace {
// The corners are quarter ellipses of 4 x 4 pixels.
constexpr qreal cornerRadius = 2.0;
} // namespace

RoundedShape::RoundedShape(QWidget *parent) : QWidget(parent) {}

void RoundedShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(systemColor(SystemColor::AppWorkspace));
    // Half a pixel in, the 1-pixel pen covers whole pixels: 10 wide, its line runs from 0.5 to
    // 9.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius,
                            cornerRadius);
}

} // namespace controls
