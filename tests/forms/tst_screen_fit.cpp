// Where a window goes on a screen too small for it, and how its controls scroll there.
#include "forms/screen_fit.h"
#include "tests/support/offscreen_screens.h"
#include "tests/support/plain_look.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

// Tests the fitting of windows at two levels. The placement table feeds placeWindow plain numbers
// and needs no window. The other tests show a TestWindow, whose ScreenFit moves the controls into
// a scroll area once the window is too big for the screen, and then look at geometry, scroll bars,
// focus and wheel. Those on changing screens set up the offscreen platform's screens themselves
// and wait for the window to follow, since the new placement need not be there at once.
Q_DECLARE_METATYPE(Qt::Orientations)

namespace {

// The scroll bar thickness given to placeWindow, fixed here so that the expected sizes in the
// table do not depend on the style.
constexpr int scrollBar = 16;

// A window designed `client` big at `designedTopLeft`, as setupUi leaves a form: a line edit at
// the top, a list in the middle, a button at the bottom (created first, yet last in the tab
// order), a hidden label, and two labels of which the later lies over the earlier one.
class TestWindow : public QWidget
{
public:
    // Size, place, stacking and tab order are all set before ScreenFit is made, because it takes
    // the window as designed at that moment.
    TestWindow(QPoint designedTopLeft, QSize client)
    {
        m_bottom.setObjectName(QStringLiteral("bottom"));
        m_bottom.setGeometry(10, client.height() - 40, 100, 30);
        m_top.setObjectName(QStringLiteral("top"));
        m_top.setGeometry(10, 10, 100, 21);
        m_list.setObjectName(QStringLiteral("list"));
        m_list.addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        m_list.setGeometry(10, client.height() / 2, 100, 24);
        m_hidden.setObjectName(QStringLiteral("hidden"));
        m_hidden.setGeometry(150, 10, 100, 20);
        // Hidden explicitly, so that showing the window, or a new parent, does not bring the label
        // up.
        m_hidden.hide();
        m_under.setObjectName(QStringLiteral("under"));
        m_under.setGeometry(150, 40, 100, 20);
        m_over.setObjectName(QStringLiteral("over"));
        m_over.setGeometry(150, 40, 100, 20);
        // Needed because the tab order otherwise follows creation, which would put the bottom
        // button first.
        setTabOrder(&m_top, &m_list);
        setTabOrder(&m_list, &m_bottom);
        setFixedSize(client);
        move(designedTopLeft);
        m_fit = new forms::ScreenFit(this);
    }

