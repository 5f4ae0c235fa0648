#include "controls/push_button.h"

#include <QKeyEvent>

namespace controls {

PushButton::PushButton(QWidget *parent) : QPushButton(parent) {}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    // Key_Return is the main keyboard's Enter, Key_Enter the keypad's.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace controls
