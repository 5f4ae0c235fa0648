// A screen that changes under the program: with each window shown, the screen shrinks to 800 x 600
// (a projector plugged in) and grows back. The window then lies inside the smaller screen with
// every control reachable, and afterwards goes back to its designed place and size.
#include "controls/screen_fit.h"
#include "tests/support/offscreen_screens.h"
#include "tests/support/wait.h"
#include "tests/windows/windows_test_case.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace windows_testing;

namespace {

struct DesignedWindow
{
    QPoint frameTopLeft;
    QSize client;
};

testing_support::OffscreenScreen primaryScreenSized(QSize size)
{
    return {testing_support::offscreenScreens().value(0).name, QRect(QPoint(0, 0), size), 96};
}

// The scroll area the window's controls are on, if they had to move onto one.
const QScrollArea *scrollArea(const QWidget &window)
{
    const QWidget *canvas =
        window.findChild<QWidget *>(QLatin1String(controls::designedLayoutName));
    return canvas ? qobject_cast<const QScrollArea *>(canvas->parentWidget()->parentWidget())
                  : nullptr;
}

bool scrolls(const QWidget &window)
{
    const QScrollArea *area = scrollArea(window);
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
};

void ScreenChangeTest::windowRefitsAsTheScreenChanges_data()
{
    QTest::addColumn<Window>("window");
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
    const testing_support::OffscreenScreensRestorer restorer;
    QVERIFY(testing_support::setOffscreenScreens({primaryScreenSized({1280, 1024})}));

    if (window != Window::Menu)
        program().open(window);
    QWidget &shown = program().window(window);
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    WAIT_VERIFY(asDesigned(shown, designed));

    QVERIFY(testing_support::setOffscreenScreens({primaryScreenSized({800, 600})}));
    WAIT_VERIFY(shown.screen()->availableGeometry().contains(shown.frameGeometry()));
    // Each button can be reached: Tab to it brings it into view.
    for (const QString &name : buttons) {
        auto *button = shown.findChild<QWidget *>(name);
        QVERIFY(button);
        button->setFocus(Qt::TabFocusReason);
        WAIT_VERIFY2(inView(shown, *button), qPrintable(name));
    }

    QVERIFY(testing_support::setOffscreenScreens({primaryScreenSized({1280, 1024})}));
    WAIT_VERIFY(asDesigned(shown, designed));
}

QTEST_MAIN(ScreenChangeTest)
#include "tst_screen_change.moc"
