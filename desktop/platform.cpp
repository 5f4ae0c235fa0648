/*
 * Sorts Qt's platform name by exact match: "wayland-egl" would be Other.
 */
#include "desktop/platform.h"

#include <QGuiApplication>

namespace desktop {

Platform platform()
{
    // Empty before the application object exists, which gives Other.
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("xcb"))
        return Platform::X11;
    if (name == QLatin1String("wayland"))
        return Platform::Wayland;
    return Platform::Other;
}

} // namespace desktop
