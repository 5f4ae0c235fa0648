#include "controls/radio_button.h"

namespace controls {

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent) {}

RadioButton::RadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent) {}

void RadioButton::setChecked(bool checked)
{
    if (checked || !isChecked()) {
        QRadioButton::setChecked(checked);
        return;
    }
    setAutoExclusive(false);
    QRadioButton::setChecked(false);
    setAutoExclusive(true);
}

} // namespace controls
