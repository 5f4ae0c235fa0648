#pragma once

class QApplication;

namespace controls {

// One look for the whole program whatever the desktop: Qt's Fusion style with its standard
// palette, and the designed font face resolved to its installed substitute.
void setUpApplicationLook(QApplication &app);

} // namespace controls
