// Pastes with the clipboard (or, for the middle mouse button, the selection) held by another
// program on a real X server (run by paste_from_other_program.sh on an Xvfb of its own): Ctrl+V,
// the context menu's Paste and the middle mouse button paste what a holder that answers offers;
// one that has stopped, or answers only after the learner has stopped waiting, leaves the box as
// it was and the window answering. The holder is xclip.
#include "controls/bounded_paste.h"
#include "controls/memo.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// The ways a learner pastes: Ctrl+V, the Paste of the context menu asked for by the right mouse
// button or by the menu key, the middle mouse button. Each but the last pastes the clipboard,
// which xclip calls "clipboard"; the middle button pastes the selection, its "primary".
enum class Way { Keys, Menu, MenuKey, MiddleButton };

} // namespace

Q_DECLARE_METATYPE(Way)

namespace {

const std::pair<Way, const char *> ways[] = {{Way::Keys, "Ctrl+V"},
                                             {Way::Menu, "menu"},
                                             {Way::MenuKey, "menu key"},
                                             {Way::MiddleButton, "middle button"}};

QString selectionOf(Way way)
{
    return way == Way::MiddleButton ? QStringLiteral("primary") : QStringLiteral("clipboard");
}

// A program other than this one holding `selection` with `text`, as long as this object lives.
class OtherHolder
{
public:
    explicit OtherHolder(const QByteArray &text,
                         const QString &selection = QStringLiteral("clipboard"))
        : m_selection(selection)
    {
        m_xclip.start(QStringLiteral("xclip"),
                      {QStringLiteral("-quiet"), QStringLiteral("-selection"), m_selection,
                       QStringLiteral("-i")});
        m_xclip.waitForStarted(testing_support::waitBoundMilliseconds());
        // xclip takes the selection only once it has read all of its input, which this program
        // writes only while it waits here: a few megabytes go through the pipe in many parts.
        m_xclip.write(text);
        while (m_xclip.bytesToWrite() > 0 &&
               m_xclip.waitForBytesWritten(testing_support::waitBoundMilliseconds())) {
        }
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

    // Whether it holds the selection yet, as the X server tells it to another client. Reading a
    // few megabytes back takes seconds on a busy machine; a stopped holder answers only once it
    // goes on.
    bool holds() const
    {
        QProcess read;
        read.start(QStringLiteral("xclip"),
                   {QStringLiteral("-o"), QStringLiteral("-selection"), m_selection});
        return read.waitForFinished(testing_support::waitBoundMilliseconds()) &&
               read.exitCode() == 0 && !read.readAll().isEmpty();
    }

    // How long another client takes to read it all back, in milliseconds: what moving it costs
    // on this machine now.
    qint64 readBackMilliseconds() const
    {
        QElapsedTimer reading;
        reading.start();
        static_cast<void>(holds());
        return reading.elapsed();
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
    QString m_selection;
    QProcess m_xclip;
};

// Where the mouse works on `box`: a memo's viewport, a list's text box.
QWidget *mouseTarget(QWidget *box)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        return memo->viewport();
    if (auto *list = qobject_cast<QComboBox *>(box))
        return list->lineEdit();
    return box;
}

// Left of the first character.
QPoint startOfText()
{
    return {2, 8};
}

QString textOf(const QWidget *box)
{
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(box))
        return memo->toPlainText();
    if (auto *list = qobject_cast<const QComboBox *>(box))
        return list->currentText();
    return qobject_cast<const QLineEdit *>(box)->text();
}

// The context menu of `box` as it opened, asked for by the right mouse button or by the menu key,
// which asks the box with the focus, a list itself rather than its text box.
QMenu *openMenu(QWidget *box, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
{
    box->setFocus(); // a memo shows its menu only with the focus
    QWidget *target = reason == QContextMenuEvent::Mouse ? mouseTarget(box) : box;
    QContextMenuEvent request(reason, startOfText(), target->mapToGlobal(startOfText()));
    QCoreApplication::sendEvent(target, &request);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Its items as a learner sees them: texts with shown keys, whether each can be chosen.
QStringList itemsOf(const QMenu &menu)
{
    QStringList items;
    for (const QAction *action : menu.actions())
        items << (action->isSeparator()
                      ? QStringLiteral("----")
                      : action->text() +
                            (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
    return items;
}

// Whether this program holds `text` on `mode` now. X turns down a holder whose time is behind the
// selection's last change (an xclip gone since), and Qt keeps the time of the last event it read:
// a change of `window`'s title brings it a later one for the caller's next try.
bool holdItself(QWidget &window, const QString &text, QClipboard::Mode mode)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, mode);
    if (clipboard->text(mode) == text)
        return true;
    window.setWindowTitle(window.windowTitle() == QLatin1String("a") ? QStringLiteral("b")
                                                                     : QStringLiteral("a"));
    return false;
}

// The menu Qt makes for `box`, asked directly.
QMenu *standardMenu(QWidget *box)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        return memo->createStandardContextMenu(startOfText());
    return qobject_cast<QLineEdit *>(mouseTarget(box))->createStandardContextMenu();
}

// Paste, found by its text: Qt 6.4 names the actions of a memo's menu, not a one-line box's.
QAction *pasteItem(const QMenu &menu)
{
    for (QAction *action : menu.actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLatin1String("&Paste"))
            return action;
    return nullptr;
}

// What a box holding "12", its caret at the end, holds once `way` has pasted `text`: the middle
// button pastes where it is let go, here before the box's text.
QString afterPasting(Way way, const QString &text)
{
    return way == Way::MiddleButton ? text + QStringLiteral("12") : QStringLiteral("12") + text;
}

void pasteBy(Way way, QWidget *box)
{
    switch (way) {
    case Way::Keys:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::Menu:
    case Way::MenuKey:
        if (QMenu *menu = openMenu(box, way == Way::Menu ? QContextMenuEvent::Mouse
                                                         : QContextMenuEvent::Keyboard)) {
            // A disabled item does nothing when triggered, as when clicked.
            if (QAction *paste = pasteItem(*menu))
                paste->trigger();
            menu->close();
        }
        break;
    case Way::MiddleButton:
        QTest::mouseClick(mouseTarget(box), Qt::MiddleButton, {}, startOfText());
        break;
    }
}

// A table of one row a way.
void addWayRows()
{
    QTest::addColumn<Way>("way");
    for (const auto &[way, name] : ways)
        QTest::newRow(name) << way;
}

// How long this program waits for a paste before it gives it up.
constexpr qint64 patienceMilliseconds = 1000;

// How long a paste may hold the window: our patience of 1 s, with room for a loaded two-core
// machine, and still short of Qt's own clipboard, which waits 5 s for each answer of a stopped
// holder.
constexpr qint64 boundWithRoomMilliseconds = 4000;
// When a stopped holder answers in holderTooLateLeavesTheBoxAsItWas: well after our patience,
// however late a loaded machine starts the paste, and within Qt's own 5 s.
constexpr int lateAnswerSeconds = 4;

} // namespace

class BoundedPasteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pastesWhatAnotherProgramOffers_data();
    void pastesWhatAnotherProgramOffers();
    void stoppedHolderLeavesTheBoxAsItWas_data();
    void stoppedHolderLeavesTheBoxAsItWas();
    void holderTooLateLeavesTheBoxAsItWas();
    void menuIsQtsOwn_data();
    void menuIsQtsOwn();
    void pastesWhatThisProgramHolds_data();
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
    controls::boundPastes();
    m_list->setEditable(true);
    m_answer->setGeometry(10, 10, 200, 24);
    m_memo->setGeometry(10, 40, 200, 60);
    m_list->setGeometry(10, 110, 200, 24);
    m_window.resize(220, 150);
    m_window.show();
    m_window.activateWindow(); // the memo takes the focus for its menu
    QVERIFY(testing_support::waitForWindowActive(&m_window));
}

