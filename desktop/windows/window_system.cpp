#include "desktop/window_system.h"

#include <QFontDatabase>
#include <QString>

namespace controls {

struct WindowSystemStart::State
{
};

WindowSystemStart::WindowSystemStart(int, char *[]) : m_state(std::make_unique<State>()) {}

WindowSystemStart::~WindowSystemStart() = default;

// Windows always has its desktop.
bool WindowSystemStart::reachable() const
{
    return true;
}

void WindowSystemStart::applicationMade()
{
    // The windows are laid out for Liberation Sans, which Windows does not have: the program
    // brings it in its resources (desktop/windows/CMakeLists.txt), so the texts keep their boxes.
    for (const char *face : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(face));
}

} // namespace controls
