#include "desktop/window_system.h"

namespace desktop {

struct WindowSystemStart::State
{
};

// Qt's accessibility tree is switched on by the page (packaging/web/page.js), which presses the
// hidden button Qt puts in each window for it.
WindowSystemStart::WindowSystemStart(int, char *[]) : m_state(std::make_unique<State>()) {}

WindowSystemStart::~WindowSystemStart() = default;

// The page is the program's screen.
bool WindowSystemStart::reachable() const
{
    return true;
}

void WindowSystemStart::applicationMade() {}

} // namespace desktop
