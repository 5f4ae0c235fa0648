/*
 * An application-wide event filter turns the Show event of a message box into a stored record and
 * a queued dismissal, so the code that opened the box gets control back without the test's help.
 * Records keep the order of appearance and become text only when shown() is called.
 */
#include "tests/windows/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace windows_testing {

namespace {

void dismiss(QMessageBox *box)
{
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->reject();
}

QString describe(const ShownMessage &message)
{
    return QStringLiteral("%1 | %2 | icon %3").arg(message.title, message.text).arg(message.icon);
}

} // namespace

// Goes through the same describe() as shown(), so the two compare equal: "Ошибка | Введен
// нечисловой ответ | icon 3".
QString invalidAnswerMessage()
{
    return describe({QStringLiteral("Ошибка"), QStringLiteral("Введен нечисловой ответ"),
                     QMessageBox::Critical});
}

QStringList MessageBoxes::shown() const
{
    QStringList lines;
    for (const ShownMessage &message : m_shown)
        lines << describe(message);
    return lines;
}

MessageBoxes::MessageBoxes()
{
    qApp->installEventFilter(this);
}

MessageBoxes::~MessageBoxes()
{
    qApp->removeEventFilter(this);
}

bool MessageBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box)
        return false;
    // Copied now, since the box may be destroyed before a test compares.
    m_shown.push_back({box->windowTitle(), box->text(), static_cast<int>(box->icon())});
    // The box is shown just before its own event loop starts; dismiss it from inside that loop.
    QTimer::singleShot(0, box, [box = QPointer<QMessageBox>(box)] {
        if (box)
            dismiss(box);
    });
    // False lets the Show event go on to the box.
    return false;
}

} // namespace windows_testing
