#pragma once

#include <QRadioButton>

namespace controls {

// A radio button grouped with the other radio buttons of its parent: checking one unchecks the
// others, while unchecking from code unchecks only this one (Qt alone refuses to uncheck the
// checked button of an exclusive group).
//
// The grouping is an exclusive QButtonGroup per parent rather than Qt's auto-exclusive buttons:
// those count the radio buttons of the parent's descendants in as well, so that a RadioGroup's
// checked item on the same window keeps a free button from being unchecked.
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);
    explicit RadioButton(const QString &text, QWidget *parent = nullptr);

    // Hides QAbstractButton::setChecked so that setChecked(false) always takes effect.
    void setChecked(bool checked);

protected:
    // A click anywhere on the button checks it, not only on its circle and text: a group's
    // items are as wide as the group.
    bool hitButton(const QPoint &pos) const override;
    bool event(QEvent *event) override;
    // The arrow keys move through the group in its order, Down and Right to the next button, Up
    // and Left to the previous one, whatever the buttons' places (Qt looks for the nearest button
    // in the arrow's direction, so that Down finds none in a row of buttons of unequal heights).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void joinSiblings();
    void moveInGroup(int step);
};

} // namespace controls