void BoundedPasteTest::init()
{
    m_answer->setText(QStringLiteral("12"));
    m_memo->setPlainText(QStringLiteral("12"));
    m_memo->moveCursor(QTextCursor::End);
    m_list->setEditText(QStringLiteral("12"));
}

void BoundedPasteTest::cleanup()
{
    QVERIFY(!QApplication::activePopupWidget());
}

void BoundedPasteTest::pastesWhatAnotherProgramOffers_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QByteArray>("offered");
    QTest::addColumn<QString>("pasted");
    for (const auto &[way, name] : ways) {
        QTest::addRow("%s, digits", name) << way << QByteArray("4000") << QStringLiteral("4000");
        QTest::addRow("%s, Cyrillic as UTF-8", name)
            << way << QByteArray("Ампер") << QStringLiteral("Ампер");
        // Larger than one request to the X server: it comes in parts.
        QTest::addRow("%s, longer than a box holds", name)
            << way << QByteArray(5 << 20, '7')
            << QString(controls::Memo::maxLength - 2, QLatin1Char('7'));
    }
}

void BoundedPasteTest::pastesWhatAnotherProgramOffers()
{
    QFETCH(Way, way);
    QFETCH(QByteArray, offered);
    QFETCH(QString, pasted);
    const OtherHolder holder(offered, selectionOf(way));
    WAIT_VERIFY(holder.holds());
    for (QWidget *box : {static_cast<QWidget *>(m_answer), static_cast<QWidget *>(m_memo),
                         static_cast<QWidget *>(m_list)}) {
        // Where even xclip needs half our patience to read the text back, the machine is too
        // busy for the paste to be sure of arriving in time: then the paste is given up whole,
        // the box left as it was, or arrives whole.
        const bool machineKeepsUp = holder.readBackMilliseconds() < patienceMilliseconds / 2;
        pasteBy(way, box);
        if (machineKeepsUp || textOf(box) != QLatin1String("12"))
            QCOMPARE(textOf(box), afterPasting(way, pasted));
    }
}

