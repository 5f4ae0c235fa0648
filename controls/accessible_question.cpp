/*
 * Builds what a screen reader says for an answer control: the question flattened to one line, then
 * stored on the widget.
 */
#include "controls/accessible_question.h"

#include "controls/memo.h"

#include <QWidget>

namespace controls {

QString questionText(const Memo &question)
{
    return question.lines().join(QLatin1Char(' ')).simplified();
}

void describeAnswer(QWidget *answer, const QString &name, const QString &description)
{
    if (!name.isEmpty())
        answer->setAccessibleName(name);
    answer->setAccessibleDescription(description);
}

} // namespace controls
