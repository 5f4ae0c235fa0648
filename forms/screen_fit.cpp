#include "forms/screen_fit.h"

#include "desktop/frame_extents.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace forms {

namespace {

// The coordinate that puts a frame `length` long at `designed` if it fits between `first` and
// `first + room`, and otherwise moves it in as little as it takes (to `first` if it is too long).
int clampedStart(int designed, int length, int first, int room)
{
    return std::max(first, std::min(designed, first + room - length));
}

// The frame the window manager gave the program's windows most recently: it stands in for a
// window's own where nothing tells that (another platform than X11, a window hidden again).
QMargins &lastKnownFrame()
{
    static QMargins frame;
    return frame;
}

// How far the frame of a window that scrolls stays from the work area's far edge.
constexpr int shortOfTheWorkArea = 1;

// A frame wider on every side than the window managers draw at 96 dpi (xfwm4: 5 px borders, a
// 29 px title bar), grown with the resolution as some managers grow their title bars.
constexpr QMargins widerThanManagersDraw(16, 64, 16, 16);
constexpr int designedDpi = 96;

QMargins widerOfEachSide(const QMargins &a, const QMargins &b)
{
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()),
            std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
}

Qt::ScrollBarPolicy scrollBarPolicy(Qt::Orientations scrolls, Qt::Orientation direction)
{
    return scrolls.testFlag(direction) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

} // namespace

WindowPlacement placeWindow(const QRect &available, const QMargins &frame,
                            const QPoint &designedTopLeft, const QSize &designedClient,
                            int scrollBarExtent)
{
    // Qt on Windows reckons a frame without the border that Windows 10 and 11 keep invisible,
    // and for a fixed window under Wine that border is wider than the frame drawn: a side comes
    // out negative, as if the frame lay inside the client area, and the client area would reach
    // past the work area by as much. No frame lies inside its window: such a side counts as none.
    const QMargins counted = widerOfEachSide(frame, QMargins());
    const QSize room(available.width() - counted.left() - counted.right(),
                     available.height() - counted.top() - counted.bottom());
    // A scroll bar in one direction narrows the room in the other: settled in two rounds.
    Qt::Orientations scrolls;
    for (int round = 0; round < 2; ++round) {
        const int verticalBar = scrolls.testFlag(Qt::Vertical) ? scrollBarExtent : 0;
        const int horizontalBar = scrolls.testFlag(Qt::Horizontal) ? scrollBarExtent : 0;
        if (designedClient.width() + verticalBar > room.width())
            scrolls |= Qt::Horizontal;
        if (designedClient.height() + horizontalBar > room.height())
            scrolls |= Qt::Vertical;
    }
    // A frame that fills the work area in a direction is maximised in it by some window managers
    // (xfwm4), and a fixed window cannot be given back its frame there: the frame of a window
    // that scrolls stops short of the area's far edge.
    const QSize client(
        scrolls.testFlag(Qt::Horizontal)
            ? room.width() - shortOfTheWorkArea
            : designedClient.width() + (scrolls.testFlag(Qt::Vertical) ? scrollBarExtent : 0),
        scrolls.testFlag(Qt::Vertical)
            ? room.height() - shortOfTheWorkArea
            : designedClient.height() + (scrolls.testFlag(Qt::Horizontal) ? scrollBarExtent : 0));
    const QSize outer = client.grownBy(counted);
    const auto start = [&](Qt::Orientation direction, int designed, int length, int first,
                           int areaLength) {
        return scrolls.testFlag(direction) ? first
                                           : clampedStart(designed, length, first, areaLength);
    };
    return {{start(Qt::Horizontal, designedTopLeft.x(), outer.width(), available.x(),
                   available.width()),
             start(Qt::Vertical, designedTopLeft.y(), outer.height(), available.y(),
                   available.height())},
            client,
            scrolls};
}

ScreenFit::ScreenFit(QWidget *window)
    : QObject(window), m_window(window), m_designedTopLeft(window->pos()),
      m_designedClient(window->size()), m_applied{m_designedTopLeft, m_designedClient, {}}
{
    window->installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // Shown: before the window is mapped, and again right after, when the platform may know
        // its frame. Moved: the window manager may have framed it since; a move of the learner's
        // own is left as it is.
        if (event->type() == QEvent::Show) {
            if (const QWindow *handle = m_window->windowHandle()) {
                connect(handle, &QWindow::screenChanged, this, &ScreenFit::onScreenChanged,
                        Qt::UniqueConnection);
                watch(handle->screen());
            }
            QMetaObject::invokeMethod(this, &ScreenFit::place, Qt::QueuedConnection);
            place();
        }
        if (event->type() == QEvent::Move && frame() != m_placedFrame)
            place();
        return false;
    }
    return wheelScrollsWindow(watched, event) || focusFollowedIntoView(watched, event);
}

