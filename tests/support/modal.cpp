/*
 * Polls for a visible modal widget with a 10 ms timer, which keeps firing inside the dialog's own
 * event loop, and runs the action on it once.
 */
#include "tests/support/modal.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <memory>

namespace testing_support {

void whenModalAppears(std::function<void(QWidget *dialog)> action)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    auto deadline = std::make_shared<QDeadlineTimer>(waitBoundMilliseconds());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, action = std::move(action)] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog && dialog->isVisible()) {
            // Stopped before the action runs: events processed inside the action could otherwise
            // fire the timer and start it again.
            poll->deleteLater();
            poll->stop();
            action(dialog);
        } else if (deadline->hasExpired()) {
            poll->deleteLater();
            poll->stop();
        }
    });
    poll->start();
}

} // namespace testing_support
