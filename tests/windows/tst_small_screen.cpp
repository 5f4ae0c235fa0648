// The windows on screens too small for part A (run once per screen in screens/): every window
// inside the screen, the ones that fit exactly as designed, and part A, which scrolls, answered
// in full with the mouse and gone through with the keyboard; a click on a button half out of view
// acts at once, and the view moves to the focus only where the mouse did not put it there.
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "forms/design_fonts.h"
#include "part_a/Unit1.h"
#include "tests/support/input.h"
#include "tests/support/offscreen_screens.h"
#include "tests/support/wait.h"
#include "tests/windows/windows_test_case.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

using namespace windows_testing;

namespace {

// Whether `area` shows all of `control` that the designed window would: a control may run past
// the window's edge by design.
bool wholeInView(const QScrollArea &area, const QWidget &control)
{
    const QWidget &canvas = *area.widget();
    const QRect designedPart =
        QRect(control.mapTo(&canvas, QPoint()), control.size()) & canvas.rect();
    return area.viewport()->rect().contains(designedPart.translated(canvas.pos()));
}

// One notch of the mouse wheel over the middle of the window, delivered to whatever lies there.
void turnWheelOverWindow(QWidget &window, bool down)
{
    const QPoint middle = window.rect().center();
    QWidget *under = window.childAt(middle);
    QWidget *target = under ? under : &window;
    const QPoint at = target->mapFrom(&window, middle);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system: only then does a control that ignores it pass it on.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

// Turns the wheel as a learner does until `control` shows whole; false if it never does.
[[nodiscard]] bool scrollIntoView(QWidget &window, const QScrollArea &area, const QWidget &control)
{
    for (int notches = 0; notches < 100; ++notches) {
        if (wholeInView(area, control))
            return true;
        turnWheelOverWindow(window, control.mapTo(area.viewport(), QPoint()).y() > 0);
    }
    return false;
}

// `control`, scrolled into view with the wheel.
QWidget *reachControl(QWidget &window, const QScrollArea &area, QWidget &control)
{
    if (!scrollIntoView(window, area, control))
        qFatal("%s cannot be scrolled into view", qPrintable(control.objectName()));
    return &control;
}

// Opens `list` with a click on its arrow and clicks its item `item` in the list that drops down.
void pickFromList(QComboBox &list, int item)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &list);
    QWidget *window = list.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      list.mapTo(window, arrow.center()));
    WAIT_VERIFY(QApplication::activePopupWidget());
    const QAbstractItemView &view = *list.view();
    QWidget *popup = view.window();
    const QRect itemRect = view.visualRect(view.model()->index(item, 0));
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      view.viewport()->mapTo(popup, itemRect.center()));
    WAIT_VERIFY(!QApplication::activePopupWidget());
}

QRect designedFrame(const QWidget &window, QPoint position, QSize client)
{
    const double scale = forms::layoutScale(11, &window);
    return {QPoint(forms::scaled(position.x(), scale), forms::scaled(position.y(), scale)),
            QSize(forms::scaled(client.width(), scale), forms::scaled(client.height(), scale))};
}

} // namespace

class SmallScreenTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void windowsInsideTheScreen_data();
    void windowsInsideTheScreen();
    void partAAnsweredWithTheMouse();
    void tabShowsEachControlOfPartA();
    void clickOnHalfShownButtonActs_data();
    void clickOnHalfShownButtonActs();
    void errorBoxReturnsFocusIntoView();
    void turningBackToPartAKeepsItsView();

private:
    QWidget &openPartA();
    QScrollArea &scrollArea(const QWidget &window);
};

QWidget &SmallScreenTest::openPartA()
{
    program().open(Window::PartA);
    QWidget &partA = program().partA();
    [&] { QVERIFY(testing_support::waitForWindowActive(&partA)); }();
    return partA;
}

QScrollArea &SmallScreenTest::scrollArea(const QWidget &window)
{
    auto *area = window.findChild<QScrollArea *>();
    if (!area)
        qFatal("%s does not scroll", qPrintable(window.objectName()));
    return *area;
}

void SmallScreenTest::windowsInsideTheScreen_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("menu") << Window::Menu << QPoint(195, 119) << QSize(712, 515) << false;
    QTest::newRow("part A") << Window::PartA << QPoint(185, 107) << QSize(732, 822) << true;
    QTest::newRow("part B") << Window::PartB << QPoint(194, 121) << QSize(710, 451) << false;
}

