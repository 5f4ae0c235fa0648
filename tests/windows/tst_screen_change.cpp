// A screen that changes under the program: with each window shown, the screen shrinks to 800 x 600
// (a projector plugged in) and grows back. The window then lies inside the smaller screen with
// every control reachable, and afterwards goes back to its designed place and size. And the
// screen's resolution changes from 96 to 144 dpi and back, with the window shown or hidden: it is
// laid out for each, as it would have been at start-up there.
#include "forms/screen_fit.h"
#include "tests/support/offscreen_screens.h"
#include "tests/support/wait.h"
#include "tests/windows/windows_test_case.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

using namespace windows_testing;

namespace {

// Changes the size or the resolution of the offscreen platform's screen while the program runs,
// and checks where its windows end up. Each test sets a starting screen, changes it and then sets
// it back, comparing the window's frame position, client size and scrolling with the designed
// values at the start or the end. The program reacts to a change in its own time, so the first
// check after each one waits for the expected state. A window may have moved its controls onto a
// scroll area, and the helpers that judge a window look for that first.
struct DesignedWindow
{
    // Position with the window frame, but size without it, as QWidget's frameGeometry() and size()
    // report them.
    QPoint frameTopLeft;
    QSize client;
};

testing_support::OffscreenScreen primaryScreenSized(QSize size, int dpi = 96)
{
    // Keeps the first screen's name, so that the new description stands for the same screen with
    // other measures and not for another one.
    return {testing_support::offscreenScreens().value(0).name, QRect(QPoint(0, 0), size), dpi};
}

int scaledLength(int length, double scale)
{
    // Rounds to the nearest pixel: at 19 / 12 a left edge of 195 gives 308.75 and so 309.
    return static_cast<int>(std::lround(length * scale));
}

QRect scaledRect(const QRect &rect, double scale)
{
    return {scaledLength(rect.x(), scale), scaledLength(rect.y(), scale),
            scaledLength(rect.width(), scale), scaledLength(rect.height(), scale)};
}

// The scroll area the window's controls are on, if they had to move onto one.
const QScrollArea *scrollArea(const QWidget &window)
{
    // A scroll area holds its content in a viewport, so it is the canvas's grandparent. The cast
    // gives null when the grandparent is something else or does not exist, which means that the
    // controls still lie directly in the window.
    const QWidget *canvas = window.findChild<forms::DesignedLayout *>();
    return canvas ? qobject_cast<const QScrollArea *>(canvas->parentWidget()->parentWidget())
                  : nullptr;
}

bool scrolls(const QWidget &window)
{
    const QScrollArea *area = scrollArea(window);
    // A scroll area whose bars are both hidden does not count as scrolling, so a window that keeps
    // the area after growing back can still pass as designed.
    return area &&
           (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible());
}

bool asDesigned(const QWidget &window, const DesignedWindow &designed)
{
    return window.frameGeometry().topLeft() == designed.frameTopLeft &&
           window.size() == designed.client && !scrolls(window);
}

bool inView(const QWidget &window, const QWidget &control)
{
    const QScrollArea *area = scrollArea(window);
    if (!area)
        return window.rect().contains(QRect(control.mapTo(&window, QPoint()), control.size()));
    // Measured against the viewport, because a control that is scrolled away still has a place on
    // the canvas. The whole control must show: with a viewport 500 high, a button at 490 that is
    // 25 high is not in view.
    const QRect shown(control.mapTo(area->viewport(), QPoint()), control.size());
    return area->viewport()->rect().contains(shown);
}

} // namespace

class ScreenChangeTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void windowRefitsAsTheScreenChanges_data();
    void windowRefitsAsTheScreenChanges();
    void windowIsLaidOutForTheNewResolution_data();
    void windowIsLaidOutForTheNewResolution();
};

void ScreenChangeTest::windowRefitsAsTheScreenChanges_data()
{
    QTest::addColumn<Window>("window");
    // The place of the window's frame on a 96 dpi screen. In each row this x plus the client width
    // is more than 800 (195 + 712 = 907 for the menu), so every window has to move when the screen
    // shrinks, even one that would fit.
    QTest::addColumn<QPoint>("designedAt");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("buttons");

    QTest::newRow("menu") << Window::Menu << QPoint(195, 119) << QSize(712, 515)
                          << QStringList{QStringLiteral("Button1"), QStringLiteral("Button3")};
    QTest::newRow("part A") << Window::PartA << QPoint(185, 107) << QSize(732, 822)
                            << QStringList{QStringLiteral("Button1"), QStringLiteral("Button3"),
                                           QStringLiteral("Button2")};
    QTest::newRow("part B") << Window::PartB << QPoint(194, 121) << QSize(710, 451)
                            << QStringList{QStringLiteral("button1"), QStringLiteral("Button2"),
                                           QStringLiteral("Button3")};
}