    QScrollArea *scrollArea() const { return m_fit->scrollArea(); }
    QLineEdit &top() { return m_top; }
    QComboBox &list() { return m_list; }
    QPushButton &bottom() { return m_bottom; }

private:
    // The controls are members and also have a parent. Members are destroyed before QWidget's
    // destructor deletes the remaining children, and each leaves its parent as it goes, so none is
    // deleted twice, even after a move into the scroll area. The declaration order is also the
    // stacking order, which puts m_over above m_under.
    QPushButton m_bottom{this};
    QLineEdit m_top{this};
    QComboBox m_list{this};
    QLabel m_hidden{QStringLiteral("hidden"), this};
    QLabel m_under{QStringLiteral("under"), this};
    QLabel m_over{QStringLiteral("over"), this};
    forms::ScreenFit *m_fit = nullptr;
};

// Asked for at each call, since the screen's work area can change while the tests run.
QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Part A's designed place and client size.
const QPoint partAAt(185, 107);
// At its designed place part A reaches x = 917 and y = 929, inside 1280 x 1024. On 800 x 600 its
// height is too big while its width, even with a 16 pixel scroll bar, is 748 and fits.
const QSize partA(732, 822);

// Whether `window` lies as designed: at its place, its size, its client area not scrolling.
bool asDesigned(const TestWindow &window, QPoint designedTopLeft, QSize designedClient)
{
    // Null for a window that has fitted from the start. After a window has been too big and fits
    // again the area is still there, and then its bars must be hidden.
    const QScrollArea *area = window.scrollArea();
    return window.frameGeometry().topLeft() == designedTopLeft && window.size() == designedClient &&
           (!area ||
            (!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible()));
}

// Whether `window`'s frame lies inside the work area of `screen` and its client area scrolls
// over the whole designed layout in the directions it is too big for.
bool fitsInside(const TestWindow &window, const QScreen &screen)
{
    const QRect frame = window.frameGeometry();
    // Compares with partA, so this helper is only for windows designed at that size. The null
    // check has to come before the area is used.
    return screen.availableGeometry().contains(frame) && window.scrollArea() &&
           window.scrollArea()->widget()->size() == partA;
}

// Keeps the name of the present first screen, so that setting the result resizes that screen.
testing_support::OffscreenScreen firstScreen(QSize size, int dpi = 96)
{
    const QString name = testing_support::offscreenScreens().value(0).name;
    return {name, QRect(QPoint(0, 0), size), dpi};
}

// The part of `control` the scroll area shows, in the viewport's coordinates.
QRect shownPart(const QScrollArea &area, const QWidget &control)
{
    // mapTo needs the viewport to be an ancestor of the control, which holds only once the
    // controls have moved into the scroll area.
    const QRect rect(control.mapTo(area.viewport(), QPoint()), control.size());
    // The intersection is empty when the control is scrolled wholly out of view.
    return rect & area.viewport()->rect();
}

bool wholeInView(const QScrollArea &area, const QWidget &control)
{
    return shownPart(area, control).size() == control.size();
}

// Positive notches turn the wheel towards the user, which scrolls down. One notch is 120 in Qt's
// angle units.
void turnWheel(QWidget *target, int notches)
{
    const QPoint at = target->rect().center();
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system: only then does a control that ignores it pass it on.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // sendEvent would clear the spontaneous mark just set, so the event is given to notify
    // directly.
    qApp->notify(target, &wheel);
}

} // namespace

class ScreenFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void placement_data();
    void placement();
    void windowThatFitsIsUntouched();
    void tallWindowScrollsInsideTheScreen();
    void controlsKeepNamesOrderAndVisibility();
    void focusBringsControlIntoView();
    void viewFollowsOnlyFocusTheMouseDidNotGive_data();
    void viewFollowsOnlyFocusTheMouseDidNotGive();
    void wheelOverUnfocusedListScrollsTheWindow();
    void refitsWhenTheScreenChanges();
    void fitsTheScreenItIsMovedTo();
};

void ScreenFitTest::initTestCase()
{
    testing_support::setUpPlainLook(*qApp);
}