void SmallScreenTest::windowsInsideTheScreen()
{
    QFETCH(Window, window);
    QFETCH(QPoint, position);
    QFETCH(QSize, client);
    QFETCH(bool, scrolls);
    if (window != Window::Menu)
        program().open(window);
    QWidget &shown = program().window(window);
    QVERIFY(testing_support::waitForWindowExposed(&shown));
    const QRect available = shown.screen()->availableGeometry();
    const QRect designed = designedFrame(shown, position, client);

    WAIT_VERIFY2(available.contains(shown.frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                .arg(shown.frameGeometry().width())
                                .arg(shown.frameGeometry().height())
                                .arg(shown.frameGeometry().x())
                                .arg(shown.frameGeometry().y())));
    QCOMPARE(shown.minimumSize(), shown.maximumSize());
    if (!scrolls) {
        QVERIFY(!shown.findChild<QScrollArea *>());
        QCOMPARE(shown.frameGeometry().topLeft(), designed.topLeft());
        QCOMPARE(shown.size(), designed.size());
        return;
    }
    // Too tall only: it keeps its designed left edge and shows its whole width.
    const QScrollArea &area = scrollArea(shown);
    QCOMPARE(area.widget()->size(), designed.size());
    QCOMPARE(shown.frameGeometry().left(), designed.left());
    // From the work area's top to a pixel short of its bottom (xfwm4 maximises a frame that
    // fills the area).
    QCOMPARE(shown.frameGeometry().top(), available.top());
    QCOMPARE(shown.frameGeometry().bottom(), available.bottom() - 1);
    QCOMPARE(area.viewport()->width(), designed.width());
}

void SmallScreenTest::partAAnsweredWithTheMouse()
{
    QWidget &partA = openPartA();
    const QScrollArea &area = scrollArea(partA);
    const auto reach = [&](const char *name) {
        return reachControl(partA, area, *control<QWidget>(partA, name));
    };
    const auto clickAt = [&](const char *name) { clickThroughWindow(reach(name)); };
    const auto chooseItem = [&](const char *group, int item) {
        clickThroughWindow(
            reachControl(partA, area, *control<controls::RadioGroup>(partA, group)->button(item)));
    };
    const auto pick = [&](const char *name, int item) {
        auto *list = static_cast<QComboBox *>(reach(name));
        pickFromList(*list, item);
    };

    chooseItem("RadioGroup1", 0);
    chooseItem("RadioGroup2", 1);
    chooseItem("RadioGroup3", 0);
    for (const auto &[list, item] : {std::pair{"ComboBox1", 2},
                                     {"ComboBox2", 1},
                                     {"ComboBox3", 0},
                                     {"ComboBox4", 2},
                                     {"ComboBox5", 1},
                                     {"ComboBox6", 0}})
        pick(list, item);
    for (const char *box : {"CheckBox1", "CheckBox3", "CheckBox5", "CheckBox6"})
        clickAt(box);
    clickAt("Edit1");
    typeText(QApplication::focusWidget(), QStringLiteral("4000"));
    clickAt("RadioButton4");
    clickAt("Button1");

    reach("Edit2");
    QVERIFY(wholeInView(area, *control<QWidget>(partA, "Label6")));
    QVERIFY(wholeInView(area, *control<QWidget>(partA, "Edit3")));
    QCOMPARE(control<QLineEdit>(partA, "Edit2")->text(), QStringLiteral("9"));
    QCOMPARE(control<QLineEdit>(partA, "Edit3")->text(), QStringLiteral("100.0"));
    clickAt("Button2");
    QVERIFY(partA.isHidden());
}

void SmallScreenTest::tabShowsEachControlOfPartA()
{
    QWidget &partA = openPartA();
    const QScrollArea &area = scrollArea(partA);
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first);
    QStringList visited;
    for (int presses = 0; presses < 100; ++presses) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(wholeInView(area, *focus), qPrintable(focus->objectName()));
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
    }
    for (const char *last : {"Edit1", "RadioButton1", "ComboBox6", "Button1", "Button3"})
        QVERIFY2(visited.contains(QString::fromLatin1(last)), last);
    // Round again at the top, the window has scrolled back there too.
    QVERIFY(wholeInView(area, *first));
}

namespace {

// A screen as wide as this one and of its resolution, two thirds as high as part A's layout (a
// netbook's 600 lines at 96 dpi): the buttons' row can be half out of view whatever the frame,
// and the typed answer out of view while the window shows its top.
testing_support::OffscreenScreen netbookScreen(const QWidget &partA)
{
    const testing_support::OffscreenScreen screen = testing_support::offscreenScreens().value(0);
    const int designedHeight = partA.findChild<QScrollArea *>()->widget()->height();
    return {
        screen.name,
        QRect(screen.geometry.topLeft(), QSize(screen.geometry.width(), designedHeight * 2 / 3)),
        screen.dpi};
}

// Puts part A on netbookScreen(); false if it does not go there.
[[nodiscard]] bool moveToNetbookScreen(QWidget &partA, const QScrollArea &area)
{
    const int designedHeight = area.widget()->height();
    if (!testing_support::setOffscreenScreens({netbookScreen(partA)}))
        return false;
    return QTest::qWaitFor([&] { return partA.height() <= designedHeight * 2 / 3; });
}

// Whether a button's action has been done to part A.
using Acted = std::function<bool(const QWidget &partA)>;

// Scrolls `area` so that the lower half of `control` lies below the view.
void scrollLowerHalfOutOfView(QScrollArea &area, const QWidget &control)
{
    const int middle = control.mapTo(area.widget(), QPoint(0, control.height() / 2)).y();
    QScrollBar &bar = *area.verticalScrollBar();
    const int value = middle - area.viewport()->height();
    if (value < bar.minimum() || value > bar.maximum())
        qFatal("%s cannot be half out of view", qPrintable(control.objectName()));
    bar.setValue(value);
}

} // namespace

