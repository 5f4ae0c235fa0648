#pragma once

class QApplication;

namespace testing_support {

// For the tests of what lies below the program's look (controls/, forms/): Qt's Fusion style with
// its standard palette, the same on every platform (Windows' own style would size and colour the
// controls otherwise), and the application font the program's windows start from. What the
// program's own style adds, its outlines and focus ring, is tested with the look (tests/look/).
void setUpPlainLook(QApplication &app);

} // namespace testing_support