void BoundedPasteTest::stoppedHolderLeavesTheBoxAsItWas_data()
{
    addWayRows();
}

void BoundedPasteTest::stoppedHolderLeavesTheBoxAsItWas()
{
    QFETCH(Way, way);
    OtherHolder holder("4000", selectionOf(way));
    WAIT_VERIFY(holder.holds());
    holder.stop();
    for (QWidget *box : {static_cast<QWidget *>(m_answer), static_cast<QWidget *>(m_memo),
                         static_cast<QWidget *>(m_list)}) {
        QElapsedTimer held;
        held.start();
        pasteBy(way, box);
        QVERIFY2(held.elapsed() < boundWithRoomMilliseconds,
                 qPrintable(QStringLiteral("held the window %1 ms").arg(held.elapsed())));
        QCOMPARE(textOf(box), QStringLiteral("12"));
    }
    // The boxes take the next key as usual.
    m_answer->end(false);
    QTest::keyClick(m_answer, Qt::Key_3);
    QCOMPARE(m_answer->text(), QStringLiteral("123"));
}

void BoundedPasteTest::holderTooLateLeavesTheBoxAsItWas()
{
    // Qt's own clipboard waits 5 s for an answer and would paste this late one.
    OtherHolder holder("4000");
    WAIT_VERIFY(holder.holds());
    holder.stop();
    holder.resumeAfter(lateAnswerSeconds);
    pasteBy(Way::Keys, m_answer);
    QCOMPARE(m_answer->text(), QStringLiteral("12"));
    // Once the holder answers again, the late answer to the paste given up is no answer to the
    // next one, which pastes what it holds. The holder answers in turn: the late answer has been
    // sent to this program before the one to the check below.
    WAIT_VERIFY(holder.holds());
    m_answer->setText(QStringLiteral("12"));
    pasteBy(Way::Keys, m_answer);
    QCOMPARE(m_answer->text(), QStringLiteral("124000"));
}

void BoundedPasteTest::menuIsQtsOwn_data()
{
    QTest::addColumn<QWidget *>("box");
    QTest::addColumn<bool>("edited");
    const std::pair<QWidget *, const char *> boxes[] = {
        {m_answer, "answer box"}, {m_memo, "memo"}, {m_list, "list"}};
    for (const auto &[box, name] : boxes) {
        QTest::addRow("%s as set", name) << box << false;
        // Undo, Cut, Copy and Delete enabled, Select All not.
        QTest::addRow("%s typed into, all selected", name) << box << true;
    }
}

void BoundedPasteTest::menuIsQtsOwn()
{
    // The menu opened while another program holds the clipboard is the one Qt makes, asked
    // directly, reading the clipboard of that holder, which answers at once.
    QFETCH(QWidget *, box);
    QFETCH(bool, edited);
    if (edited) {
        QTest::keyClick(box, Qt::Key_3);
        if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
            memo->selectAll();
        else
            qobject_cast<QLineEdit *>(mouseTarget(box))->selectAll();
    }
    const OtherHolder holder("4000");
    WAIT_VERIFY(holder.holds());
    QMenu *menu = openMenu(box);
    QVERIFY(menu);
    const QStringList ours = itemsOf(*menu);
    menu->close();
    const std::unique_ptr<QMenu> qts(standardMenu(box));
    QCOMPARE(ours, itemsOf(*qts));
}

void BoundedPasteTest::pastesWhatThisProgramHolds_data()
{
    addWayRows();
}

void BoundedPasteTest::pastesWhatThisProgramHolds()
{
    // The program answers for its own clipboard from its event loop, which a paste holds.
    QFETCH(Way, way);
    WAIT_VERIFY(
        holdItself(m_window, QStringLiteral("659"),
                   way == Way::MiddleButton ? QClipboard::Selection : QClipboard::Clipboard));
    pasteBy(way, m_answer);
    QCOMPARE(m_answer->text(), afterPasting(way, QStringLiteral("659")));
}

QTEST_MAIN(BoundedPasteTest)
#include "tst_bounded_paste.moc"
