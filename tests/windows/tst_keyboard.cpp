// The whole test taken with the keyboard alone: Tab through the controls in their order, Space to
// tick, choose and press, arrow keys within a group of radio buttons, typing into boxes and lists.
#include "app/menu.h"
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"
#include "tests/support/input.h"
#include "tests/windows/windows_test_case.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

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

} // namespace

class KeyboardTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void bothPartsTakenWithTheKeyboard();
};

void KeyboardTest::bothPartsTakenWithTheKeyboard()
{
    Program &p = start(pressEnter());
    QWidget &menu = p.menu();
    QWidget &partA = p.partA();
    QWidget &partB = p.partB();
    QVERIFY(QTest::qWaitForWindowActive(&menu));

    // Part A, every answer right.
    QVERIFY(tabTo(control<QWidget>(menu, "Button1")));
    press(Qt::Key_Space);
    QVERIFY(QTest::qWaitForWindowActive(&partA));
    const auto group = [&](const char *name) { return control<controls::RadioGroup>(partA, name); };

    QVERIFY(tabTo(group("RadioGroup1")->button(0)));
    press(Qt::Key_Space);
    QVERIFY(tabTo(group("RadioGroup2")->button(0)));
    press(Qt::Key_Space);
    press(Qt::Key_Down); // moves on to the second item and chooses it
    QVERIFY(tabTo(group("RadioGroup3")->button(0)));
    press(Qt::Key_Space);
    for (const auto &[list, item] :
         {std::pair{"ComboBox1", "3"}, {"ComboBox2", "2"}, {"ComboBox3", "1"}}) {
        QVERIFY(tabTo(control<QWidget>(partA, list)));
        typeIntoFocus(QString::fromLatin1(item));
    }
    for (const char *box : {"CheckBox1", "CheckBox3", "CheckBox5", "CheckBox6"}) {
        QVERIFY(tabTo(control<QWidget>(partA, box)));
        press(Qt::Key_Space);
    }
    QVERIFY(tabTo(control<QWidget>(partA, "Edit1")));
    typeIntoFocus(QStringLiteral("4000"));
    QVERIFY(tabTo(control<QWidget>(partA, "RadioButton1")));
    press(Qt::Key_Space);
    press(Qt::Key_Right, 3); // on to graph 4
    const std::pair<const char *, QString> portraits[] = {{"ComboBox4", QStringLiteral("Г")},
                                                          {"ComboBox5", QStringLiteral("О")},
                                                          {"ComboBox6", QStringLiteral("А")}};
    for (const auto &[list, start] : portraits) {
        QVERIFY(tabTo(control<QWidget>(partA, list)));
        typeIntoFocus(start);
    }
    QVERIFY(tabTo(control<QWidget>(partA, "Button1")));
    press(Qt::Key_Space);
    QCOMPARE(control<QLineEdit>(partA, "Edit2")->text(), QStringLiteral("9"));
    QCOMPARE(control<QLineEdit>(partA, "Edit3")->text(), QStringLiteral("100.0"));

    // "В меню" brings the menu back to the keyboard.
    QVERIFY(tabTo(control<QWidget>(partA, "Button2")));
    press(Qt::Key_Space);
    QVERIFY(partA.isHidden());
    QVERIFY(QTest::qWaitForWindowActive(&menu));

    // Part B, every answer right.
    QVERIFY(tabTo(control<QWidget>(menu, "Button2")));
    press(Qt::Key_Space);
    QVERIFY(QTest::qWaitForWindowActive(&partB));
    QVERIFY(tabTo(control<QWidget>(partB, "Edit1")));
    typeIntoFocus(QStringLiteral("659"));
    QVERIFY(tabTo(control<QWidget>(partB, "Edit2")));
    typeIntoFocus(QStringLiteral("380"));
    QVERIFY(tabTo(control<QWidget>(partB, "RadioButton1")));
    press(Qt::Key_Space);
    QVERIFY(tabTo(control<QWidget>(partB, "button1")));
    press(Qt::Key_Space);
    QCOMPARE(control<QLineEdit>(partB, "Edit3")->text(), QStringLiteral("3"));
    QCOMPARE(control<QLineEdit>(partB, "Edit4")->text(), QStringLiteral("100.0"));
    QVERIFY(tabTo(control<QWidget>(partB, "Button3")));
    press(Qt::Key_Space);
    QVERIFY(partB.isHidden());
    QVERIFY(QTest::qWaitForWindowActive(&menu));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
