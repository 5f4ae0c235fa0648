// Ctrl+V with the clipboard held by another program on a real X server (run by
// paste_from_other_program.sh on an Xvfb of its own): what a holder that answers offers is pasted;
// one that has stopped, or answers only after the learner has stopped waiting, leaves the box as
// it was and the window answering. The holder is xclip.
#include "controls/memo.h"
#include "look/application_look.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// A program other than this one holding the clipboard with `text`, as long as this object lives.
class OtherHolder
{
public:
    explicit OtherHolder(const QByteArray &text)
    {
        m_xclip.start(QStringLiteral("xclip"),
                      {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                       QStringLiteral("clipboard"), QStringLiteral("-i")});
        m_xclip.waitForStarted();
        m_xclip.write(text);
        m_xclip.closeWriteChannel();
    }
    ~OtherHolder()
    {
        resume();
        m_xclip.kill();
        m_xclip.waitForFinished();
    }
    OtherHolder(const OtherHolder &) = delete;
    OtherHolder &operator=(const OtherHolder &) = delete;

    // Whether it holds the clipboard yet, as the X server tells it to another client.
    bool holds() const
    {
        QProcess read;
        read.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                             QStringLiteral("clipboard")});
        return read.waitForFinished(3000) && read.exitCode() == 0 && !read.readAll().isEmpty();
    }

    void stop() { ::kill(static_cast<pid_t>(m_xclip.processId()), SIGSTOP); }
    void resume() { ::kill(static_cast<pid_t>(m_xclip.processId()), SIGCONT); }

    // Lets it go on after `seconds`, whatever this program is doing meanwhile.
    void resumeAfter(int seconds)
    {
        QProcess::startDetached(
            QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral("sleep %1; kill -CONT %2").arg(seconds).arg(m_xclip.processId())});
    }

private:
    QProcess m_xclip;
};

void pressPaste(QWidget *box)
{
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class BoundedPasteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void pastesWhatAnotherProgramOffers_data();
    void pastesWhatAnotherProgramOffers();
    void stoppedHolderLeavesTheBoxAsItWas();
    void holderTooLateLeavesTheBoxAsItWas();
    void pastesWhatThisProgramHolds();

private:
    QWidget m_window;
    QLineEdit *m_answer = new QLineEdit(&m_window);
    controls::Memo *m_memo = new controls::Memo(&m_window);
    QComboBox *m_list = new QComboBox(&m_window);
};

void BoundedPasteTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("runs on an X server only (paste_from_other_program.sh gives it one)");
    look::setUpApplicationLook(*qApp);
    m_list->setEditable(true);
    m_answer->setGeometry(10, 10, 200, 24);
    m_memo->setGeometry(10, 40, 200, 60);
    m_list->setGeometry(10, 110, 200, 24);
    m_window.resize(220, 150);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void BoundedPasteTest::init()
{
    m_answer->setText(QStringLiteral("12"));
    m_memo->setPlainText(QStringLiteral("12"));
    m_memo->moveCursor(QTextCursor::End);
    m_list->setEditText(QStringLiteral("12"));
}

void BoundedPasteTest::pastesWhatAnotherProgramOffers_data()
{
    QTest::addColumn<QByteArray>("offered");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("digits") << QByteArray("4000") << QStringLiteral("4000");
    QTest::newRow("Cyrillic, as UTF-8") << QByteArray("Ампер") << QStringLiteral("Ампер");
    // Larger than one request to the X server: it comes in parts.
    QTest::newRow("longer than a box holds")
        << QByteArray(5 << 20, '7') << QString(controls::Memo::maxLength - 2, QLatin1Char('7'));
}

void BoundedPasteTest::pastesWhatAnotherProgramOffers()
{
    QFETCH(QByteArray, offered);
    QFETCH(QString, pasted);
    const OtherHolder holder(offered);
    WAIT_VERIFY(holder.holds());
    for (QWidget *box : {static_cast<QWidget *>(m_answer), static_cast<QWidget *>(m_memo),
                         static_cast<QWidget *>(m_list)})
        pressPaste(box);
    const QString expected = QStringLiteral("12") + pasted;
    QCOMPARE(m_answer->text(), expected);
    QCOMPARE(m_memo->toPlainText(), expected);
    QCOMPARE(m_list->currentText(), expected);
}

void BoundedPasteTest::stoppedHolderLeavesTheBoxAsItWas()
{
    OtherHolder holder("4000");
    WAIT_VERIFY(holder.holds());
    holder.stop();
    for (QWidget *box : {static_cast<QWidget *>(m_answer), static_cast<QWidget *>(m_memo)})
        pressPaste(box);
    QCOMPARE(m_answer->text(), QStringLiteral("12"));
    QCOMPARE(m_memo->toPlainText(), QStringLiteral("12"));
    // The boxes take the next key as usual.
    QTest::keyClick(m_answer, Qt::Key_3);
    QCOMPARE(m_answer->text(), QStringLiteral("123"));
}

void BoundedPasteTest::holderTooLateLeavesTheBoxAsItWas()
{
    // Qt's own clipboard waits 5 s for an answer and would paste this one, 2 s late.
    OtherHolder holder("4000");
    WAIT_VERIFY(holder.holds());
    holder.stop();
    holder.resumeAfter(2);
    pressPaste(m_answer);
    QCOMPARE(m_answer->text(), QStringLiteral("12"));
    // Once the holder answers again, the late answer to the paste given up is no answer to the
    // next one, which pastes what it holds.
    QTest::qWait(2500);
    m_answer->setText(QStringLiteral("12"));
    pressPaste(m_answer);
    QCOMPARE(m_answer->text(), QStringLiteral("124000"));
}

void BoundedPasteTest::pastesWhatThisProgramHolds()
{
    // The program answers for its own clipboard from its event loop, which a paste holds.
    QGuiApplication::clipboard()->setText(QStringLiteral("659"));
    pressPaste(m_answer);
    QCOMPARE(m_answer->text(), QStringLiteral("12659"));
}

QTEST_MAIN(BoundedPasteTest)
#include "tst_bounded_paste.moc"