void ScreenFit::onScreenChanged(QScreen *screen)
{
    watch(screen);
    refit();
}

void ScreenFit::watch(QScreen *screen)
{
    if (screen == m_watchedScreen)
        return;
    if (m_watchedScreen)
        disconnect(m_watchedScreen, nullptr, this, nullptr);
    m_watchedScreen = screen;
    if (!screen)
        return;
    connect(screen, &QScreen::geometryChanged, this, &ScreenFit::refit);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::refit);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenFit::onResolutionChanged);
}

void ScreenFit::onResolutionChanged()
{
    Q_EMIT resolutionChanged();
    refit();
}

void ScreenFit::setDesign(QPoint designedTopLeft, QSize designedClient)
{
    m_designedTopLeft = designedTopLeft;
    m_designedClient = designedClient;
    if (m_scrollArea)
        m_scrollArea->widget()->setFixedSize(designedClient);
}

void ScreenFit::refit()
{
    if (m_window->isVisible())
        place();
}

const QScreen *ScreenFit::placementScreen() const
{
    // A shown window is on the screen the platform says; one about to be shown goes where it
    // was designed.
    const QWindow *handle = m_window->windowHandle();
    if (handle && handle->isVisible() && handle->screen())
        return handle->screen();
    if (const QScreen *designed = QGuiApplication::screenAt(m_designedTopLeft))
        return designed;
    return m_window->screen();
}

void ScreenFit::place()
{
    const QScreen *screen = placementScreen();
    const QMargins frame = this->frame();
    m_placedFrame = frame;
    // Where the frame is now, reckoned as apply() places it, so that placing anew moves nothing
    // that fits.
    const QPoint frameNow = m_window->frameGeometry().topLeft() -
                            (frameUnknown() ? QPoint(frame.left(), frame.top()) : QPoint());
    const QPoint from =
        screen->geometry().contains(m_designedTopLeft) ? m_designedTopLeft : frameNow;
    const WindowPlacement placement =
        placeWindow(screen->availableGeometry(), frame, from, m_designedClient, scrollBarExtent());
    if (placement != m_applied)
        apply(placement, frame);
}

