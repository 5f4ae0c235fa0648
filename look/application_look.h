#pragma once

class QApplication;
class QIcon;

namespace look {

// One look for the whole program whatever the desktop: Qt's Fusion style with its standard
// palette and outlines that stand out (OutlineStyle), the designed font face resolved to its
// installed substitute, and the program's icon on every window.
void setUpApplicationLook(QApplication &app);

// The program's icon, in every size drawn for it.
QIcon programIcon();

} // namespace look