void ScreenFitTest::placement_data()
{
    QTest::addColumn<QRect>("available");
    // A side may be negative. In the row with sides of -1 on 1024 x 768 the height is 768 - 22 - 1
    // = 745: the -1 at the bottom wins no extra line, as adding it in would give 746.
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("designedTopLeft");
    QTest::addColumn<QSize>("designedClient");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<Qt::Orientations>("scrolls");

    const QMargins noFrame;
    // Left, top, right and bottom: this frame takes 2 pixels of the width and 25 of the height.
    const QMargins titled(1, 24, 1, 1);
    const Qt::Orientations none;
    const Qt::Orientations both = Qt::Horizontal | Qt::Vertical;

    QTest::newRow("fits, no frame")
        << QRect(0, 0, 1280, 1024) << noFrame << partAAt << partA << partAAt << partA << none;
    QTest::newRow("fits in a frame")
        << QRect(0, 0, 1280, 1024) << titled << partAAt << partA << partAAt << partA << none;
    // 1364 + 2 = 1366 and 743 + 25 = 768: filling the area exactly is allowed as long as nothing
    // scrolls.
    QTest::newRow("fills the area exactly")
        << QRect(0, 0, 1366, 768) << titled << QPoint(0, 0) << QSize(1364, 743) << QPoint(0, 0)
        << QSize(1364, 743) << none;
    // 744 is one more than the 743 lines that fit. The width grows by the scroll bar, 700 + 16 =
    // 716, and the height stops one short of full, at 742.
    QTest::newRow("one line too tall")
        << QRect(0, 0, 1366, 768) << titled << QPoint(0, 0) << QSize(700, 744) << QPoint(0, 0)
        << QSize(716, 742) << Qt::Orientations(Qt::Vertical);
    QTest::newRow("part A, 1366 x 768, no window manager")
        << QRect(0, 0, 1366, 768) << noFrame << partAAt << partA << QPoint(185, 0)
        << QSize(748, 767) << Qt::Orientations(Qt::Vertical);
    QTest::newRow("part A, 1366 x 768, panel below")
        << QRect(0, 0, 1366, 740) << titled << partAAt << partA << QPoint(185, 0) << QSize(748, 714)
        << Qt::Orientations(Qt::Vertical);
    // The area starts at y = 30, so the frame goes there and not to 0. The height is 690 - 30 for
    // the frame - 1 = 659.
    QTest::newRow("part A, 1280 x 720, panel above")
        << QRect(0, 30, 1280, 690) << QMargins(4, 26, 4, 4) << partAAt << partA << QPoint(185, 30)
        << QSize(748, 659) << Qt::Orientations(Qt::Vertical);
    QTest::newRow("part A, 1024 x 768")
        << QRect(0, 0, 1024, 768) << titled << partAAt << partA << QPoint(185, 0) << QSize(748, 742)
        << Qt::Orientations(Qt::Vertical);
    // Qt's frame of a fixed window under Wine: the border Windows keeps invisible taken off the
    // 3 px one Wine draws.
    QTest::newRow("part A, 1024 x 768, frame sides below zero")
        << QRect(0, 0, 1024, 768) << QMargins(-1, 22, -1, -1) << partAAt << partA << QPoint(185, 0)
        << QSize(748, 745) << Qt::Orientations(Qt::Vertical);
    QTest::newRow("part A at 144 dpi, 1920 x 1080")
        << QRect(0, 0, 1920, 1080) << titled << QPoint(293, 169) << QSize(1159, 1302)
        << QPoint(293, 0) << QSize(1175, 1054) << Qt::Orientations(Qt::Vertical);
    // With its scroll bar the client is 976 + 16 = 992 wide, 994 with the frame, so the left edge
    // can be at most 1024 - 994 = 30.
    QTest::newRow("part A at 120 dpi, 1024 x 768: moved left for its scroll bar")
        << QRect(0, 0, 1024, 768) << titled << QPoint(247, 143) << QSize(976, 1096) << QPoint(30, 0)
        << QSize(992, 742) << Qt::Orientations(Qt::Vertical);
    // The outer size is 714 x 540, so the window moves just far enough to touch the right and
    // bottom edges: 800 - 714 = 86 and 600 - 540 = 60.
    QTest::newRow("fits in size only: moved in as little as it takes")
        << QRect(0, 0, 800, 600) << titled << QPoint(195, 119) << QSize(712, 515) << QPoint(86, 60)
        << QSize(712, 515) << none;
    QTest::newRow("designed left of the area")
        << QRect(100, 0, 1180, 1024) << noFrame << QPoint(50, 107) << QSize(500, 400)
        << QPoint(100, 107) << QSize(500, 400) << none;
    QTest::newRow("too big both ways") << QRect(0, 0, 640, 480) << noFrame << partAAt << partA
                                       << QPoint(0, 0) << QSize(639, 479) << both;
    // The mirror case: the horizontal bar adds to the height, 822 + 16 = 838, and the designed y
    // of 107 still fits.
    QTest::newRow("too wide only")
        << QRect(0, 0, 640, 1024) << noFrame << partAAt << partA << QPoint(0, 107)
        << QSize(639, 838) << Qt::Orientations(Qt::Horizontal);
    // 732 fits into 740 until the vertical bar adds 16 and makes it 748. So the directions cannot
    // be decided separately: one bar may call for the other.
    QTest::newRow("the vertical bar makes it too wide")
        << QRect(0, 0, 740, 600) << noFrame << partAAt << partA << QPoint(0, 0) << QSize(739, 599)
        << both;
    // Here the width overflows first, and 822 + 16 = 838 is then too tall for 830.
    QTest::newRow("the horizontal bar makes it too tall")
        << QRect(0, 0, 700, 830) << noFrame << partAAt << partA << QPoint(0, 0) << QSize(699, 829)
        << both;
}

