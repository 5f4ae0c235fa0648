// The whole test taken with the keyboard alone: Tab through the controls in their order, Space to
// tick and choose, Space or either Enter key to press, arrow keys within a group of radio buttons,
// typing into boxes and lists; and every stop of the Tab order shows that it has the focus.
#include "app/menu.h"
#include "automation/window_controls.h"
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"
#include "tests/support/input.h"
#include "tests/support/right_answers.h"
#include "tests/support/wait.h"
#include "tests/windows/windows_test_case.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QtTest>

#include <vector>

using namespace windows_testing;

namespace {

// Presses Tab in the focused control until `target` has the focus. Fails when the focus comes
// round again without having reached it, which is what an unreachable control does.
[[nodiscard]] bool tabTo(QWidget *target)
{
    QWidget *first = QApplication::focusWidget();
    for (int presses = 0; presses < 100; ++presses) {
        QWidget *focus = QApplication::focusWidget();
        if (focus == target)
            return true;
        if (!focus || (presses > 0 && focus == first))
            return false;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return false;
}

void press(Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), key);
}

void typeIntoFocus(const QString &text)
{
    typeText(QApplication::focusWidget(), text);
}

// A control by its name, or an unnamed radio group item by its group and text.
QString describe(const QWidget &control)
{
    if (!control.objectName().isEmpty() || !control.parentWidget())
        return control.objectName();
    return control.parentWidget()->objectName() + QLatin1Char('/') +
           control.property("text").toString();
}

// A key that presses the focused push button.
struct PressKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

Q_DECLARE_METATYPE(PressKey)

class KeyboardTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void bothPartsTakenWithTheKeyboard_data();
    void bothPartsTakenWithTheKeyboard();
    void everyTabStopShowsTheFocus_data();
    void everyTabStopShowsTheFocus();
};

void KeyboardTest::bothPartsTakenWithTheKeyboard_data()
{
    QTest::addColumn<PressKey>("pressKey");
    QTest::newRow("buttons pressed with Space") << PressKey{Qt::Key_Space, Qt::NoModifier};
    QTest::newRow("buttons pressed with Enter") << PressKey{Qt::Key_Return, Qt::NoModifier};
    QTest::newRow("buttons pressed with keypad Enter")
        << PressKey{Qt::Key_Enter, Qt::KeypadModifier};
}

