#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

namespace desktop {

// Keeps a modal box from leaving the program stuck. Window managers minimise a box together
// with the window it stands over, and every other window of the program is blocked by it: the
// learner can click them, but nothing answers, and Qt's own hand-over of the activation to the
// box does nothing for a box that is not on the screen. While this object lives, turning to any
// other window of the program (a click, the task bar) brings the box and its window back,
// restored and active. On X11 the click itself is seen; on Wayland the activation of another
// window of the program, and the box is shown anew, the only way back for a minimised Wayland
// window. Elsewhere it does nothing: Windows keeps an owned box with its owner itself, and the
// offscreen platform minimises nothing.
class ModalRecall : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit ModalRecall(QWidget &box);
    ~ModalRecall() override;
    ModalRecall(const ModalRecall &) = delete;
    ModalRecall &operator=(const ModalRecall &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs `bringBack` on the box once the event being handled is done with.
    void later(void (*bringBack)(QWidget &box));

    QWidget &m_box;
};

} // namespace desktop
