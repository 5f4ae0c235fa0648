/*
 * Lets the opener return before entering the application's own loop.
 */
#include "desktop/event_loop.h"

#include <QApplication>

namespace desktop {

int runEventLoop(const std::function<void()> &openFirstWindow)
{
    openFirstWindow();
    return QApplication::exec();
}

} // namespace desktop
