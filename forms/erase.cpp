#include "forms/erase.h"

#include <QLineEdit>

namespace forms {

void erase(QLineEdit &box)
{
    // Setting a text starts a new undo history, even when the box is empty already.
    box.setText(QString());
}

} // namespace forms
