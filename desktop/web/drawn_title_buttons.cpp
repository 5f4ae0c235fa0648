#include "desktop/drawn_title_buttons.h"

namespace desktop {

// In the page Qt draws each window's title bar with only the buttons its flags ask for, and
// nothing minimises or maximises a window but the program.
void disarmDrawnTitleButtons(QWidget &) {}

} // namespace desktop
