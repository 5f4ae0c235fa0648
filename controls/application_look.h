#pragma once

class QApplication;

namespace controls {

// One look for the whole program whatever the desktop: Qt's Fusion style with its standard
// palette, the designed font face resolved to its installed substitute, and what the windows
// tell a screen reader (installAccessibleInterfaces).
void setUpApplicationLook(QApplication &app);

} // namespace controls
