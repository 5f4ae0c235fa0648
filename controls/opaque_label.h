#pragma once

#include <QLabel>
#include <QPointer>

namespace controls {

// A one-line label that fills its rectangle with its background colour (the window's unless its
// palette says otherwise) and keeps its size fitted to its text, top-left corner fixed. The width
// follows the text; the height is the text's, but never less than the height the label was given
// (by its window's description, scaled to the screen): that height is the designed face's line
// height, which a substitute face with a shorter line must not shrink.
//
// The label fits itself to a new font at once. QLabel tells no one of a new text but the label's
// parent, to which it posts a layout request (while both are shown): the label fits itself to
// the text then, before it is painted, and as it is shown, however the text was set.
class OpaqueLabel : public QLabel
{
    Q_OBJECT

public:
    explicit OpaqueLabel(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The parent's layout requests.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchParent();
    void fitToText();

    QPointer<QWidget> m_watchedParent;
    // The size the label last gave itself; any other size it finds was given from outside.
    QSize m_fitted;
    int m_leastHeight = 0;
};

} // namespace controls
