#pragma once

class QApplication;

// What the program sets up once its application object is made and before any window is built:
// its look (look::setUpApplicationLook), what the windows tell a screen reader
// (accessibility::installAccessibleInterfaces) and pastes that never keep a window waiting long
// (controls::boundPastes). The tests, tools and benchmarks that build the program's windows set it
// up the same way.
void setUpProgram(QApplication &app);
