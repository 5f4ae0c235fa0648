#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class QScreen;
class QScrollArea;

namespace forms {

// The canvas of a window's designed size that its controls are moved onto when its client area
// has to scroll (ScreenFit). A class of its own so that what serves the window's controls (its
// accessible interface) knows the canvas by its type.
class DesignedLayout : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// Where a window goes on its screen and how big its client area is.
struct WindowPlacement
{
    QPoint frameTopLeft; // the outer top-left corner of the window manager's frame
    QSize clientSize;
    Qt::Orientations scrolls; // the directions in which the client area scrolls over the layout

    friend bool operator==(const WindowPlacement &a, const WindowPlacement &b)
    {
        return a.frameTopLeft == b.frameTopLeft && a.clientSize == b.clientSize &&
               a.scrolls == b.scrolls;
    }
    friend bool operator!=(const WindowPlacement &a, const WindowPlacement &b) { return !(a == b); }
};

// The placement of a window designed with its frame's top-left corner at `designedTopLeft` and a
// client area of `designedClient`, on a screen whose area for windows (without panels) is
// `available`, in a frame of `frame` round the client area, with scroll bars `scrollBarExtent`
// thick. A frame that fits the area where it was designed stays exactly as designed. One that
// fits in size only is moved into the area as little as it takes. In a direction where it is too
// big, the frame takes the whole area but for a pixel at the far edge (a frame that fills the
// area is maximised by some window managers) and the client area scrolls over the designed
// layout; the other scroll bar's thickness is added in the other direction, where that still fits.
WindowPlacement placeWindow(const QRect &available, const QMargins &frame,
                            const QPoint &designedTopLeft, const QSize &designedClient,
                            int scrollBarExtent);

// Keeps a window of fixed designed size and position usable on a screen too small for it.
// Each time the window is shown, again once the window manager has told the frame's size, and
// whenever its screen changes under it (its size, its work area or its resolution: a projector
// plugged in, a panel added) or it goes to another screen, it is placed by placeWindow() on its
// screen, in the frame the manager puts round it (before the window is first mapped, an X11
// manager is asked what that frame will be; one too busy to answer in time is taken to draw a
// frame wider than any manager draws until it reports the frame, so that the first mapping never
// fills the work area, which xfwm4 would maximise). On the screen that holds its designed position
// it is placed from there, and so goes back to its designed place and size once it fits again; on
// another screen it is placed from where it is. When its client area
// has to scroll, the window's controls move, in their stacking and tab order and with their
// names, onto a canvas of the designed size inside a scroll area that fills the window; a control
// the keyboard or the program moves the focus to is scrolled into view, while one the learner
// clicks stays where it is, so that the release lands on what was pressed; and the mouse wheel
// scrolls the window even over a list, which it only changes when the list has the focus. A
// window that fits is left untouched.
// The controls move rather than the window being wrapped in a scroll area: the window stays the
// top-level widget the program and its globals know, and findChild() still finds every control.
class ScreenFit : public QObject, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // `window` has its designed controls, size and position already; the object is its child.
    explicit ScreenFit(QWidget *window);

    // The scroll area the window's controls are on, null while the window has needed none.
    QScrollArea *scrollArea() const { return m_scrollArea; }

    // The window's designed place and client size from now on (the window has been laid out for
    // another resolution); it is placed by them when it is next placed.
    void setDesign(QPoint designedTopLeft, QSize designedClient);

Q_SIGNALS:
    // The resolution of the shown window's screen has changed; the window is placed anew right
    // after this returns, by the design it has then.
    void resolutionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Where the manager did not tell the frame in time: its report, when it comes at last.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void place();
    // Places a shown window anew; a hidden one is placed when it is next shown.
    void refit();
    void onScreenChanged(QScreen *screen);
    void onResolutionChanged();
    void watch(QScreen *screen);
    const QScreen *placementScreen() const;
    QMargins frame();
    // The frame taken until a manager that did not answer in time reports the window's own.
    QMargins untoldFrame() const;
    void apply(const WindowPlacement &placement, const QMargins &frame);
    // Whether the window exists but Qt knows no frame round it yet: move() then places its client
    // area, not its frame.
    bool frameUnknown() const;
    void moveControlsOntoCanvas();
    bool wheelScrollsWindow(QObject *watched, QEvent *event) const;
    // Scrolls a control that takes the focus into view where the focus moved without the mouse.
    bool focusFollowedIntoView(QObject *watched, QEvent *event);
    void showFocusedControl(QWidget *focused) const;
    int scrollBarExtent() const;

    QWidget *const m_window;
    QPoint m_designedTopLeft;
    QSize m_designedClient;
    QScrollArea *m_scrollArea = nullptr;
    WindowPlacement m_applied;
    QMargins m_placedFrame;
    QPointer<QScreen> m_watchedScreen;
    // The control that had the focus when the window was last deactivated.
    QPointer<QWidget> m_focusWhenLeft;
    bool m_managerAsked = false;
    // The manager was asked and has not told the window's frame yet.
    bool m_frameUntold = false;
};

} // namespace forms
