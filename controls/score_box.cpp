#include "controls/score_box.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace controls {

namespace {
// QLineEdit keeps this many pixels free on either side of its text, inside the frame.
constexpr int lineEditInnerMargin = 2;
// It scrolls a text that leaves no column for the caret after it.
constexpr int caretColumn = 1;
} // namespace

ScoreBox::ScoreBox(QWidget *parent) : QLineEdit(parent) {}

int ScoreBox::widthFor(const QString &text) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    const int frameAndMargins =
        width() - contents.width() + margins.left() + margins.right() + 2 * lineEditInnerMargin;
    const auto textWidth =
        static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text))) + caretColumn;
    return frameAndMargins + textWidth;
}

void ScoreBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    deselect();
}

} // namespace controls