void KeyboardTest::bothPartsTakenWithTheKeyboard()
{
    QFETCH(PressKey, pressKey);
    const auto pressButton = [&pressKey] {
        QTest::keyClick(QApplication::focusWidget(), pressKey.key, pressKey.modifiers);
    };
    Program &p = start(pressEnter());
    QWidget &menu = p.menu();
    QWidget &partA = p.partA();
    QWidget &partB = p.partB();
    QVERIFY(testing_support::waitForWindowActive(&menu));

    // Part A, every answer right.
    QVERIFY(tabTo(control<QWidget>(menu, "Button1")));
    pressButton();
    QVERIFY(testing_support::waitForWindowActive(&partA));
    const automation::PartAControls a(partA);
    const right_answers::PartA &right = right_answers::partA;

    // Space chooses a group's first item; Down moves the choice on, to the right one.
    for (std::size_t i = 0; i < a.groups.size(); ++i) {
        QVERIFY(tabTo(a.groups[i]->button(0)));
        press(Qt::Key_Space);
        press(Qt::Key_Down, right.groupItems[i]);
    }
    for (std::size_t i = 0; i < a.instruments.size(); ++i) {
        QVERIFY(tabTo(a.instruments[i]));
        typeIntoFocus(a.instruments[i]->itemText(right.instrumentRows[i]));
    }
    std::vector<QCheckBox *> ticked;
    for (std::size_t i = 0; i < a.dielectrics.size(); ++i) {
        if (right.dielectrics[i])
            ticked.push_back(a.dielectrics[i]);
    }
    for (std::size_t i = 0; i < a.energyChanges.size(); ++i) {
        if (right.energyChanges[i])
            ticked.push_back(a.energyChanges[i]);
    }
    for (QCheckBox *box : ticked) {
        QVERIFY(tabTo(box));
        press(Qt::Key_Space);
    }
    QVERIFY(tabTo(a.tension));
    typeIntoFocus(QString::fromUtf16(right.tension));
    QVERIFY(tabTo(a.graphs[0]));
    press(Qt::Key_Space);
    press(Qt::Key_Right, right.graph); // on to the right graph
    // A portrait's name is completed from its first letter.
    for (std::size_t i = 0; i < a.portraits.size(); ++i) {
        QVERIFY(tabTo(a.portraits[i]));
        typeIntoFocus(a.portraits[i]->itemText(right.portraitRows[i]).left(1));
    }
    QVERIFY(tabTo(a.check));
    pressButton();
    QCOMPARE(control<QLineEdit>(partA, "Edit2")->text(), QStringLiteral("9"));
    QCOMPARE(control<QLineEdit>(partA, "Edit3")->text(), QStringLiteral("100.0"));

    // "В меню" brings the menu back to the keyboard.
    QVERIFY(tabTo(control<QWidget>(partA, "Button2")));
    pressButton();
    QVERIFY(partA.isHidden());
    QVERIFY(testing_support::waitForWindowActive(&menu));

    // Part B, every answer right.
    QVERIFY(tabTo(control<QWidget>(menu, "Button2")));
    pressButton();
    QVERIFY(testing_support::waitForWindowActive(&partB));
    QVERIFY(tabTo(control<QWidget>(partB, "Edit1")));
    typeIntoFocus(QString::fromUtf16(right_answers::partB.heat));
    QVERIFY(tabTo(control<QWidget>(partB, "Edit2")));
    typeIntoFocus(QString::fromUtf16(right_answers::partB.voltage));
    QVERIFY(
        tabTo(control<QWidget>(partB, right_answers::partB.yes ? "RadioButton1" : "RadioButton2")));
    press(Qt::Key_Space);
    QVERIFY(tabTo(control<QWidget>(partB, "button1")));
    pressButton();
    QCOMPARE(control<QLineEdit>(partB, "Edit3")->text(), QStringLiteral("3"));
    QCOMPARE(control<QLineEdit>(partB, "Edit4")->text(), QStringLiteral("100.0"));
    QVERIFY(tabTo(control<QWidget>(partB, "Button3")));
    pressButton();
    QVERIFY(partB.isHidden());
    QVERIFY(testing_support::waitForWindowActive(&menu));
}

void KeyboardTest::everyTabStopShowsTheFocus_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("menu") << Window::Menu;
    QTest::newRow("part A") << Window::PartA;
    QTest::newRow("part B") << Window::PartB;
}

// Each control is drawn once with the focus and once after Tab has taken it on: the two pictures
// must differ, by a caret, a focus frame or a highlight.
void KeyboardTest::everyTabStopShowsTheFocus()
{
    QFETCH(Window, window);
    // A caret that does not blink, so that every picture of a focused text box shows it.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const auto restore =
        qScopeGuard([flashTime] { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); });

    Program &p = program();
    if (window != Window::Menu)
        p.open(window);
    QWidget &shown = p.window(window);
    QVERIFY(testing_support::waitForWindowActive(&shown));

    QWidget *first = QApplication::focusWidget();
    QVERIFY(first && first->window() == &shown);
    QStringList unmarked;
    int stops = 0;
    QWidget *focus = first;
    do {
        const QImage focused = focus->grab().toImage();
        QTest::keyClick(focus, Qt::Key_Tab);
        if (focus->grab().toImage() != focused)
            ++stops;
        else
            unmarked << describe(*focus);
        focus = QApplication::focusWidget();
    } while (focus && focus != first && stops + unmarked.size() < 100);

    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral(", "))));
    QVERIFY(stops > 1);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
