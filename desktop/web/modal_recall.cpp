#include "desktop/modal_recall.h"

#include <QWidget>

namespace desktop {

// Nothing in the page minimises a window: a modal box stays over the windows it blocks.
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
