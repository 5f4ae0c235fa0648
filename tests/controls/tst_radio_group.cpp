// RadioGroup's layout and checked item, and RadioButton's grouping and unchecking.
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "forms/design_fonts.h"
#include "tests/support/plain_look.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

// Drives RadioGroup and RadioButton as a user and as calling code would, with simulated clicks,
// Tab keys and setters, and reads back geometry, checked states, signals and pixels. Each test
// builds its own widgets and waits for the window to be exposed, or active where keyboard focus
// matters, before it acts on them. The layout test measures the rows against each other and the
// frame, not against fixed coordinates. Two tests grab the window to see what the group paints and
// what it leaves in the window's colour. The data functions supply the rows for the test of the
// same name.
class RadioGroupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void itemsSpreadInOneColumn_data();
    void itemsSpreadInOneColumn();
    void itemIndexFollowsClicks();
    void groupsOnOneParentAreIndependent();
    void tabReachesEveryGroup();
    void uncheckingFromCode_data();
    void uncheckingFromCode();
    void showsWindowBackgroundInsideFrame_data();
    void showsWindowBackgroundInsideFrame();
    void coversControlCreatedBeforeIt();
};

void RadioGroupTest::initTestCase()
{
    // Runs once before the other tests, so the look is in place before any of them creates a
    // widget.
    testing_support::setUpPlainLook(*qApp);
}

void RadioGroupTest::itemsSpreadInOneColumn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("question 2") << QSize(313, 105)
                                << QStringList{QStringLiteral("Увеличилась в 9 раз"),
                                               QStringLiteral("Уменьшилась в 9 раз"),
                                               QStringLiteral("Увеличилась в 3 раза"),
                                               QStringLiteral("Уменьшилась в 3 раза")};
    QTest::newRow("question 3") << QSize(145, 145)
                                << QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                               QStringLiteral("3"), QStringLiteral("4")};
    QTest::newRow("two items") << QSize(200, 80)
                               << QStringList{QStringLiteral("Да"), QStringLiteral("Нет")};
    // A height that need not divide evenly among three rows: the rows must still be equally high
    // and equally spaced, with the remainder left below the last one.
    QTest::newRow("three items, uneven division")
        << QSize(200, 100)
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
}

void RadioGroupTest::itemsSpreadInOneColumn()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, items);

    // In the order the windows are built: geometry, items, then the designed font.
    controls::RadioGroup group;
    group.resize(size);
    group.setItems(items);
    QFont font = forms::designFont(13, &group);
    font.setBold(true);
    // The font comes after the items, so the group has to lay its rows out again for the new title
    // height; rows placed for the old font could fail the checks below.
    group.setFont(font);
    group.show();
    QVERIFY(testing_support::waitForWindowExposed(&group));

    QCOMPARE(group.items(), items);
    const int titleLine = group.fontMetrics().height();
    const QRect inside = group.rect().adjusted(2, 2, -2, -2); // within the frame
    const QRect first = group.button(0)->geometry();
    QVERIFY2(first.top() >= titleLine, qPrintable(QString::number(first.top())));
    // The distance between the first two rows is taken as the step, and the loop requires row i at
    // exactly first.y() + i * step. With a single item there is no button(1) to measure, so the
    // row height stands in.
    const int step = items.size() > 1 ? group.button(1)->y() - first.y() : first.height();
    for (int i = 0; i < items.size(); ++i) {
        const QRect item = group.button(i)->geometry();
        QVERIFY2(inside.contains(item), qPrintable(QString::number(i)));
        QCOMPARE(item.x(), first.x());
        QCOMPARE(item.width(), first.width());
        QCOMPARE(item.height(), first.height());
        QCOMPARE(item.y(), first.y() + i * step);
        // The whole text fits its row.
        QVERIFY(item.height() >= group.button(i)->sizeHint().height());
    }
    // Spread over the box's height, not bunched at its top.
    const int lastBottom = group.button(static_cast<int>(items.size()) - 1)->geometry().bottom();
    // Less than one step may remain under the last row. In a group 100 high whose last row ends at
    // 90, 99 - 90 = 9 pixel rows remain, which passes for any step above 9.
    QVERIFY2(group.height() - 1 - lastBottom < step, qPrintable(QString::number(lastBottom)));
    // An index one past the last item yields a null pointer, so callers can probe the range.
    QCOMPARE(group.button(static_cast<int>(items.size())), nullptr);
}

