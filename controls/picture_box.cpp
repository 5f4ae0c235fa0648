#include "controls/picture_box.h"

#include "controls/picture_fit.h"

#include <QImageReader>
#include <QPainter>

namespace controls {

namespace {

// The picture in `file` scaled to `size`, decoded whole only for as long as the scaling takes.
QPixmap readScaled(const QString &file, QSize size)
{
    const QImage stored = QImageReader(file).read();
    if (stored.isNull())
        return {};
    return QPixmap::fromImage(stored.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setSource(const QString &source)
{
    m_source = source;
    m_storedSize.reset();
    m_drawn = {};
    update();
}

QSize PictureBox::storedSize() const
{
    if (!m_storedSize) {
        const QSize header = m_source.isEmpty() ? QSize() : QImageReader(m_source).size();
        m_storedSize = header.isValid() ? header : QSize(0, 0);
    }
    return *m_storedSize;
}

QRect PictureBox::pictureRect() const
{
    const QSize stored = storedSize();
    const PictureSize fitted = fitPicture({stored.width(), stored.height()}, {width(), height()});
    return {0, 0, fitted.width, fitted.height};
}

void PictureBox::paintEvent(QPaintEvent *)
{
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    // Made again only when the box has been resized since (the windows scale their layout with
    // the screen's resolution once, before they are first shown).
    if (m_drawn.size() != target.size())
        m_drawn = readScaled(m_source, target.size());
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_drawn);
}

} // namespace controls
