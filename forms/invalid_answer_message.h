#pragma once

class QWidget;

namespace forms {

// The one failure the learner can meet: a typed answer that is not a whole number. Shows the
// modal "Ошибка" box over `owner`; every window of the program is blocked until it is dismissed,
// after which the window that was active before is active again, with the keyboard focus in
// `answerInError`, the typed answer that was not read, so that the learner can put it right.
// Minimised, the box comes back with its window as soon as the learner turns to any window of the
// program.
void showInvalidAnswerMessage(QWidget *owner, QWidget *answerInError);

} // namespace forms
