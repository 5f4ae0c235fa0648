#pragma once

#include <QPixmap>
#include <QWidget>

namespace controls {

// A picture drawn at the top-left of its box, scaled to fit with its proportions kept. The rest of
// the box is left unpainted, so the window's background (and whatever lies under the box, such as
// the menu's title beside its emblem) shows through.
class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    // The rectangle the picture occupies, in the box's coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rescale();

    QPixmap m_picture;
    QPixmap m_scaled;
};

} // namespace controls