// The spy is attached after the items are set, so it records only the changes made by the clicks
// and setters that follow.
void RadioGroupTest::itemIndexFollowsClicks()
{
    controls::RadioGroup group;
    group.resize(145, 145);
    group.setItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    group.show();
    QVERIFY(testing_support::waitForWindowExposed(&group));
    QSignalSpy changes(&group, &controls::RadioGroup::itemIndexChanged);

    QCOMPARE(group.itemIndex(), -1);
    // A click anywhere on an item's row chooses it, not only on its circle and text.
    QTest::mouseClick(group.button(2), Qt::LeftButton);
    // mouseClick() without a position hits the middle of the button, which for a one-character
    // item lies well to the right of its text.
    QCOMPARE(group.itemIndex(), 2);
    QTest::mouseClick(group.button(0), Qt::LeftButton, {},
                      QPoint(5, group.button(0)->height() / 2));
    QCOMPARE(group.itemIndex(), 0);
    QVERIFY(!group.button(2)->isChecked());

    // Clearing the choice needs more than setChecked(false), because Qt ignores that call on the
    // checked button of an exclusive group.
    group.setItemIndex(-1);
    QCOMPARE(group.itemIndex(), -1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!group.button(i)->isChecked());

    group.setItemIndex(1);
    QCOMPARE(group.itemIndex(), 1);
    // One signal for each change: going from item 2 to item 0 reports 0 alone, with no -1 in
    // between for the button that was unchecked.
    QCOMPARE(changes.size(), 4);
    const QList<int> reported{changes.at(0).at(0).toInt(), changes.at(1).at(0).toInt(),
                              changes.at(2).at(0).toInt(), changes.at(3).at(0).toInt()};
    QCOMPARE(reported, (QList<int>{2, 0, -1, 1}));
}

// Qt makes auto-exclusive buttons with the same parent one group. Here two RadioGroups and two
// free buttons share a window, and a click in one set must leave the other two as they were.
void RadioGroupTest::groupsOnOneParentAreIndependent()
{
    QWidget window;
    controls::RadioGroup first(&window);
    first.setGeometry(0, 0, 150, 100);
    first.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    controls::RadioGroup second(&window);
    second.setGeometry(0, 110, 150, 80);
    second.setItems({QStringLiteral("Да"), QStringLiteral("Нет")});
    controls::RadioButton yes(QStringLiteral("Да"), &window);
    yes.setGeometry(200, 0, 100, 20);
    controls::RadioButton no(QStringLiteral("Нет"), &window);
    no.setGeometry(200, 30, 100, 20);
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));

    QTest::mouseClick(first.button(1), Qt::LeftButton);
    QTest::mouseClick(second.button(0), Qt::LeftButton);
    QTest::mouseClick(&yes, Qt::LeftButton);
    QCOMPARE(first.itemIndex(), 1);
    QCOMPARE(second.itemIndex(), 0);
    QVERIFY(yes.isChecked());

    // Free buttons on one parent are one group among themselves.
    QTest::mouseClick(&no, Qt::LeftButton);
    QVERIFY(!yes.isChecked());
    QVERIFY(no.isChecked());
    // Changes the second group only: the first keeps item 1 and the free buttons keep their
    // choice.
    QTest::mouseClick(second.button(1), Qt::LeftButton);
    QCOMPARE(first.itemIndex(), 1);
    QCOMPARE(second.itemIndex(), 1);
    QVERIFY(no.isChecked());
}

void RadioGroupTest::tabReachesEveryGroup()
{
    // Tab stops at one button of each group: its checked, or last focused, button.
    QWidget window;
    controls::RadioGroup group(&window);
    group.setGeometry(0, 0, 150, 100);
    group.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    controls::RadioButton yes(QStringLiteral("Да"), &window);
    yes.setGeometry(200, 0, 100, 20);
    controls::RadioButton no(QStringLiteral("Нет"), &window);
    no.setGeometry(200, 30, 100, 20);
    window.show();
    // QApplication::focusWidget() is null while no window of the program is active, so being
    // exposed is not enough for this test.
    window.activateWindow();
    QVERIFY(testing_support::waitForWindowActive(&window));

    QTest::mouseClick(group.button(1), Qt::LeftButton);
    QTest::mouseClick(&yes, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), &yes);
    // Tab from the free pair skips the unchecked button beside it and wraps round to the group,
    // landing on its checked button 1 and not on button 0. The next Tab skips button 2 and returns
    // to the free pair.
    QTest::keyClick(&yes, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), group.button(1));
    QTest::keyClick(group.button(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &yes);
}

namespace {
// A way of setting a button's checked state from code.
using SetChecked = void (*)(controls::RadioButton &, bool);
} // namespace
// QTest keeps column values in its data table by metatype, so the pointer type must be declared as
// one. The macro specialises a Qt template and has to stand at global scope, hence the namespace
// closed just above.
Q_DECLARE_METATYPE(SetChecked)

void RadioGroupTest::uncheckingFromCode_data()
{
    QTest::addColumn<SetChecked>("setChecked");
    // setChecked() is not virtual in QAbstractButton, so a call through the base class bypasses
    // any function of that name in RadioButton. Unchecking has to work even then.
    QTest::newRow("through QAbstractButton")
        << SetChecked([](controls::RadioButton &button, bool checked) {
               static_cast<QAbstractButton &>(button).setChecked(checked);
           });
    // Sets the state by property name through the meta-object, with no direct call to a setter.
    QTest::newRow("as a property") << SetChecked([](controls::RadioButton &button, bool checked) {
        button.setProperty("checked", checked);
    });
}

