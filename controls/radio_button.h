#pragma once

#include <QRadioButton>

namespace controls {

// A radio button grouped with the other radio buttons of its parent: checking one unchecks the
// others, while unchecking one from code unchecks it and no other.
//
// The grouping is a QButtonGroup per parent rather than Qt's auto-exclusive buttons: those count
// the radio buttons of the parent's descendants in as well, so that a RadioGroup's checked item
// on the same window keeps a free button from being unchecked. The group is not Qt's exclusive
// one, which silently refuses to uncheck its checked button: each button unchecks its siblings
// when it is checked, however that happens (a click, the keyboard, code, a window's description).
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);
    explicit RadioButton(const QString &text, QWidget *parent = nullptr);

protected:
    // A click anywhere on the button checks it, not only on its circle and text: a group's
    // items are as wide as the group.
    bool hitButton(const QPoint &pos) const override;
    bool event(QEvent *event) override;
    // The arrow keys move through the group in its order, Down and Right to the next button, Up
    // and Left to the previous one, whatever the buttons' places (Qt looks for the nearest button
    // in the arrow's direction, so that Down finds none in a row of buttons of unequal heights).
    void keyPressEvent(QKeyEvent *event) override;
    // A click on the checked button leaves it checked, as in any group of radio buttons.
    void nextCheckState() override;

private:
    void joinSiblings();
    void uncheckSiblings();
    void moveInGroup(int step);
};

} // namespace controls
