#include "tests/support/offscreen_screens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <qpa/qplatformnativeinterface.h>

namespace testing_support {

namespace {

// The offscreen platform's own hooks for changing its screens at run time, which Qt's tests
// use: its whole configuration (the screens among it) read and set as JSON.
using GetConfiguration = QJsonObject (*)(QPlatformNativeInterface *);
using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);

template <typename Function> Function offscreenHook(const char *name)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native)
        return nullptr;
    // Handed out as a plain pointer, which is turned back into the function it is.
    return reinterpret_cast<Function>(native->nativeResourceForIntegration(QByteArray(name)));
}

} // namespace

QList<OffscreenScreen> offscreenScreens()
{
    QList<OffscreenScreen> screens;
    const auto get = offscreenHook<GetConfiguration>("configuration");
    if (!get)
        return screens;
    const QJsonArray configured =
        get(QGuiApplication::platformNativeInterface()).value(QLatin1String("screens")).toArray();
    for (const QJsonValue &value : configured) {
        const QJsonObject screen = value.toObject();
        screens.append({screen.value(QLatin1String("name")).toString(),
                        QRect(screen.value(QLatin1String("x")).toInt(0),
                              screen.value(QLatin1String("y")).toInt(0),
                              screen.value(QLatin1String("width")).toInt(640),
                              screen.value(QLatin1String("height")).toInt(480)),
                        screen.value(QLatin1String("logicalDpi")).toInt(96)});
    }
    return screens;
}

bool setOffscreenScreens(const QList<OffscreenScreen> &screens)
{
    const auto get = offscreenHook<GetConfiguration>("configuration");
    const auto set = offscreenHook<SetConfiguration>("setConfiguration");
    if (!get || !set)
        return false;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    QJsonObject configuration = get(native);
    QJsonArray configured;
    for (const OffscreenScreen &screen : screens) {
        configured.append(QJsonObject{{QLatin1String("name"), screen.name},
                                      {QLatin1String("x"), screen.geometry.x()},
                                      {QLatin1String("y"), screen.geometry.y()},
                                      {QLatin1String("width"), screen.geometry.width()},
                                      {QLatin1String("height"), screen.geometry.height()},
                                      {QLatin1String("logicalDpi"), screen.dpi},
                                      {QLatin1String("logicalBaseDpi"), 96},
                                      {QLatin1String("dpr"), 1}});
    }
    configuration.insert(QLatin1String("screens"), configured);
    set(configuration, native);
    // The platform queues what it tells Qt; Qt has taken it in once the queue is empty.
    QCoreApplication::processEvents();
    return true;
}

} // namespace testing_support
