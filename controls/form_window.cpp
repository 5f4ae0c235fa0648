#include "controls/form_window.h"

#include "controls/answer_group.h"
#include "controls/completing_combo_box.h"
#include "controls/design_fonts.h"
#include "controls/drawn_title_buttons.h"
#include "controls/frame_hints.h"
#include "controls/screen_fit.h"
#include "controls/system_colors.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace controls {

namespace {

constexpr char designedPositionProperty[] = "designedPosition";
constexpr char systemBackgroundProperty[] = "systemBackground";

void applySystemBackground(QWidget *window)
{
    const QString name = window->property(systemBackgroundProperty).toString();
    if (name.isEmpty())
        return;
    if (name != QLatin1String("ButtonHighlight")) {
        qWarning("Unknown system background colour %s", qPrintable(name));
        return;
    }
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, systemColor(SystemColor::ButtonHighlight));
    window->setPalette(pal);
}

// The program's windows, the most recently activated last.
std::vector<FormWindow *> &activationOrder()
{
    static std::vector<FormWindow *> windows;
    return windows;
}

void forget(FormWindow *window)
{
    auto &windows = activationOrder();
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

} // namespace

FormWindow::FormWindow(QWidget *parent) : QWidget(parent) {}

FormWindow::~FormWindow()
{
    forget(this);
}

void FormWindow::setUpFrame()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    applySystemBackground(this);
    const double scale = layoutScale(property(fontPixelsProperty).toInt(), this);
    if (scale != 1.0) {
        // The window's own controls and those in answer groups: a radio group or a list lays out
        // its parts itself.
        QWidgetList controls = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (const AnswerGroup *group :
             findChildren<AnswerGroup *>(QString(), Qt::FindDirectChildrenOnly))
            controls << group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *control : controls)
            control->setGeometry(scaled(control->geometry(), scale));
        // A list's rows are designed sizes too: they hold text in the grown font.
        for (CompletingComboBox *list : findChildren<CompletingComboBox *>())
            list->setItemHeight(scaled(list->itemHeight(), scale));
    }
    // After the geometry, so that the labels size themselves to their texts in the new fonts.
    applyDesignFonts(this);
    setFixedSize(scaled(size().width(), scale), scaled(size().height(), scale));
    const QPoint position = property(designedPositionProperty).toPoint();
    move(scaled(position.x(), scale), scaled(position.y(), scale));
    new ScreenFit(this);
    disarmDrawnTitleButtons(*this);
}

void FormWindow::showAndActivate()
{
    // A Wayland client is never told that it was minimised, nor can it raise itself: only a
    // window shown anew is sure to come to the front there.
    if (isVisible() && QGuiApplication::platformName() == QLatin1String("wayland"))
        hide();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    closeRequested();
}

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    askForFixedFrame(*this, TitleButtons::None);
}

void FormWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    constexpr Qt::WindowStates resized = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & resized))
        setWindowState(windowState() & ~resized);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        forget(this);
        activationOrder().push_back(this);
    }
}

void FormWindow::setVisible(bool visible)
{
    const bool handOver = !visible && isActiveWindow();
    QWidget::setVisible(visible);
    if (handOver)
        activatePrevious();
}

void FormWindow::activatePrevious()
{
    const auto &windows = activationOrder();
    const auto next = std::find_if(windows.rbegin(), windows.rend(), [this](FormWindow *window) {
        return window != this && window->isVisible();
    });
    if (next != windows.rend())
        (*next)->activateWindow();
}

} // namespace controls
