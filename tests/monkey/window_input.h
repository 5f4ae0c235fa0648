#pragma once

#include <QList>
#include <QPoint>
#include <Qt>

class QWidget;
class QWindow;

namespace monkey {

// Mouse and wheel input to a top-level window at a point of its own, delivered as the window
// system delivers it: Qt's window passes it to whatever control lies there and opens or closes
// pop-ups. Mouse input is dropped while a modal box blocks the window; a wheel is the caller's to
// skip then (see blockedByModal()).

void click(QWidget *window, const QPoint &point, Qt::MouseButton button = Qt::LeftButton);
void doubleClick(QWidget *window, const QPoint &point);

// Presses the left button at `from`, moves through `via` with it held and lets go at the last
// point: a selection of text, or a drag of what was selected.
void dragMouse(QWidget *window, const QPoint &from, const QList<QPoint> &via);

// Turns the wheel by `notches` (positive: away from the learner) with the pointer at `point`.
void turnWheel(QWidget *window, const QPoint &point, int notches);

// Presses and lets go of `key` with `modifiers` held in `window`, as one key: Qt Test's own key
// clicks send each modifier as a key of its own and then go on with a window that the modifier
// may have closed (Alt closes a context menu).
void pressKey(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers);

// Whether a modal box other than `window` is up: the window system then passes the window no
// input, no drop and no close request.
bool blockedByModal(const QWidget *window);

} // namespace monkey
