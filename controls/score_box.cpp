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
    const int contentsInset = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).left();
    const int margin = -(lineEditInnerMargin + contentsInset);
    setTextMargins(margin, 0, margin, 0);
}

void ScoreBox::setText(const QString &text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
}

bool ScoreBox::fits(const QString &text) const
{
    return fontMetrics().horizontalAdvance(text) <= width();
}

void ScoreBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        useWholeWidth();
}

} // namespace controls
