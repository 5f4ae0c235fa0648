#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

namespace controls {

// Keeps a modal box from leaving the program stuck. Window managers minimise a box together
// with the window it stands over, and every other window of the program is blocked by it: the
// learner can click them, but nothing answers, and Qt's own hand-over of the activation to the
// box does nothing for a box that is not on the screen. While this object lives, turning to any
// other window of the program (a click, the task bar) brings the box and its window back,
// restored and active. X11 only: elsewhere the platform gives no such event to act on.
class ModalRecall : public QAbstractNativeEventFilter
{
public:
    explicit ModalRecall(QWidget &box);
    ~ModalRecall() override;
    ModalRecall(const ModalRecall &) = delete;
    ModalRecall &operator=(const ModalRecall &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget &m_box;
};

} // namespace controls
