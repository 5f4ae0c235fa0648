#pragma once

class QString;
class QWidget;

namespace controls {

class Memo;

// The text of a question as a screen reader should say it: the memo's lines run together.
QString questionText(const Memo &question);

// Tells a screen reader what an answer control is for: `name` is what it is called (left as the
// control's own caption when empty) and the question, with the unit of the answer if any, is its
// description.
void describeAnswer(QWidget *answer, const QString &name, const QString &description);

} // namespace controls