void ScreenChangeTest::windowRefitsAsTheScreenChanges()
{
    QFETCH(Window, window);
    QFETCH(QPoint, designedAt);
    QFETCH(QSize, client);
    QFETCH(QStringList, buttons);
    const DesignedWindow designed{designedAt, client};
    // Created before the first change, so that its destructor also runs when a failed check leaves
    // the test early.
    const testing_support::OffscreenScreensRestorer restorer;
    QVERIFY(testing_support::setOffscreenScreens({primaryScreenSized({1280, 1024})}));

    if (window != Window::Menu)
        program().open(window);
    QWidget &shown = program().window(window);
    QVERIFY(testing_support::waitForWindowActive(&shown));
    // The window must have reached its designed place before the screen shrinks; otherwise the
    // last check could not show that it came back.
    WAIT_VERIFY(asDesigned(shown, designed));

    QVERIFY(testing_support::setOffscreenScreens({primaryScreenSized({800, 600})}));
    // Compares the frame and not just the client area, so the title bar has to be on the screen
    // too.
    WAIT_VERIFY(shown.screen()->availableGeometry().contains(shown.frameGeometry()));
    // Each button can be reached: Tab to it brings it into view.
    for (const QString &name : buttons) {
        auto *button = shown.findChild<QWidget *>(name);
        QVERIFY(button);
        // Gives the Tab key as the reason for the focus, which is what a learner without a mouse
        // would cause; the window may need a moment to scroll, hence the wait.
        button->setFocus(Qt::TabFocusReason);
        WAIT_VERIFY2(inView(shown, *button), qPrintable(name));
    }

    QVERIFY(testing_support::setOffscreenScreens({primaryScreenSized({1280, 1024})}));
    WAIT_VERIFY(asDesigned(shown, designed));
}

void ScreenChangeTest::windowIsLaidOutForTheNewResolution_data()
{
    QTest::addColumn<Window>("window");
    // When false, the window is opened only after the resolution has changed, so the new layout
    // must also reach a window that was hidden at the time.
    QTest::addColumn<bool>("shownDuringChange");
    QTest::addColumn<QPoint>("designedAt");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("rect");

    QTest::newRow("menu, shown") << Window::Menu << true << QPoint(195, 119) << QSize(712, 515)
                                 << QStringLiteral("Button3") << QRect(640, 448, 57, 25);
    QTest::newRow("part A, shown") << Window::PartA << true << QPoint(185, 107) << QSize(732, 822)
                                   << QStringLiteral("Edit1") << QRect(344, 568, 81, 21);
    QTest::newRow("part B, hidden") << Window::PartB << false << QPoint(194, 121) << QSize(710, 451)
                                    << QStringLiteral("button1") << QRect(8, 360, 129, 33);
}

// The window font's 11 px grow to 17 px at 144 dpi, and its text height from 12 to 19 px: every
// position and size grows by 19 / 12, as at start-up on such a screen.
void ScreenChangeTest::windowIsLaidOutForTheNewResolution()
{
    QFETCH(Window, window);
    QFETCH(bool, shownDuringChange);
    QFETCH(QPoint, designedAt);
    QFETCH(QSize, client);
    QFETCH(QString, control);
    QFETCH(QRect, rect);
    const testing_support::OffscreenScreensRestorer restorer;
    // Large enough for the biggest window at 144 dpi: part A then ends about 1471 pixels down,
    // which would not fit on a screen 1024 high. Size therefore plays no part in this test.
    const QSize screen(2560, 1600);
    QVERIFY(testing_support::setOffscreenScreens({primaryScreenSized(screen)}));
    QWidget &shown = program().window(window);
    // Looked up once, before the changes, and used after both of them: the window must lay out its
    // existing controls again and not replace them.
    const auto *designedControl = shown.findChild<QWidget *>(control);
    QVERIFY(designedControl);
    const auto open = [&] {
        if (window != Window::Menu)
            program().open(window);
        return testing_support::waitForWindowExposed(&shown);
    };
    if (shownDuringChange)
        QVERIFY(open());

    QVERIFY(testing_support::setOffscreenScreens({primaryScreenSized(screen, 144)}));
    if (!shownDuringChange)
        QVERIFY(open());
    const double scale = 19.0 / 12.0;
    // The position grows like the size: the menu goes from 195, 119 to 309, 188 and from 712 x 515
    // to 1127 x 815.
    const DesignedWindow at144{
        {scaledLength(designedAt.x(), scale), scaledLength(designedAt.y(), scale)},
        {scaledLength(client.width(), scale), scaledLength(client.height(), scale)}};
    // Waits for the new layout, so the font and the control below can be compared at once.
    WAIT_VERIFY(asDesigned(shown, at144));
    QCOMPARE(shown.font().pixelSize(), 17);
    QCOMPARE(designedControl->geometry(), scaledRect(rect, scale));

    QVERIFY(testing_support::setOffscreenScreens({primaryScreenSized(screen)}));
    // Compared with the original numbers, so no rounding from the 144 dpi layout may remain after
    // the way back.
    WAIT_VERIFY(asDesigned(shown, {designedAt, client}));
    QCOMPARE(shown.font().pixelSize(), 11);
    QCOMPARE(designedControl->geometry(), rect);
}

QTEST_MAIN(ScreenChangeTest)
#include "tst_screen_change.moc"