void ScreenFitTest::placement()
{
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, designedTopLeft);
    QFETCH(QSize, designedClient);
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, client);
    QFETCH(Qt::Orientations, scrolls);

    const forms::WindowPlacement placed =
        forms::placeWindow(available, frame, designedTopLeft, designedClient, scrollBar);
    QCOMPARE(placed.frameTopLeft, topLeft);
    QCOMPARE(placed.clientSize, client);
    QCOMPARE(placed.scrolls, scrolls);
    // The client size grown by the frame margins is what the window takes up on the screen.
    const QRect outer(placed.frameTopLeft, placed.clientSize.grownBy(frame));
    QVERIFY(available.contains(outer));
    // Never filling the area in a direction it scrolls in: xfwm4 would maximise it there.
    if (scrolls.testFlag(Qt::Horizontal))
        QVERIFY(outer.width() < available.width());
    if (scrolls.testFlag(Qt::Vertical))
        QVERIFY(outer.height() < available.height());
}

void ScreenFitTest::windowThatFitsIsUntouched()
{
    const QPoint designedAt(100, 50);
    const QSize designed(300, 200);
    TestWindow window(designedAt, designed);
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));
    QVERIFY(!window.scrollArea());
    // Searches all descendants as well, in case an area had been made but not returned.
    QVERIFY(!window.findChild<QScrollArea *>());
    QCOMPARE(window.bottom().parentWidget(), &window);
    QCOMPARE(window.frameGeometry().topLeft(), designedAt);
    QCOMPARE(window.size(), designed);
}

void ScreenFitTest::tallWindowScrollsInsideTheScreen()
{
    // Taller than the work area on any screen, while the width of 300 is meant to fit with its
    // bar.
    const QSize designed(300, availableArea().height() + 200);
    TestWindow window(QPoint(100, 50), designed);
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));
    // The frame the platform gives is known now; the window is placed by it.
    WAIT_VERIFY(availableArea().contains(window.frameGeometry()));
    QCOMPARE(window.frameGeometry().left(), 100);
    // Moved up from the designed 50, while the left edge stays at 100 because the width fits.
    QCOMPARE(window.frameGeometry().top(), availableArea().top());

    QScrollArea *area = window.scrollArea();
    QVERIFY(area);
    QCOMPARE(area->geometry(), window.rect());
    QCOMPARE(area->widget()->size(), designed);
    // Only the height scrolls: the whole designed width shows beside the scroll bar.
    QCOMPARE(area->viewport()->width(), designed.width());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    // The bar's range is exactly the part of the design that the viewport cannot show, so the last
    // line can be reached and nothing beyond it.
    QCOMPARE(area->verticalScrollBar()->maximum(), designed.height() - area->viewport()->height());
}

