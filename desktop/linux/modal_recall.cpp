#include "desktop/modal_recall.h"

#include "desktop/bring_back.h"
#include "desktop/platform.h"

#include "desktop/linux/show_anew.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace desktop {

namespace {

void recall(QWidget &box)
{
    if (QWidget *owner = box.parentWidget())
        bringBack(*owner->window());
    bringBack(box);
}

// The X window that the learner turned to, or XCB_WINDOW_NONE for any other event.
xcb_window_t turnedTo(const xcb_generic_event_t &event)
{
    switch (event.response_type & ~0x80) {
    case XCB_FOCUS_IN: {
        const auto &focus = reinterpret_cast<const xcb_focus_in_event_t &>(event);
        // Sent only because the pointer is over the window: no choice of the learner's.
        return focus.detail == XCB_NOTIFY_DETAIL_POINTER ? xcb_window_t(XCB_WINDOW_NONE)
                                                         : focus.event;
    }
    case XCB_BUTTON_PRESS:
        return reinterpret_cast<const xcb_button_press_event_t &>(event).event;
    default:
        return XCB_WINDOW_NONE;
    }
}

} // namespace

ModalRecall::ModalRecall(QWidget &box) : m_box(box)
{
    if (platform() == Platform::X11)
        QCoreApplication::instance()->installNativeEventFilter(this);
    else if (platform() == Platform::Wayland)
        QCoreApplication::instance()->installEventFilter(this);
}

// A QObject's event filter goes with it; the native one is taken off here.
ModalRecall::~ModalRecall()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ModalRecall::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const xcb_window_t window = turnedTo(*static_cast<const xcb_generic_event_t *>(message));
    if (window != XCB_WINDOW_NONE && window != static_cast<xcb_window_t>(m_box.winId()))
        later(recall);
    return false;
}

bool ModalRecall::eventFilter(QObject *watched, QEvent *event)
{
    // A Wayland compositor activates the window the learner turns to, blocked or not, and the one
    // it leaves the keyboard to when the box is minimised.
    if (event->type() == QEvent::WindowActivate && watched != &m_box && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isWindow())
        later([](QWidget &box) {
            // Showing the box anew may hand the keyboard to its window for a moment on the way.
            if (QApplication::activeWindow() != &box)
                showAnew(box);
        });
    return false;
}

void ModalRecall::later(void (*bringBack)(QWidget &box))
{
    // After the event: Qt is in the middle of handling it. This object is the context, so nothing
    // runs once the box is no longer shown modally: a box kept for later would be brought back
    // by the activation of its window as the learner dismisses it.
    QWidget *box = &m_box;
    QMetaObject::invokeMethod(
        this, [box, bringBack] { bringBack(*box); }, Qt::QueuedConnection);
}

} // namespace desktop
