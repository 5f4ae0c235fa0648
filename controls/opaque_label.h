#pragma once

#include <QLabel>

namespace controls {

// A one-line label that fills its rectangle with its background colour (the window's unless its
// palette says otherwise) and keeps its size fitted to its text, top-left corner fixed. The width
// follows the text; the height is the text's, but never less than the height the label was given
// (by its window's description, scaled to the screen): that height is the designed face's line
// height, which a substitute face with a shorter line must not shrink.
class OpaqueLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit OpaqueLabel(QWidget *parent = nullptr);

    // Hides QLabel::setText so that every new text, the designed one included, resizes the label.
    void setText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();

    // The size the label last gave itself; any other size it finds was given from outside.
    QSize m_fitted;
    int m_leastHeight = 0;
};

} // namespace controls
