/*
 * Tells the learner in a modal box that the answer is not a number and, once the box is closed,
 * returns the activation to the window that had it and the focus to that answer.
 */
#include "controls/invalid_answer_message.h"

#include "controls/drawn_title_buttons.h"
#include "controls/modal_recall.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace controls {

void showInvalidAnswerMessage(QWidget *owner, QWidget *answerInError)
{
    // A guarded pointer, since exec() runs an event loop in which that window may be destroyed.
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"),
                    QStringLiteral("Введен нечисловой ответ"), QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("InvalidAnswerMessage"));
    box.setWindowModality(Qt::ApplicationModal);
    disarmDrawnTitleButtons(box);
    const ModalRecall recall(box);
    box.exec();
    if (previouslyActive)
        previouslyActive->activateWindow();
    answerInError->setFocus(Qt::OtherFocusReason);
}

} // namespace controls
