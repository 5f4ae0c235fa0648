// The program as a whole: how it ends, what the desktop calls it, the frames of its windows and
// the two test windows working side by side.
#include "app/menu.h"
#include "app/taskbar_title.h"
#include "automation/window_controls.h"
#include "desktop/linux/display_choice.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"
#include "tests/support/input.h"
#include "tests/support/wait.h"
#include "tests/windows/windows_test_case.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace windows_testing;

namespace {

// How the learner leaves the menu.
enum class Leaving { ExitButton, WindowManagerClose };

} // namespace

// Lets the enum be used as a test column; the macro has to stand at global scope.
Q_DECLARE_METATYPE(Leaving)

class ProgramTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void leavingTheMenuEndsTheEventLoop_data();
    void leavingTheMenuEndsTheEventLoop();
    void taskbarTitle_data();
    void taskbarTitle();
    void frame_data();
    void frame();
    void windowManagerCannotResize_data();
    void windowManagerCannotResize();
    void platformOnCommandLine_data();
    void platformOnCommandLine();
    void tabOrder_data();
    void tabOrder();
    void backToMenuActivatesTheWindowBefore();
    void testWindowsKeepSeparateScores();
};

void ProgramTest::leavingTheMenuEndsTheEventLoop_data()
{
    QTest::addColumn<Leaving>("leaving");
    QTest::newRow("Выход") << Leaving::ExitButton;
    QTest::newRow("window manager close") << Leaving::WindowManagerClose;
}

// Runs the real event loop, leaves the menu from inside it and expects exec() to return 0. A guard
// timer ends the loop if leaving did not, so a failure cannot hang the test.
void ProgramTest::leavingTheMenuEndsTheEventLoop()
{
    QFETCH(Leaving, leaving);
    const Program &program = this->program();
    // With both test windows open, the loop cannot end merely because the last window closed;
    // leaving the menu has to end it.
    program.open(Window::PartA);
    program.open(Window::PartB);
    Tforma &menu = program.menu();

    // The zero timer fires once exec() is running. Leaving before that would come too early, as
    // there would be no loop to end yet.
    QTimer::singleShot(0, &menu, [&menu, leaving] {
        if (leaving == Leaving::ExitButton)
            click(automation::MenuControls(menu).quit);
        else
            menu.windowHandle()->close();
    });
    // Set by the guard alone, so a loop that had to be stopped is reported as such and not just as
    // a wrong exit code.
    bool stillRunning = false;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&stillRunning] {
        stillRunning = true;
        QCoreApplication::exit(1);
    });
    guard.start(testing_support::waitBoundMilliseconds());

    const int exitCode = QApplication::exec();
    QVERIFY2(!stillRunning, "the event loop still runs after the longest wait");
    QCOMPARE(exitCode, 0);
    // The program ends by leaving its loop; the close request itself is refused.
    QVERIFY(menu.isVisible());
}

void ProgramTest::taskbarTitle_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed binary")
        << QStringLiteral("/usr/bin/fiztest") << QStringLiteral("fiztest");
    // The cut is at the first full stop, not the last: My.Program.exe gives My, not My.Program.
    QTest::newRow("cut at the first full stop")
        << QStringLiteral("/x/My.Program.exe") << QStringLiteral("My");
    QTest::newRow("all but the first letter lowered")
        << QStringLiteral("/x/ABC") << QStringLiteral("Abc");
}

void ProgramTest::taskbarTitle()
{
    QFETCH(QString, executable);
    QFETCH(QString, title);
    // The :: reaches the program's function; without it the name would mean this test slot.
    QCOMPARE(::taskbarTitle(executable), title);
}

// clientSize is the window without its frame, whereas position is the top left corner of the frame
// itself.
void ProgramTest::frame_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("menu") << Window::Menu << QStringLiteral("Физика.Тест.") << QSize(712, 515)
                          << QPoint(195, 119);
    // Part A's caption ends in a Cyrillic letter, part B's in a Latin one.
    QTest::newRow("part A") << Window::PartA << QStringLiteral("Часть \u0410") << QSize(732, 822)
                            << QPoint(185, 107);
    QTest::newRow("part B") << Window::PartB << QStringLiteral("Часть B") << QSize(710, 451)
                            << QPoint(194, 121);
}

