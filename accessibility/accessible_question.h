#pragma once

#include <initializer_list>

class QString;
class QWidget;

namespace controls {
class Memo;
}

namespace accessibility {

// The text of a question as a screen reader should say it: the memo's lines run together, spoken().
QString questionText(const controls::Memo &question);

// Tells a screen reader what an answer control is for: `name` is what it is called (left as the
// control's own caption when empty) and `description` says which question it answers.
void describeAnswer(QWidget *answer, const QString &name, const QString &description);

// Tells a screen reader what a typed answer is for, each once: the box is named by its question
// and described by the unit the answer is typed in.
void describeTypedAnswer(QWidget *answer, const controls::Memo &question, const QString &unit);

// Names a group of answer controls after its question; the controls say only their captions.
void nameGroup(QWidget *group, const QString &question);

// Gives a question's focus stop the text alternatives of its pictures as its description, so that
// a learner who moves with Tab hears what is drawn.
void describePicture(controls::Memo *question, std::initializer_list<const QWidget *> pictures);

} // namespace accessibility