void ScreenFitTest::controlsKeepNamesOrderAndVisibility()
{
    TestWindow window(QPoint(100, 50), QSize(300, availableArea().height() + 200));
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));
    const QWidget *canvas = window.scrollArea()->widget();

    for (const char *name : {"bottom", "top", "list", "hidden", "under", "over"}) {
        const auto *control = window.findChild<QWidget *>(QString::fromLatin1(name));
        QVERIFY2(control, name);
        // All controls must share the canvas as their direct parent, or their designed coordinates
        // would no longer mean the same place.
        QCOMPARE(control->parentWidget(), canvas);
    }
    // isHidden() tells an explicit hide from a control that is merely inside a parent not shown.
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("hidden"))->isHidden());
    QVERIFY(window.bottom().isVisible());
    // The point lies in both labels, and childAt returns the topmost, so this fails if moving the
    // controls changed their stacking.
    QCOMPARE(canvas->childAt(200, 50)->objectName(), QStringLiteral("over"));
    QCOMPARE(window.top().geometry(), QRect(10, 10, 100, 21));

    window.top().setFocus();
    WAIT_COMPARE(QApplication::focusWidget(), &window.top());
    QTest::keyClick(&window.top(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &window.list());
    QTest::keyClick(&window.list(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &window.bottom());
    // From the last control Tab goes round to the first, so the scroll area must not add a stop of
    // its own.
    QTest::keyClick(&window.bottom(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &window.top());
}

void ScreenFitTest::focusBringsControlIntoView()
{
    // Twice the height of the work area, so the top and bottom controls can never be in view
    // together.
    TestWindow window(QPoint(100, 50), QSize(300, 2 * availableArea().height()));
    window.show();
    QVERIFY(testing_support::waitForWindowActive(&window));
    const QScrollArea &area = *window.scrollArea();
    window.top().setFocus();
    WAIT_VERIFY(window.top().hasFocus());
    QVERIFY(wholeInView(area, window.top()));
    QVERIFY(shownPart(area, window.bottom()).isEmpty());

    // By Tab, and by any other way the focus can move.
    QTest::keyClick(&window.top(), Qt::Key_Tab);
    QVERIFY(window.list().hasFocus());
    QVERIFY(wholeInView(area, window.list()));
    window.bottom().setFocus();
    QVERIFY(wholeInView(area, window.bottom()));
    QTest::keyClick(&window.bottom(), Qt::Key_Tab);
    QVERIFY(window.top().hasFocus());
    QVERIFY(wholeInView(area, window.top()));
}

void ScreenFitTest::viewFollowsOnlyFocusTheMouseDidNotGive_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("followed");
    QTest::newRow("Tab") << Qt::TabFocusReason << true;
    QTest::newRow("Backtab") << Qt::BacktabFocusReason << true;
    QTest::newRow("a mnemonic") << Qt::ShortcutFocusReason << true;
    QTest::newRow("the program (a message box's answer in error)") << Qt::OtherFocusReason << true;
    // The pointer is on the control: the view must not move from under it.
    QTest::newRow("a press") << Qt::MouseFocusReason << false;
    QTest::newRow("a pop-up closed") << Qt::PopupFocusReason << false;
}

void ScreenFitTest::viewFollowsOnlyFocusTheMouseDidNotGive()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, followed);
    TestWindow window(QPoint(100, 50), QSize(300, 2 * availableArea().height()));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QScrollArea &area = *window.scrollArea();
    // Starts each row from the same view, with the top in sight and the bottom out of it.
    window.top().setFocus(Qt::TabFocusReason);
    QVERIFY(wholeInView(area, window.top()));
    QVERIFY(shownPart(area, window.bottom()).isEmpty());
    const int scrolledTo = area.verticalScrollBar()->value();

    window.bottom().setFocus(reason);
    QVERIFY(window.bottom().hasFocus());
    if (followed)
        QVERIFY(wholeInView(area, window.bottom()));
    else
        QCOMPARE(area.verticalScrollBar()->value(), scrolledTo);
}

