#pragma once

#include <future>

// Starts reading the system's font configuration (fontconfig's rules and font caches) on a thread
// of its own. It is the largest single cost before the first text can be measured, and it needs
// nothing from Qt, so it can run while QApplication connects to the display. Take the result
// (get()) before anything measures text, so that Qt finds the configuration loaded; that also
// ends the thread. The configuration itself is fontconfig's, for the whole process: Qt loads the
// same one when nothing did before, and frees it with QApplication.
std::future<void> preloadFontConfiguration();
