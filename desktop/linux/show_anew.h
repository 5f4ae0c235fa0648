#pragma once

class QWidget;

namespace desktop {

// Shows a visible top-level window again on a new native window, in its normal state. On Wayland
// this is the only way a client brings back a window that was minimised: it is never told so,
// and it may not raise itself. Only QWidget's own visibility changes: a dialog's exec() goes on.
void showAnew(QWidget &window);

} // namespace desktop
