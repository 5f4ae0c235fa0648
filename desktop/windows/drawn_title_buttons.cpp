#include "desktop/drawn_title_buttons.h"

namespace desktop {

// Windows draws every title bar itself, with only the buttons a window's style asks for.
void disarmDrawnTitleButtons(QWidget &) {}

} // namespace desktop
