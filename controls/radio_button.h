#pragma once

#include <QRadioButton>

namespace controls {

// A radio button grouped with the other radio buttons of its parent: checking one unchecks the
// others, while unchecking from code unchecks only this one (Qt alone refuses to uncheck the
// checked button of an exclusive group).
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);
    explicit RadioButton(const QString &text, QWidget *parent = nullptr);

    // Hides QAbstractButton::setChecked so that setChecked(false) always takes effect.
    void setChecked(bool checked);
};

} // namespace controls