QMargins ScreenFit::frame()
{
    const QWindow *handle = m_window->windowHandle();
    QMargins frame;
    if (handle && handle->isVisible()) {
        frame = handle->frameMargins();
    } else if (handle && !m_managerAsked) {
        // Once, before the window is first mapped; the frame Qt knows from then on takes over.
        m_managerAsked = true;
        const std::optional<QMargins> expected = desktop::expectedFrameMargins(*handle);
        frame = expected.value_or(QMargins());
        if (!expected) {
            m_frameUntold = true;
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
    }
    if (!frame.isNull()) {
        lastKnownFrame() = frame;
        if (m_frameUntold) {
            m_frameUntold = false;
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
    }
    return m_frameUntold ? untoldFrame() : lastKnownFrame();
}

QMargins ScreenFit::untoldFrame() const
{
    // Too wide a frame maps the window smaller than it will be and too narrow one may make it
    // fill the work area, and a window maximised there cannot be given its frame back: as wide
    // as any frame seen, and wider than the managers draw.
    const int dpi = std::max(designedDpi, qRound(m_window->screen()->logicalDotsPerInchY()));
    const QMargins wide = widerThanManagersDraw * dpi / designedDpi;
    return widerOfEachSide(wide, lastKnownFrame());
}

bool ScreenFit::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    const QWindow *handle = m_window->windowHandle();
    if (eventType == "xcb_generic_event_t" && handle &&
        desktop::reportedFrameMargins(*handle, message))
        // After the event: Qt is still handling it.
        QMetaObject::invokeMethod(this, &ScreenFit::refit, Qt::QueuedConnection);
    return false;
}

void ScreenFit::apply(const WindowPlacement &placement, const QMargins &frame)
{
    // Recorded first: moving the window below comes back here through its Move event.
    m_applied = placement;
    if (placement.scrolls && !m_scrollArea)
        moveControlsOntoCanvas();
    if (m_scrollArea) {
        m_scrollArea->setHorizontalScrollBarPolicy(
            scrollBarPolicy(placement.scrolls, Qt::Horizontal));
        m_scrollArea->setVerticalScrollBarPolicy(scrollBarPolicy(placement.scrolls, Qt::Vertical));
        m_scrollArea->setGeometry({{}, placement.clientSize});
        // The control the learner is at stays in view whatever the new size.
        showFocusedControl(QApplication::focusWidget());
    }
    m_window->setFixedSize(placement.clientSize);
    // Once the window exists, move() places the frame by the frame Qt knows of this window. Before
    // its first mapping it knows none and would put the client area where the frame belongs (the
    // title bar off the top of the screen): the client area is placed inside the expected frame.
    m_window->move(placement.frameTopLeft +
                   (frameUnknown() ? QPoint(frame.left(), frame.top()) : QPoint()));
}

bool ScreenFit::frameUnknown() const
{
    return m_window->testAttribute(Qt::WA_WState_Created) &&
           m_window->geometry() == m_window->frameGeometry();
}

void ScreenFit::moveControlsOntoCanvas()
{
    const QWidgetList controls =
        m_window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    m_scrollArea = new QScrollArea(m_window);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->viewport()->setBackgroundRole(QPalette::Window);
    auto *canvas = new DesignedLayout;
    canvas->setFixedSize(m_designedClient);
    // The canvas is inside the window before the controls move onto it: within one window Qt
    // keeps the focus chain, so the designed tab order stays as it is.
    m_scrollArea->setWidget(canvas);
    m_scrollArea->show();
    for (QWidget *control : controls) {
        const bool hidden = control->isHidden();
        control->setParent(canvas); // appended in order: the stacking order stays too
        control->setVisible(!hidden);
    }
    // A list takes the focus from a wheel turned over it and then changes its item: on a window
    // the learner scrolls with the wheel, answers would change unseen. It takes the focus from
    // a click or Tab only, and passes the wheel on to the window while it has no focus.
    for (QComboBox *list : canvas->findChildren<QComboBox *>()) {
        if (list->focusPolicy() == Qt::WheelFocus)
            list->setFocusPolicy(Qt::StrongFocus);
    }
    // Every control, and every part of one, that can take the focus tells why it took it.
    for (QWidget *control : canvas->findChildren<QWidget *>())
        control->installEventFilter(this);
}

bool ScreenFit::wheelScrollsWindow(QObject *watched, QEvent *event) const
{
    const auto *list = qobject_cast<QComboBox *>(watched);
    if (event->type() != QEvent::Wheel || !list || list->hasFocus())
        return false;
    QCoreApplication::sendEvent(m_scrollArea->viewport(), event);
    return true;
}

bool ScreenFit::focusFollowedIntoView(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    auto *control = static_cast<QWidget *>(watched);
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (event->type() == QEvent::FocusOut) {
        if (reason == Qt::ActiveWindowFocusReason)
            m_focusWhenLeft = control;
        return false;
    }
    switch (reason) {
    // The learner pointed at the control: it shows where the pointer is, and a view scrolled
    // under the pressed button would take the release away from it, and the click with it.
    case Qt::MouseFocusReason:
    // Back from a list's pop-up, to the list it dropped down from.
    case Qt::PopupFocusReason:
        return false;
    // The window is active again. Where the focus is where it was when the window was left, the
    // view stays where the learner left it (the click that activates the window lands where it
    // was aimed); where the program moved it meanwhile (the «Ошибка» box hands the focus to the
    // answer in error), or the window shows for the first time, the control is brought into view.
    case Qt::ActiveWindowFocusReason:
        if (control != m_focusWhenLeft)
            showFocusedControl(control);
        return false;
    // The keyboard (Tab, Backtab, arrows, a mnemonic) or the program moved it.
    default:
        showFocusedControl(control);
        return false;
    }
}

void ScreenFit::showFocusedControl(QWidget *focused) const
{
    if (focused && m_scrollArea->widget()->isAncestorOf(focused))
        m_scrollArea->ensureWidgetVisible(focused);
}

int ScreenFit::scrollBarExtent() const
{
    return m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_window);
}

} // namespace forms
