#include "desktop/window_system.h"

namespace desktop {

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

// Nothing runs beside Qt's start here.
void WindowSystemStart::applicationMade() {}

} // namespace desktop
