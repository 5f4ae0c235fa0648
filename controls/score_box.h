#pragma once

#include <QLineEdit>

namespace controls {

// A one-line box for a result such as "100.0". The score line makes it wide enough to show every
// result it can hold whole inside its frame (widthFor()).
class ScoreBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit ScoreBox(QWidget *parent = nullptr);

    // The least width at which `text` is drawn whole inside the frame: the text in the box's
    // font, the room a line edit keeps free on either side of its text and its caret's column.
    int widthFor(const QString &text) const;

protected:
    // The count box takes the focus when the check button that filled it is disabled; its result
    // is shown plainly then, not selected as a line edit would on Tab.
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace controls
