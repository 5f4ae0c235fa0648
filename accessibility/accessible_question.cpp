/*
 * Sets the accessible names and descriptions of questions, answer controls and groups; text read
 * from a memo goes through spoken(), while strings handed in are set as they are.
 */
#include "accessibility/accessible_question.h"

#include "accessibility/spoken_text.h"
#include "controls/memo.h"

#include <QStringList>
#include <QWidget>

namespace accessibility {

QString questionText(const controls::Memo &question)
{
    // An empty line leaves two spaces after the join, which simplified() makes one: "a", "", "b"
    // gives "a b".
    return spoken(question.lines().join(QLatin1Char(' ')).simplified());
}

void describeAnswer(QWidget *answer, const QString &name, const QString &description)
{
    if (!name.isEmpty())
        answer->setAccessibleName(name);
    // Set even when empty, which clears an earlier description.
    answer->setAccessibleDescription(description);
}

void describeTypedAnswer(QWidget *answer, const controls::Memo &question, const QString &unit)
{
    describeAnswer(answer, questionText(question), QStringLiteral("Единица ответа: ") + unit);
}

void nameGroup(QWidget *group, const QString &question)
{
    group->setAccessibleName(question);
}

void describePicture(controls::Memo *question, std::initializer_list<const QWidget *> pictures)
{
    QStringList said;
    for (const QWidget *picture : pictures) {
        said << picture->accessibleName();
        if (!picture->accessibleDescription().isEmpty())
            said << picture->accessibleDescription();
    }
    // Replaces the earlier description, so a question's pictures must all come in one call.
    question->setAccessibleDescription(said.join(QStringLiteral(". ")));
}

} // namespace accessibility
