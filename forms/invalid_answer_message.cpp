#include "forms/invalid_answer_message.h"

#include "desktop/drawn_title_buttons.h"
#include "desktop/frame_hints.h"
#include "desktop/modal_recall.h"
#include "forms/design_fonts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace forms {

namespace {
constexpr int messageFontPixels = 11;

// One box for each window it stands over, kept with the window and shown again each time. A new
// box would take a palette of its own, and Qt's style keeps what it draws in a cache keyed by the
// palette: every box left the pictures of its frame and its button there, some kilobytes a time,
// until the cache's 10 MB were full.
QMessageBox &boxOver(QWidget *owner)
{
    const QString name = QStringLiteral("InvalidAnswerMessage");
    if (auto *box = owner->findChild<QMessageBox *>(name, Qt::FindDirectChildrenOnly))
        return *box;
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка"),
                                QStringLiteral("Введен нечисловой ответ"), QMessageBox::Ok, owner);
    box->setObjectName(name);
    box->setWindowModality(Qt::ApplicationModal);
    desktop::useFixedMessageBoxFrame(*box);
    desktop::disarmDrawnTitleButtons(*box);
    return *box;
}

} // namespace

void showInvalidAnswerMessage(QWidget *owner, QWidget *answerInError)
{
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    QMessageBox &box = boxOver(owner);
    // In the program's 11-pixel face, grown with the resolution of the owner's screen as the
    // windows' fonts are (that screen's resolution may have changed since the box was made).
    box.setScreen(owner->screen());
    box.setFont(designFont(messageFontPixels, &box));
    const desktop::ModalRecall recall(box);
    box.exec();
    if (previouslyActive)
        previouslyActive->activateWindow();
    answerInError->setFocus(Qt::OtherFocusReason);
}

} // namespace forms
