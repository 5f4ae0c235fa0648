// The menu: the name prompt before anything shows, the greeting, the first state of the screen and
// opening the test windows.
#include "app/menu.h"
#include "automation/window_controls.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"
#include "tests/support/input.h"
#include "tests/support/wait.h"
#include "tests/windows/windows_test_case.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>

using namespace windows_testing;

// Fixes an answer to the name prompt, starts the program with it and reads back what the prompt
// recorded and what the menu shows. The prompt and greeting tests call start() themselves, because
// that answer is their input; the other two take a program from program(). The two _data functions
// fill the rows for the slot of the same name, and the slot fetches them by column name.
class MenuTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void namePromptComesBeforeAnyWindow();
    void greeting_data();
    void greeting();
    void greetingGrowsWithALongName();
    void firstScreen();
    void openingTwiceShowsTheSameWindow_data();
    void openingTwiceShowsTheSameWindow();
};

void MenuTest::namePromptComesBeforeAnyWindow()
{
    // The prompt's details are compared after start() has returned, from a record of what was seen
    // while the prompt was up.
    const PromptSeen &prompt = start(pressEnter()).prompt();
    QVERIFY(prompt.appeared);
    QCOMPARE(prompt.caption, QStringLiteral("Внимание"));
    QCOMPARE(prompt.question, QStringLiteral("Введите Ваше имя"));
    QCOMPARE(prompt.offeredName, QStringLiteral("Ульвир"));
    QCOMPARE(prompt.otherVisibleWindows, QWidgetList{});
}

void MenuTest::greeting_data()
{
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<QString>("greeting");
    QTest::newRow("OK with a typed name")
        << typeName(QStringLiteral("Маша")) << QStringLiteral("Привет Маша.");
    // OK with an empty box counts as an answer: the greeting keeps its blank and full stop around
    // no name. Cancel and Esc below fall back to the offered name instead.
    QTest::newRow("OK with the name deleted") << typeName(QString()) << QStringLiteral("Привет .");
    QTest::newRow("Enter keeps the offered name")
        << pressEnter() << QStringLiteral("Привет Ульвир.");
    QTest::newRow("Cancel") << clickCancel() << QStringLiteral("Привет Ульвир.");
    QTest::newRow("Esc") << pressEscape() << QStringLiteral("Привет Ульвир.");
}

void MenuTest::greeting()
{
    QFETCH(PromptAnswer, answer);
    QFETCH(QString, greeting);
    const Program &program = start(answer);
    // Checked first, since a greeting proves nothing about the answer if no prompt took it.
    QVERIFY(program.prompt().appeared);
    QCOMPARE(automation::MenuControls(program.menu()).greeting->text(), greeting);
}

void MenuTest::greetingGrowsWithALongName()
{
    const QString name = QStringLiteral("Александра-Валентина Константинопольская-Преображенская");
    const auto *label = automation::MenuControls(start(typeName(name)).menu()).greeting;
    QCOMPARE(label->text(), QStringLiteral("Привет ") + name + QLatin1Char('.'));
    const QFontMetrics metrics(label->font());
    // Measured in the label's own font, so the test holds whatever font the machine supplies. A
    // label wider than its text passes; a narrower one would cut the name.
    QVERIFY2(label->width() >= metrics.horizontalAdvance(label->text()),
             qPrintable(QStringLiteral("the label is %1 px wide for a text of %2 px")
                            .arg(label->width())
                            .arg(metrics.horizontalAdvance(label->text()))));
    QVERIFY(label->height() >= metrics.height());
}

void MenuTest::firstScreen()
{
    // The this-> is needed: the new variable already hides the member function of the same name in
    // its own initialiser.
    const Program &program = this->program();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // can be compared only after this wait.
    QVERIFY(testing_support::waitForWindowActive(&program.menu()));
    auto *introduction = automation::MenuControls(program.menu()).introduction;
    QVERIFY(introduction->isVisible());
    QCOMPARE(QApplication::focusWidget(), introduction);
    QCOMPARE(visibleTopLevelWidgets(), QWidgetList{&program.menu()});
}

void MenuTest::openingTwiceShowsTheSameWindow_data()
{
    QTest::addColumn<Window>("testWindow");
    QTest::newRow("part A") << Window::PartA;
    QTest::newRow("part B") << Window::PartB;
}

void MenuTest::openingTwiceShowsTheSameWindow()
{
    QFETCH(Window, testWindow);
    const Program &program = this->program();
    QWidget &window = program.window(testWindow);
    // The cast gives both branches one type, QWidget *, so that a single comparison serves either
    // window.
    QCOMPARE(testWindow == Window::PartA ? static_cast<QWidget *>(Form1) : Forma2, &window);

    program.open(testWindow);
    QVERIFY(testing_support::waitForWindowActive(&window));
    auto *answerBox = control<QLineEdit>(window, "Edit1");
    // The text marks this window: a rebuilt or emptied one would no longer hold 123 at the end.
    typeText(answerBox, QStringLiteral("123"));

    // Activating the menu in between makes the next wait meaningful; otherwise the test window
    // would still be active from the first opening.
    program.menu().activateWindow();
    QVERIFY(testing_support::waitForWindowActive(&program.menu()));
    program.open(testWindow);
    QVERIFY(testing_support::waitForWindowActive(&window));

    QVERIFY(window.isVisible());
    QCOMPARE(answerBox->text(), QStringLiteral("123"));
    const QWidgetList windows = QApplication::topLevelWidgets();
    // topLevelWidgets() also lists hidden windows, so a second instance of the same class is
    // counted even if it is not on screen.
    const auto sameKind = std::count_if(windows.begin(), windows.end(), [&window](QWidget *other) {
        return other->metaObject() == window.metaObject();
    });
    QCOMPARE(sameKind, 1);
}

QTEST_MAIN(MenuTest)
#include "tst_menu.moc"
