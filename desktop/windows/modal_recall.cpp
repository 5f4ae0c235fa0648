#include "desktop/modal_recall.h"

#include <QWidget>

namespace desktop {

// Windows minimises and restores an owned box with the window that owns it, and hands the
// activation of a window disabled by a modal box to the box: nothing is left to bring back.
ModalRecall::ModalRecall(QWidget &box) : m_box(box) {}

ModalRecall::~ModalRecall() = default;

bool ModalRecall::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}

bool ModalRecall::eventFilter(QObject *, QEvent *)
{
    return false;
}

} // namespace desktop