Q_DECLARE_METATYPE(Acted)

void SmallScreenTest::clickOnHalfShownButtonActs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Acted>("acted");
    QTest::newRow("«Узнать результат» shows the score")
        << QStringLiteral("Button1") << Acted([](const QWidget &partA) {
               return control<QLineEdit>(partA, "Edit2")->text() == QLatin1String("0");
           });
    QTest::newRow("«Начать заново» clears the answers")
        << QStringLiteral("Button3") << Acted([](const QWidget &partA) {
               return !control<QCheckBox>(partA, "CheckBox1")->isChecked();
           });
    QTest::newRow("«В меню» hides the window")
        << QStringLiteral("Button2")
        << Acted([](const QWidget &partA) { return partA.isHidden(); });
}

void SmallScreenTest::clickOnHalfShownButtonActs()
{
    QFETCH(QString, button);
    QFETCH(Acted, acted);
    const testing_support::OffscreenScreensRestorer restorer;
    QWidget &partA = openPartA();
    QScrollArea &area = scrollArea(partA);
    QVERIFY(moveToNetbookScreen(partA, area));
    // An answer for «Начать заново» to clear.
    auto *answer = control<QCheckBox>(partA, "CheckBox1");
    clickThroughWindow(reachControl(partA, area, *answer));
    QVERIFY(answer->isChecked());
    auto *pressed = control<QWidget>(partA, qPrintable(button));
    scrollLowerHalfOutOfView(area, *pressed);

    // In the middle of the half that shows, through the window as the window system delivers it.
    const int shownHeight =
        area.viewport()->height() - pressed->mapTo(area.viewport(), QPoint()).y();
    QTest::mouseClick(partA.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      pressed->mapTo(&partA, QPoint(pressed->width() / 2, shownHeight / 2)));
    QVERIFY2(acted(partA), "the first click did nothing");
}

void SmallScreenTest::errorBoxReturnsFocusIntoView()
{
    const testing_support::OffscreenScreensRestorer restorer;
    QWidget &partA = openPartA();
    QScrollArea &area = scrollArea(partA);
    QVERIFY(moveToNetbookScreen(partA, area));
    QWidget *first = QApplication::focusWidget();
    auto *typed = control<QLineEdit>(partA, "Edit1");
    clickThroughWindow(reachControl(partA, area, *typed));
    typeText(typed, QStringLiteral("4 000"));
    // Tab on to «Узнать результат», then the wheel back to the top, where the answer is out of
    // view.
    auto *checkButton = control<QWidget>(partA, "Button1");
    for (int presses = 0; presses < 100 && !checkButton->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(checkButton->hasFocus());
    reachControl(partA, area, *first);
    QVERIFY(!wholeInView(area, *typed));

    QTest::keyClick(checkButton, Qt::Key_Space);
    // The «Ошибка» box has been shown and dismissed by now: the learner is taken to the answer.
    QCOMPARE(program().messages().shown(), QStringList{invalidAnswerMessage()});
    WAIT_COMPARE(QApplication::focusWidget(), typed);
    QVERIFY(wholeInView(area, *typed));
}

void SmallScreenTest::turningBackToPartAKeepsItsView()
{
    const testing_support::OffscreenScreensRestorer restorer;
    QWidget &partA = openPartA();
    QScrollArea &area = scrollArea(partA);
    QVERIFY(moveToNetbookScreen(partA, area));
    // The focus on the first question, the view at the buttons, as the wheel left it.
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first && wholeInView(area, *first));
    QVERIFY(scrollIntoView(partA, area, *control<QWidget>(partA, "Button2")));
    QVERIFY(!wholeInView(area, *first));
    const int scrolledTo = area.verticalScrollBar()->value();

    QWidget &menu = program().window(Window::Menu);
    menu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    partA.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&partA));
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(area.verticalScrollBar()->value(), scrolledTo);
}

QTEST_MAIN(SmallScreenTest)
#include "tst_small_screen.moc"