void ProgramTest::frame()
{
    QFETCH(Window, window);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(QPoint, position);
    const Program &program = this->program();
    // Both test windows are opened for every row, so each frame is checked with the other windows
    // present.
    program.open(Window::PartA);
    program.open(Window::PartB);
    QWidget &shown = program.window(window);
    QVERIFY(testing_support::waitForWindowExposed(&shown));

    QCOMPARE(shown.windowTitle(), caption);
    QCOMPARE(shown.size(), clientSize);
    // Equal minimum and maximum sizes fix the window at its designed size.
    QCOMPARE(shown.minimumSize(), clientSize);
    QCOMPARE(shown.maximumSize(), clientSize);
    QCOMPARE(shown.frameGeometry().topLeft(), position);
    const Qt::WindowFlags titleBarButtons =
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    // Masks out the other flags: none of the three title bar buttons may be asked for.
    QCOMPARE(shown.windowFlags() & titleBarButtons, Qt::WindowFlags());
    QVERIFY(!shown.windowIcon().isNull());
    // Equal cache keys mean that the window uses the application's own icon, not just some icon
    // that is not null.
    QCOMPARE(shown.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

void ProgramTest::windowManagerCannotResize_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("menu maximised") << Window::Menu << Qt::WindowMaximized;
    QTest::newRow("part A maximised") << Window::PartA << Qt::WindowMaximized;
    QTest::newRow("part B full screen") << Window::PartB << Qt::WindowFullScreen;
}

// What a window manager's maximise or full screen reaches the window as: its new state.
void ProgramTest::windowManagerCannotResize()
{
    QFETCH(Window, window);
    QFETCH(Qt::WindowState, state);
    const Program &program = this->program();
    // The menu is on screen from the start; the test windows have to be opened first.
    if (window != Window::Menu)
        program.open(window);
    QWidget &shown = program.window(window);
    QVERIFY(testing_support::waitForWindowExposed(&shown));
    // Taken once the window is exposed and before its state changes, as the geometry it must come
    // back to.
    const QRect designed = shown.geometry();

    shown.windowHandle()->setWindowState(state);
    WAIT_COMPARE(shown.windowState(), Qt::WindowNoState);
    // Gives late window events time to arrive, so that the checks below see a state that has
    // settled and not a brief return to normal.
    QTest::qWait(50);
    // The widget and its native window keep separate states, and both must be back to normal.
    QCOMPARE(shown.windowHandle()->windowState(), Qt::WindowNoState);
    QCOMPARE(shown.geometry(), designed);
}

void ProgramTest::platformOnCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("chosen");
    // Splits at single blanks, so each word becomes one argument.
    const auto words = [](const char *text) { return QString::fromLatin1(text).split(u' '); };
    QTest::newRow("none") << QStringList() << false;
    QTest::newRow("-platform xcb") << words("-platform xcb") << true;
    QTest::newRow("--platform wayland") << words("--platform wayland") << true;
    QTest::newRow("after another option") << words("-style fusion -platform offscreen") << true;
    // Qt ignores the option without a value, and so does the program.
    QTest::newRow("-platform last") << words("-platform") << false;
    // Here platform has no dash and is merely the value of -style, so it chooses nothing.
    QTest::newRow("a value, not the option") << words("-style platform") << false;
}

void ProgramTest::platformOnCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, chosen);
    // The first argument is the program's name, as in a real argv; the rows leave it out.
    arguments.prepend(QStringLiteral("fiztest"));
    // Owns the bytes that argv points into, so it is filled before the pointers are taken and must
    // outlive the call.
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.push_back(argument.toUtf8());
    std::vector<const char *> argv;
    for (const QByteArray &argument : bytes)
        argv.push_back(argument.constData());
    // The :: picks the program's function over this slot of the same name.
    QCOMPARE(::platformOnCommandLine(static_cast<int>(argv.size()), argv.data()), chosen);
}

