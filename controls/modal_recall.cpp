#include "controls/modal_recall.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace controls {

namespace {

void restore(QWidget &window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
}

void recall(QWidget &box)
{
    if (QWidget *owner = box.parentWidget())
        restore(*owner->window());
    restore(box);
    box.raise();
    box.activateWindow();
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
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ModalRecall::~ModalRecall()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ModalRecall::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const xcb_window_t window = turnedTo(*static_cast<const xcb_generic_event_t *>(message));
    if (window == XCB_WINDOW_NONE || window == static_cast<xcb_window_t>(m_box.winId()))
        return false;
    // After the event: Qt is in the middle of handling it. The box is the context, so nothing
    // runs once it is gone.
    QWidget *box = &m_box;
    QMetaObject::invokeMethod(
        box, [box] { recall(*box); }, Qt::QueuedConnection);
    return false;
}

} // namespace controls
