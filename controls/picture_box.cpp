#include "controls/picture_box.h"

#include "controls/picture_fit.h"

#include <QPainter>

namespace controls {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    rescale();
}

QRect PictureBox::pictureRect() const
{
    const PictureSize fitted =
        fitPicture({m_picture.width(), m_picture.height()}, {width(), height()});
    return {0, 0, fitted.width, fitted.height};
}

void PictureBox::rescale()
{
    const QRect target = pictureRect();
    m_scaled = target.isEmpty() ? QPixmap()
                                : m_picture.scaled(target.size(), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
    update();
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rescale();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_scaled.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_scaled);
}

} // namespace controls
