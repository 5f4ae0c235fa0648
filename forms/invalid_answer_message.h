#pragma once

class QMessageBox;
class QWidget;

namespace forms {

// The one failure the learner can meet: a typed answer that is not a whole number. A window keeps
// one of these for the box that stands over it.
class InvalidAnswerMessage
{
public:
    explicit InvalidAnswerMessage(QWidget *owner);
    InvalidAnswerMessage(const InvalidAnswerMessage &) = delete;
    InvalidAnswerMessage &operator=(const InvalidAnswerMessage &) = delete;

    // Shows the modal "Ошибка" box over the owner; every window of the program is blocked until
    // it is dismissed, after which the window that was active before is active again, with the
    // keyboard focus in `answerInError`, the typed answer that was not read, so that the learner
    // can put it right. Minimised, the box comes back with its window as soon as the learner
    // turns to any window of the program.
    void show(QWidget *answerInError);

private:
    QMessageBox &box();

    QWidget *const m_owner;
    // Made when first shown, a child of the owner, and shown again each time. A new box would
    // take a palette of its own, and Qt's style keeps what it draws in a cache keyed by the
    // palette: every box left the pictures of its frame and its button there, some kilobytes a
    // time, until the cache's 10 MB were full.
    QMessageBox *m_box = nullptr;
};

} // namespace forms
