#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace testing_support {

// Clicks `button` with the mouse where it reacts: the middle of a push button, the middle of the
// indicator-and-text area of a radio button or check box (a click beyond its text does nothing).
void click(QAbstractButton *button);

// Clicks where `control` reacts (as click() does; the middle of any other control) through its
// window, as the window system delivers a click: to whatever the window shows at that point, so
// that a control hidden or scrolled out of view is not reached.
void clickThroughWindow(QWidget *control);

// Types `text` into `target` as key presses, one per user-perceived character with the key code a
// keyboard gives it, as a keyboard sends a composed character or an emoji whole. QTest::keyClicks
// can only type Latin-1, so this one is used for Cyrillic and other text.
void typeText(QWidget *target, const QString &text);

// Puts `text` on the clipboard and pastes it into `target` with Ctrl+V.
void pasteText(QWidget *target, const QString &text);

} // namespace testing_support