void ScreenFitTest::wheelOverUnfocusedListScrollsTheWindow()
{
    TestWindow window(QPoint(100, 50), QSize(300, 2 * availableArea().height()));
    window.show();
    QVERIFY(testing_support::waitForWindowActive(&window));
    window.top().setFocus();
    WAIT_VERIFY(window.top().hasFocus());
    const QScrollBar &bar = *window.scrollArea()->verticalScrollBar();
    // The designed top must show at first, and the notch measured next needs to start from there.
    QCOMPARE(bar.value(), 0);

    turnWheel(window.scrollArea()->viewport(), 1);
    // Measured, not assumed, because the distance of a notch depends on the style and system
    // settings.
    const int oneNotch = bar.value();
    QVERIFY(oneNotch > 0);
    // The list lies halfway down the design, so after this there is still room below for a full
    // notch.
    window.scrollArea()->ensureWidgetVisible(&window.list());
    const int before = bar.value();
    turnWheel(&window.list(), 1);
    QCOMPARE(bar.value(), before + oneNotch);
    QCOMPARE(window.list().currentIndex(), 0);

    // The list the learner is working in takes the wheel itself.
    window.list().setFocus();
    // Read after setFocus, which may itself scroll the view.
    const int scrolled = bar.value();
    turnWheel(&window.list(), 1);
    // One notch down picks the next entry, and the bar must stay where it was: the event is used
    // once, not by both.
    QCOMPARE(window.list().currentIndex(), 1);
    QCOMPARE(bar.value(), scrolled);
}

// A projector plugged in while the window is shown: the screen shrinks under it and grows back.
void ScreenFitTest::refitsWhenTheScreenChanges()
{
    const testing_support::OffscreenScreensRestorer restorer;
    QVERIFY(testing_support::setOffscreenScreens({firstScreen({1280, 1024})}));
    TestWindow window(partAAt, partA);
    window.show();
    QVERIFY(testing_support::waitForWindowActive(&window));
    WAIT_VERIFY(asDesigned(window, partAAt, partA));
    window.top().setFocus();
    // Nothing scrolls on the large screen, so the focus moves without a change of view. It matters
    // after the screen shrinks, when the button would lie below the visible part.
    window.bottom().setFocus();
    WAIT_VERIFY(window.bottom().hasFocus());

    QVERIFY(testing_support::setOffscreenScreens({firstScreen({800, 600})}));
    WAIT_VERIFY(fitsInside(window, *window.screen()));
    QVERIFY(window.scrollArea()->verticalScrollBar()->isVisible());
    // The focused control, at the bottom, is scrolled into view.
    QVERIFY(wholeInView(*window.scrollArea(), window.bottom()));

    QVERIFY(testing_support::setOffscreenScreens({firstScreen({1280, 1024})}));
    WAIT_VERIFY(asDesigned(window, partAAt, partA));
    // The button had scrolled the view down, so this shows that the scrolling is undone when
    // everything fits again.
    QVERIFY(wholeInView(*window.scrollArea(), window.top()));
}

// Moved onto a smaller second screen, the window fits that one; moved back, it is as designed.
void ScreenFitTest::fitsTheScreenItIsMovedTo()
{
    const testing_support::OffscreenScreensRestorer restorer;
    const testing_support::OffscreenScreen first = firstScreen({1280, 1024});
    // The second screen begins at x = 1280, right where the first one ends.
    QVERIFY(testing_support::setOffscreenScreens(
        {first, {QStringLiteral("projector"), QRect(1280, 0, 800, 600), 96}}));
    QCOMPARE(QGuiApplication::screens().size(), 2);
    TestWindow window(partAAt, partA);
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));
    WAIT_VERIFY(asDesigned(window, partAAt, partA));

    QScreen *projector = QGuiApplication::screens().at(1);
    // At x = 1400 the designed width would end at 2132, past the projector's edge at 2080, so the
    // window has to be moved left as well as made lower.
    window.move(1400, 50);
    WAIT_COMPARE(window.screen(), projector);
    WAIT_VERIFY(fitsInside(window, *projector));

    // Not the designed place, yet the check below expects partAAt: on a screen where it fits, the
    // window goes back to where it was designed to be.
    window.move(100, 100);
    WAIT_COMPARE(window.screen(), QGuiApplication::screens().at(0));
    WAIT_VERIFY(asDesigned(window, partAAt, partA));
}

QTEST_MAIN(ScreenFitTest)
#include "tst_screen_fit.moc"
