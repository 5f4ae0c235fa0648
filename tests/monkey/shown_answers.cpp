/*
 * Reads the answers of a test window off its widgets and returns them as one line of text with a
 * flag for "nothing answered". One pass over all descendants treats each widget as a checkable
 * button, a list or an answer box, and passes over the rest.
 */
#include "tests/monkey/shown_answers.h"

#include "controls/score_box.h"
#include "tests/monkey/texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace monkey {

namespace {

// A box a learner types an answer into: not a list's own edit, not a score box.
const QLineEdit *answerBox(const QWidget *widget)
{
    const auto *box = qobject_cast<const QLineEdit *>(widget);
    // The edit of an editable list is a direct child of its QComboBox, so the parent tells it
    // apart; its text is already reported with the list.
    if (!box || qobject_cast<const controls::ScoreBox *>(box) ||
        qobject_cast<const QComboBox *>(box->parentWidget()))
        return nullptr;
    return box;
}

} // namespace

ShownAnswers shownAnswers(const QWidget &window)
{
    QStringList shown;
    bool blank = true;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
            button && button->isCheckable()) {
            if (button->isChecked())
                shown << nameOf(button) + QLatin1Char('=') + shortText(button->text());
            blank = blank && !button->isChecked();
        } else if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
            shown << QStringLiteral("%1#%2 %3")
                         .arg(nameOf(list))
                         .arg(list->currentIndex())
                         .arg(shortText(list->currentText()));
            // Free text in a list leaves `blank` true as long as the index is -1.
            blank = blank && list->currentIndex() == -1;
        } else if (const QLineEdit *box = answerBox(widget)) {
            shown << nameOf(box) + QLatin1Char('=') + shortText(box->text());
            blank = blank && box->text().isEmpty();
        }
    }
    return {shown.join(QLatin1Char(' ')), blank};
}

} // namespace monkey
