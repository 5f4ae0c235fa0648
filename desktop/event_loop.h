#pragma once

#include <functional>

namespace desktop {

// Runs the program: `openFirstWindow` (which may run a modal loop of its own, as the name prompt
// does) and then the application's event loop, until the program ends; returns its exit code.
// On a desktop the first window opens before the loop starts. In the browser it opens from
// inside the running loop: the page can suspend a loop only when it is nested in the
// application's own, and ending an outermost loop ends the program.
int runEventLoop(const std::function<void()> &openFirstWindow);

} // namespace desktop
