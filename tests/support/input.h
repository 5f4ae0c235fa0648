#pragma once

#include <QString>

class QAbstractButton;
class QPoint;
class QWidget;
class QWindow;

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

// Types `text` as typeText() does, but into `window` as the keyboard does: each key goes where the
// window system sends it, to the window's focused control or an open pop-up, and nowhere while a
// modal box blocks the window. Should a key close the window, the rest of the text is lost.
void typeText(QWindow *window, const QString &text);

// Puts `text` on the clipboard and pastes it into `target` with Ctrl+V.
void pasteText(QWidget *target, const QString &text);

// Drags `text` from outside the program over `window` to `point` (in the window's coordinates)
// and drops it there, as the window system delivers a drop: the window hands it to the control at
// that point that takes drops, or to none. Returns whether a control took it. A window blocked by
// a modal box is never offered a drop; that is the caller's to skip.
bool dropThroughWindow(QWidget *window, const QPoint &point, const QString &text);

} // namespace testing_support
