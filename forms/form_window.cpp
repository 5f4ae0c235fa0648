#include "forms/form_window.h"

#include "controls/answer_group.h"
#include "controls/completing_combo_box.h"
#include "controls/system_colors.h"
#include "desktop/bring_back.h"
#include "desktop/drawn_title_buttons.h"
#include "desktop/frame_hints.h"
#include "forms/design_fonts.h"
#include "forms/design_properties.h"
#include "forms/screen_fit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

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
    pal.setColor(QPalette::Window, controls::systemColor(controls::SystemColor::ButtonHighlight));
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
    setWindowFlags(Qt::Window | desktop::fixedFrameFlags(desktop::TitleButtons::None));
    applySystemBackground(this);
    recordDesign();
    layOut();
    move(m_scaledTopLeft); // scaled by layOut()
    m_screenFit = new ScreenFit(this);
    // A screen whose resolution changes under a shown window has it laid out anew before it is
    // placed anew; a hidden one is laid out when it is next shown.
    connect(m_screenFit, &ScreenFit::resolutionChanged, this, &FormWindow::layOutAnew);
    desktop::disarmDrawnTitleButtons(*this);
}

void FormWindow::recordDesign()
{
    // The window's own controls and those in answer groups: a radio group or a list lays out
    // its parts itself.
    QWidgetList controls = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const controls::AnswerGroup *group :
         findChildren<controls::AnswerGroup *>(QString(), Qt::FindDirectChildrenOnly))
        controls << group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls)
        m_designedControls.push_back({control, control->geometry()});
    // A list's rows are designed sizes too: they hold text in the grown font.
    for (controls::CompletingComboBox *list : findChildren<controls::CompletingComboBox *>())
        m_designedLists.push_back({list, list->itemHeight()});
    m_design = {property(designedPositionProperty).toPoint(), size()};
}

void FormWindow::layOut()
{
    m_layoutDpi = logicalDpiY();
    const double scale = layoutScale(property(fontPixelsProperty).toInt(), this);
    for (const DesignedControl &designed : m_designedControls)
        designed.control->setGeometry(scaled(designed.geometry, scale));
    for (const DesignedList &designed : m_designedLists)
        designed.list->setItemHeight(scaled(designed.itemHeight, scale));
    // After the geometry, so that the labels size themselves to their texts in the new fonts.
    applyDesignFonts(this);
    m_scaledTopLeft = {scaled(m_design.topLeft.x(), scale), scaled(m_design.topLeft.y(), scale)};
    m_scaledClient = {scaled(m_design.client.width(), scale),
                      scaled(m_design.client.height(), scale)};
    setFixedSize(m_scaledClient);
    layoutScaled();
}

void FormWindow::layOutAnew()
{
    if (logicalDpiY() == m_layoutDpi)
        return;
    layOut();
    m_screenFit->setDesign(m_scaledTopLeft, m_scaledClient);
}

void FormWindow::showAndActivate()
{
    desktop::bringBack(*this);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    closeRequested();
}

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    desktop::askForFixedFrame(*this, desktop::TitleButtons::None);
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
    if (visible && m_screenFit)
        layOutAnew();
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
    if (next == windows.rend())
        return;
    // Back to the menu means back on the screen: a window the learner minimised, shaded or sent
    // to another desktop meanwhile comes back, where a window manager without a task bar would
    // leave none of the program's.
    (*next)->showAndActivate();
}

} // namespace forms