void ProgramTest::tabOrder_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("stops");
    // Hidden score boxes are no stops. Radio buttons sharing a parent make one stop, the first
    // of them Tab reaches (the arrow keys move between them); a group's buttons go by its name.
    const auto stops = [](const char *names) {
        return QString::fromLatin1(names).split(QLatin1Char(' '));
    };
    QTest::newRow("menu") << Window::Menu << stops("Memo1 Memo2 Button1 Memo3 Button2 Button3");
    QTest::newRow("part A") << Window::PartA
                            << stops("Memo1 RadioGroup1 Memo2 RadioGroup2 Memo3 RadioGroup3 "
                                     "ComboBox1 Memo4 ComboBox2 ComboBox3 Memo5 Memo6 "
                                     "CheckBox1 CheckBox2 CheckBox3 CheckBox4 Memo7 CheckBox5 "
                                     "CheckBox6 Memo8 Edit1 Memo9 RadioButton1 "
                                     "ComboBox4 ComboBox5 ComboBox6 Button1 Button2 Button3");
    // The small b in button1 matters, as the names are compared with regard to case.
    QTest::newRow("part B") << Window::PartB
                            << stops("Memo1 Edit1 Memo2 Memo3 Edit2 RadioButton1 button1 Button2 "
                                     "Button3");
}

// Collects the name of the focused control after each Tab and compares two full rounds with the
// expected stops, which also shows that Tab wraps from the last stop to the first.
void ProgramTest::tabOrder()
{
    QFETCH(Window, window);
    QFETCH(QStringList, stops);
    const Program &program = this->program();
    if (window != Window::Menu)
        program.open(window);
    QWidget &form = program.window(window);
    QVERIFY(testing_support::waitForWindowActive(&form));

    // Two rounds: the first visit of a stop must not take the next round's stops away.
    const auto stopName = [](const QWidget *focus) {
        if (!focus)
            return QStringLiteral("(none)");
        const QWidget *parent = focus->parentWidget();
        return focus->objectName().isEmpty() && parent ? parent->objectName() : focus->objectName();
    };
    // The first stop is where the focus stands when the window becomes active, before any Tab.
    QStringList visited{stopName(QApplication::focusWidget())};
    // Starts at 1 because the first stop is already recorded: the menu's 6 stops need 11 Tabs for
    // 12 names.
    for (qsizetype i = 1; i < 2 * stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << stopName(QApplication::focusWidget());
    }
    QCOMPARE(visited, stops + stops);
}

// Leaving a test window goes back to the window that was active before it, which need not be the
// menu. Part B therefore leads to part A, and closing part A leads to the menu.
void ProgramTest::backToMenuActivatesTheWindowBefore()
{
    const Program &program = this->program();
    program.open(Window::PartA);
    // Waiting here settles the order of activation, part A before part B, on which the rest
    // depends.
    QVERIFY(testing_support::waitForWindowActive(&program.partA()));
    program.open(Window::PartB);
    QVERIFY(testing_support::waitForWindowActive(&program.partB()));

    click(automation::PartBControls(program.partB()).backToMenu);
    QVERIFY(testing_support::waitForWindowActive(&program.partA()));
    program.partA().windowHandle()->close();
    QVERIFY(testing_support::waitForWindowActive(&program.menu()));
}

// Scores both windows while they are open together, then restarts one, to show that neither count
// touches the other.
void ProgramTest::testWindowsKeepSeparateScores()
{
    const Program &program = this->program();
    program.open(Window::PartA);
    program.open(Window::PartB);
    const automation::PartAControls a(program.partA());
    const automation::PartBControls b(program.partB());

    // The tension is the one answer given in part A, so its result is 1 of 9, shown as 11.1.
    typeText(a.tension, QStringLiteral("4000"));
    click(a.check);
    typeText(b.heat, QStringLiteral("659"));
    typeText(b.voltage, QStringLiteral("380"));
    click(b.yes);
    click(b.check);

    // Read after both checks: a count shared by the windows would have reached 1 + 3 = 4.
    QCOMPARE(a.score.count->text(), QStringLiteral("1"));
    QCOMPARE(a.score.percent->text(), QStringLiteral("11.1"));
    QCOMPARE(b.score.count->text(), QStringLiteral("3"));
    QCOMPARE(b.score.percent->text(), QStringLiteral("100.0"));

    // Starting part B again and scoring it empty leaves part A's result as it was.
    click(b.startAgain);
    click(b.check);
    QCOMPARE(b.score.count->text(), QStringLiteral("0"));
    QCOMPARE(b.score.percent->text(), QStringLiteral("0.0"));
    QCOMPARE(a.score.count->text(), QStringLiteral("1"));
    QCOMPARE(a.score.percent->text(), QStringLiteral("11.1"));
    // Part A is also still in its done state, so restarting part B did not reset its button.
    QVERIFY(!a.check->isEnabled());
    // Scoring part B with empty boxes brought no message either.
    QCOMPARE(program.messages().shown(), QStringList{});
}

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
