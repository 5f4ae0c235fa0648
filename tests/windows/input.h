#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace windows_testing {

// Clicks `button` with the mouse where it reacts: the middle of a push button, the middle of the
// indicator-and-text area of a radio button or check box (a click beyond its text does nothing).
void click(QAbstractButton *button);

// Types `text` into `target` one character at a time as key presses. QTest::keyClicks can only
// type Latin-1, so this one is used for Cyrillic and other text.
void typeText(QWidget *target, const QString &text);

// Puts `text` on the clipboard and pastes it into `target` with Ctrl+V.
void pasteText(QWidget *target, const QString &text);

} // namespace windows_testing
