#pragma once

#include <QWidget>

#include <functional>

namespace testing_support {

// Waits, from inside the nested event loop of a dialog that is about to run modally, for the
// dialog to appear and then hands it to `action` (which typically types into it and dismisses
// it). Gives up after the tests' longest wait (wait.h), so that a dialog that never comes cannot
// hang the test; the caller sees that through its own checks.
void whenModalAppears(std::function<void(QWidget *dialog)> action);

} // namespace testing_support
