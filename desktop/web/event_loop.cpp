#include "desktop/event_loop.h"

#include <QApplication>
#include <QTimer>

#include <emscripten.h>

namespace desktop {

int runEventLoop(const std::function<void()> &openFirstWindow)
{
    QTimer::singleShot(0, qApp, openFirstWindow);
    // The page keeps the program's runtime alive after the loop is left, so the page would never
    // hear that the program ended: it is shut down here, which tells the page.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { emscripten_force_exit(0); });
    // In the page this returns at once, keeping the caller's stack (and what lives on it) as the
    // loop goes on from the browser's events.
    return QApplication::exec();
}

} // namespace desktop
