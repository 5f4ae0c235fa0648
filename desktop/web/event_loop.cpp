#include "desktop/event_loop.h"

#include <QApplication>
#include <QTimer>

namespace desktop {

int runEventLoop(const std::function<void()> &openFirstWindow)
{
    QTimer::singleShot(0, qApp, openFirstWindow);
    // In the page this returns at once, keeping the caller's stack (and what lives on it) as the
    // loop goes on from the browser's events.
    return QApplication::exec();
}

} // namespace desktop
