#include "desktop/linux/show_anew.h"

#include <QWidget>
#include <QWindow>

namespace desktop {

void showAnew(QWidget &window)
{
    // A new native window asks for the state its window has: a minimise or maximise asked for
    // and not yet answered would be asked for again.
    if (QWindow *handle = window.windowHandle())
        handle->setWindowStates(Qt::WindowNoState);
    window.setWindowState(Qt::WindowNoState);
    // QDialog::setVisible(false) would end the dialog's exec().
    window.QWidget::setVisible(false);
    window.QWidget::setVisible(true);
    window.activateWindow();
}

} // namespace desktop
