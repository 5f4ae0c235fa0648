#pragma once

#include <QBasicTimer>
#include <QPlainTextEdit>
#include <QStringList>

namespace controls {

// A multi-line text box: sunken border, no scroll bars, the system window colour as background
// whatever its window's colour, each stored line on a line of its own, long lines wrapped at the
// box's width. Tab moves the focus on, as in every other control of the program. A memo with the
// focus is framed by the style's focus ring over its border, so that a learner sees at a glance
// where Tab has gone; a read-only memo then also shows a blinking caret, and its text can be
// selected and copied with the keyboard as well as with the mouse.
class Memo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QStringList lines READ lines WRITE setLines)

public:
    // The most characters pasted or dropped text may bring a memo to, as many as a one-line box
    // holds: the rest is cut, so that laying out the text never freezes the window.
    static constexpr int maxLength = 32767;

    explicit Memo(QWidget *parent = nullptr);

    QStringList lines() const;
    void setLines(const QStringList &lines);

    // Puts `text` in as a paste does: plain text at the caret, cut to the room left under
    // maxLength; nothing in a read-only memo.
    void insertPasted(const QString &text);

protected:
    // Paints the focus ring over the sunken border (the box's own frame, round its viewport).
    bool event(QEvent *event) override;
    // The text area; also the part of a focus ring wider than the border.
    void paintEvent(QPaintEvent *event) override;
    // A memo made read-only stays selectable with the keyboard too: QPlainTextEdit leaves it
    // selectable by the mouse alone and so without a caret, and the learner would not see that
    // Tab has reached it. Each way of setting it ends in the same change event.
    void changeEvent(QEvent *event) override;
    // Dropped and pasted text goes in as insertPasted() puts it, and the caret is brought into
    // view once the event is over. A drop inserts inside
    // an edit block, which holds back the layout of the changed line until the drop ends; bringing
    // the caret into view at once, as the base class does, then looks up a line the old layout
    // does not have and crashes (seen when a box one line high shows a later line of wrapped
    // text: Ctrl+End, then a drop).
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void followReadOnly();

    // Qt blinks the caret of an editable box only; a read-only one blinks here, by its width.
    void restartBlinking();
    void stopBlinking();

    // A palette given later (a window's description gives one with the text colour alone)
    // replaces the whole palette, so the background colour is put back after each change.
    void useSystemBackground();

    void paintFocusRing(QPainter &painter, const QRect &around) const;

    QBasicTimer m_blink;
};

} // namespace controls
