#pragma once

#include <QLineEdit>

namespace controls {

// A one-line box for a result such as "100.0" that is barely narrower than the box's outer width.
// It gives up the line edit's inner margins so that the text may use the whole width of the box,
// and it always shows a new text from its start (a line edit otherwise scrolls to the text's end
// and cuts off its first digit).
class ScoreBox : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit ScoreBox(QWidget *parent = nullptr);

    // Hides QLineEdit::setText to show the text from its first character.
    void setText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    // The count box takes the focus when the check button that filled it is disabled; its result
    // is shown plainly then, not selected as a line edit would on Tab.
    void focusInEvent(QFocusEvent *event) override;

private:
    void useWholeWidth();
};

} // namespace controls
