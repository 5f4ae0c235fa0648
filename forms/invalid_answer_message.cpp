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
} // namespace

InvalidAnswerMessage::InvalidAnswerMessage(QWidget *owner) : m_owner(owner) {}

QMessageBox &InvalidAnswerMessage::box()
{
    if (m_box)
        return *m_box;
    m_box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка"),
                            QStringLiteral("Введен нечисловой ответ"), QMessageBox::Ok, m_owner);
    m_box->setObjectName(QStringLiteral("InvalidAnswerMessage"));
    m_box->setWindowModality(Qt::ApplicationModal);
    desktop::useFixedMessageBoxFrame(*m_box);
    desktop::disarmDrawnTitleButtons(*m_box);
    return *m_box;
}

void InvalidAnswerMessage::show(QWidget *answerInError)
{
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    QMessageBox &shown = box();
    // In the program's 11-pixel face, grown with the resolution of the owner's screen as the
    // windows' fonts are (that screen's resolution may have changed since the box was made).
    shown.setScreen(m_owner->screen());
    shown.setFont(designFont(messageFontPixels, &shown));
    const desktop::ModalRecall recall(shown);
    shown.exec();
    if (previouslyActive)
        previouslyActive->activateWindow();
    answerInError->setFocus(Qt::OtherFocusReason);
}

} // namespace forms
