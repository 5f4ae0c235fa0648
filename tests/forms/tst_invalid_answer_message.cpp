// The "not a number" message: what it shows, that it holds every window until dismissed, and
// that the learner is returned to the window they were in.
#include "forms/invalid_answer_message.h"
#include "tests/support/modal.h"
#include "tests/support/plain_look.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A top-level window with one button, standing for one of the program's windows.
class ButtonWindow : public QWidget
{
public:
    explicit ButtonWindow(const QString &name, QPoint position)
    {
        setObjectName(name);
        setGeometry(QRect(position, QSize(200, 100)));
        m_button.setGeometry(20, 20, 100, 30);
        m_answer.setGeometry(20, 60, 100, 30);
    }

    QPushButton &button() { return m_button; }
    QLineEdit &answer() { return m_answer; }

    // Clicks the button the way the window system delivers a click, so that a window blocked
    // by a modal dialog does not get it.
    void clickButtonOnScreen()
    {
        QTest::mouseClick(windowHandle(), Qt::LeftButton, {},
                          m_button.mapTo(this, m_button.rect().center()));
    }

private:
    QPushButton m_button{QStringLiteral("Узнать результат"), this};
    QLineEdit m_answer{this};
};

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
}

// What the message box was while it showed.
struct SeenMessage
{
    QString objectName;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    Qt::WindowModality modality = Qt::NonModal;
    int clicksThroughToOtherWindow = -1;
};

} // namespace

class InvalidAnswerMessageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsModalErrorAndRestoresActiveWindow_data();
    void showsModalErrorAndRestoresActiveWindow();
    void showsTheSameBoxEachTime();
};

void InvalidAnswerMessageTest::initTestCase()
{
    testing_support::setUpPlainLook(*qApp);
}

void InvalidAnswerMessageTest::showsModalErrorAndRestoresActiveWindow_data()
{
    QTest::addColumn<bool>("ownerActive");
    QTest::newRow("over the active window") << true;
    QTest::newRow("while another window is active") << false;
}

void InvalidAnswerMessageTest::showsModalErrorAndRestoresActiveWindow()
{
    QFETCH(bool, ownerActive);

    ButtonWindow owner(QStringLiteral("owner"), {100, 100});
    ButtonWindow other(QStringLiteral("other"), {400, 100});
    showActive(other);
    QVERIFY(testing_support::waitForWindowActive(&other));
    showActive(owner);
    QVERIFY(testing_support::waitForWindowActive(&owner));

    // Without the message, such a click reaches the other window's button.
    QSignalSpy otherClicks(&other.button(), &QPushButton::clicked);
    other.clickButtonOnScreen();
    QCOMPARE(otherClicks.size(), 1);
    otherClicks.clear();

    // The check button that found the bad answer has the focus, as after a click on it.
    owner.button().setFocus();
    QWidget &active = ownerActive ? static_cast<QWidget &>(owner) : other;
    active.activateWindow();
    QVERIFY(testing_support::waitForWindowActive(&active));

    SeenMessage seen;
    testing_support::whenModalAppears([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return;
        seen.objectName = box->objectName();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            seen.buttons.append(box->standardButton(button));
        seen.modality = box->windowModality();
        other.clickButtonOnScreen();
        seen.clicksThroughToOtherWindow = static_cast<int>(otherClicks.size());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    forms::InvalidAnswerMessage(&owner).show(&owner.answer());

    QCOMPARE(seen.objectName, QStringLiteral("InvalidAnswerMessage"));
    QCOMPARE(seen.title, QStringLiteral("Ошибка"));
    QCOMPARE(seen.text, QStringLiteral("Введен нечисловой ответ"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(seen.clicksThroughToOtherWindow, 0);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    WAIT_COMPARE(QApplication::activeWindow(), &active);
    // The answer in error holds its window's focus, given as soon as that window is active.
    QCOMPARE(owner.focusWidget(), &owner.answer());
}

void InvalidAnswerMessageTest::showsTheSameBoxEachTime()
{
    // Qt's style caches what it draws under the palette it draws with: a box of its own for each
    // message, with a palette of its own, would leave more in that cache every time, for as long
    // as the program runs.
    ButtonWindow owner(QStringLiteral("owner"), {100, 100});
    showActive(owner);
    QVERIFY(testing_support::waitForWindowActive(&owner));
    forms::InvalidAnswerMessage invalidAnswer(&owner);
    QList<QPointer<QMessageBox>> shown;
    QList<qint64> palettes;
    for (int message = 0; message < 3; ++message) {
        testing_support::whenModalAppears([&](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (!box)
                return;
            shown << box;
            palettes << box->palette().cacheKey();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        invalidAnswer.show(&owner.answer());
    }
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown[0] && shown[1] == shown[0] && shown[2] == shown[0]);
    QCOMPARE(palettes, (QList<qint64>(3, palettes[0])));
    QCOMPARE(owner.findChildren<QMessageBox *>().size(), 1);
}

QTEST_MAIN(InvalidAnswerMessageTest)
#include "tst_invalid_answer_message.moc"
