#include "controls/score_box.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace controls {

namespace {
// QLineEdit keeps this many pixels free on either side of the text, inside the frame.
constexpr int lineEditInnerMargin = 2;
} // namespace

ScoreBox::ScoreBox(QWidget *parent) : QLineEdit(parent)
{
    useWholeWidth();
}

void ScoreBox::useWholeWidth()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int contentsInset =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).left();
    // The first character's ink starts on the first column inside the frame: a digit such as
    // "1" that has blank space before its ink may begin over the frame, one such as "2" that has
    // none may not. On the right the text may run up to the box's edge.
    const QString shown = text();
    const int leftBearing = shown.isEmpty() ? 0 : fontMetrics().leftBearing(shown.front());
    setTextMargins(-(lineEditInnerMargin + leftBearing), 0, -(lineEditInnerMargin + contentsInset),
                   0);
}

void ScoreBox::setText(const QString &text)
{
    QLineEdit::setText(text);
    useWholeWidth();
    setCursorPosition(0);
}

void ScoreBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    deselect();
}

void ScoreBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        useWholeWidth();
}

} // namespace controls