void RadioGroupTest::uncheckingFromCode()
{
    QFETCH(SetChecked, setChecked);
    QWidget window;
    controls::RadioButton yes(QStringLiteral("Да"), &window);
    yes.setGeometry(0, 0, 100, 20);
    controls::RadioButton no(QStringLiteral("Нет"), &window);
    no.setGeometry(0, 30, 100, 20);
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));

    // Checking the second button must uncheck the first, which shows that the pair is exclusive
    // before the test tries to empty it.
    setChecked(yes, true);
    setChecked(no, true);
    QVERIFY(!yes.isChecked());
    // Qt by itself refuses to uncheck the checked button of an exclusive set. Here it has to work,
    // and the other button must not become checked in its place.
    setChecked(no, false);
    QVERIFY(!yes.isChecked());
    QVERIFY(!no.isChecked());

    // The buttons are still one group afterwards, and a click on the checked one keeps it.
    QTest::mouseClick(&yes, Qt::LeftButton);
    QTest::mouseClick(&no, Qt::LeftButton);
    // The second click on the same button must not toggle it off: only code can leave the pair
    // without a choice, as the next call does again.
    QTest::mouseClick(&no, Qt::LeftButton);
    QVERIFY(!yes.isChecked());
    QVERIFY(no.isChecked());
    setChecked(no, false);
    QVERIFY(!no.isChecked());
}

// With two backgrounds, a group that filled itself with one fixed colour would fail at least one
// row.
void RadioGroupTest::showsWindowBackgroundInsideFrame_data()
{
    QTest::addColumn<QColor>("background");
    QTest::newRow("white window") << QColor(Qt::white);
    QTest::newRow("olive window") << QColor(128, 128, 0);
}

void RadioGroupTest::showsWindowBackgroundInsideFrame()
{
    QFETCH(QColor, background);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    window.setPalette(palette);
    window.resize(200, 140);
    controls::RadioGroup group(&window);
    group.setGeometry(10, 10, 145, 105);
    group.setItems({QStringLiteral("1"), QStringLiteral("2")});
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));

    const QImage shown = window.grab().toImage();
    // The group covers x 10 to 154 and y 10 to 114, since QRect::right() and bottom() are the last
    // pixels inside. The middle row is y = 62.
    const QRect box = group.geometry();
    const int middle = box.center().y();
    // The frame is drawn on both sides; between it and the items lies the window's colour, and
    // so it does below the last item and right of the items' text.
    QVERIFY(shown.pixelColor(box.left(), middle) != background);
    QVERIFY(shown.pixelColor(box.right() - 1, middle) != background);
    int tinted = 0;
    for (const QPoint &inside :
         {QPoint(box.left() + 3, middle), QPoint(box.right() - 3, middle),
          QPoint(box.center().x(), box.bottom() - 3), QPoint(box.right() - 20, box.top() + 30)}) {
        // Adds 1 for each point that differs from the background. The four points are (13, 62),
        // (151, 62), (82, 111) and (134, 40).
        tinted += shown.pixelColor(inside) != background;
    }
    QCOMPARE(tinted, 0);
}

// As question 3's group lies over the bottom of its question's memo: nothing of a control created
// earlier and lying under the group shows through it, in its title line or inside its frame.
void RadioGroupTest::coversControlCreatedBeforeIt()
{
    const QColor under(255, 0, 255); // drawn by nothing of the group
    QWidget window;
    window.resize(200, 200);
    QWidget earlier(&window);
    QPalette palette = earlier.palette();
    palette.setColor(QPalette::Window, under);
    earlier.setPalette(palette);
    // Needed for the strip to paint its magenta at all; otherwise the count below would be zero
    // whatever the group did.
    earlier.setAutoFillBackground(true);
    earlier.setGeometry(0, 0, 200, 40);
    // Created after the strip, so it is stacked above it.
    controls::RadioGroup group(&window);
    group.setGeometry(30, 20, 145, 145);
    group.setItems({QStringLiteral("1"), QStringLiteral("2")});
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));

    const QImage shown = window.grab().toImage();
    // The two rectangles share x 30 to 174 and y 20 to 39, which is 145 x 20 = 2900 pixels. Each
    // is compared, so a single magenta pixel fails the test.
    const QRect overlap = group.geometry() & earlier.geometry();
    int showingThrough = 0;
    for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
        for (int x = overlap.left(); x <= overlap.right(); ++x)
            showingThrough += shown.pixelColor(x, y) == under;
    }
    QCOMPARE(showingThrough, 0);
    // Beside the group the earlier control is still seen.
    QCOMPARE(shown.pixelColor(10, 30), under);
}

// Supplies a main() that creates the QApplication, which must exist before any widget and which
// initTestCase() reaches through qApp.
QTEST_MAIN(RadioGroupTest)
#include "tst_radio_group.moc"
