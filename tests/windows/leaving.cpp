/*
 * Gives data-driven tests one row for each way out of a scored window, and carries out the way a
 * row names.
 */
#include "tests/windows/leaving.h"

#include "tests/support/input.h"

#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace windows_testing {

void addLeavingRows()
{
    QTest::addColumn<Leaving>("leaving");
    QTest::newRow("Начать заново") << Leaving::StartAgain;
    QTest::newRow("В меню") << Leaving::BackToMenu;
    QTest::newRow("window manager close") << Leaving::WindowManagerClose;
}

void leave(QWidget &window, Leaving leaving, QAbstractButton *startAgain,
           QAbstractButton *backToMenu)
{
    switch (leaving) {
    case Leaving::StartAgain:
        testing_support::click(startAgain);
        break;
    case Leaving::BackToMenu:
        testing_support::click(backToMenu);
        break;
    case Leaving::WindowManagerClose:
        // windowHandle() is null until the widget has a native window, so `window` must have been
        // shown before this.
        window.windowHandle()->close();
        break;
    }
}

} // namespace windows_testing
