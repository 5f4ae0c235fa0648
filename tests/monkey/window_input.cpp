/*
 * Sends mouse, wheel and key input to a window's QWindow, so that Qt itself finds the control to
 * receive it. An event may destroy the window it went to, so the calls that send several hold it
 * in a QPointer and test it between steps.
 */
#include "tests/monkey/window_input.h"

#include <QApplication>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

namespace monkey {

// windowHandle() is null until a top-level widget has its native window, so `window` must have
// been shown before.
void click(QWidget *window, const QPoint &point, Qt::MouseButton button)
{
    QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, point);
}

void doubleClick(QWidget *window, const QPoint &point)
{
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

void dragMouse(QWidget *window, const QPoint &from, const QList<QPoint> &via)
{
    const QPointer<QWindow> handle(window->windowHandle());
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    for (const QPoint &point : via) {
        // The press may have closed the window (a pop-up) or hidden it.
        if (!handle || !handle->isVisible())
            break;
        QTest::mouseMove(handle, point);
    }
    // The release follows even when the moves were cut short, so that no button stays held for
    // later input.
    if (handle)
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier,
                            via.isEmpty() ? from : via.last());
}

void turnWheel(QWidget *window, const QPoint &point, int notches)
{
    constexpr int notch = 120; // QWheelEvent's angle per notch of an ordinary wheel
    // The sign carries through: -2 notches give a vertical angle of -240.
    QWheelEvent wheel(point, window->mapToGlobal(QPointF(point)), QPoint(),
                      QPoint(0, notch * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // From the window system: a spontaneous wheel event travels up to the control that takes it.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::sendEvent(window->windowHandle(), &wheel);
}

void pressKey(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const char ascii = QTest::keyToAscii(key);
    const QString text = ascii ? QString(QLatin1Char(ascii)) : QString();
    const QPointer<QWindow> target(window);
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::processEvents();
    // Handling the press may have destroyed the window, in which case the release has no receiver.
    if (!target)
        return;
    qt_handleKeyEvent(target, QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::processEvents();
}

bool blockedByModal(const QWidget *window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    // A modal window does not block itself, and with none up the result is false.
    return modal && modal != window;
}

} // namespace monkey
