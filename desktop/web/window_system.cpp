#include "desktop/window_system.h"

#include <QByteArray>

namespace desktop {

struct WindowSystemStart::State
{
};

WindowSystemStart::WindowSystemStart(int, char *[]) : m_state(std::make_unique<State>())
{
    // Qt's page keeps its accessibility tree out of the browser until a hidden button is pressed,
    // which a learner with a screen reader would first have to find: it is on from the start.
    qputenv("QT_WASM_ENABLE_ACCESSIBILITY", "1");
}

WindowSystemStart::~WindowSystemStart() = default;

// The page is the program's screen.
bool WindowSystemStart::reachable() const
{
    return true;
}

void WindowSystemStart::applicationMade() {}

} // namespace desktop
