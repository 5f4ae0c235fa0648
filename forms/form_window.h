#pragma once

#include <QWidget>

#include <vector>

namespace controls {
class CompletingComboBox;
}

namespace forms {

class ScreenFit;

// A top-level window of the program, built from its .ui description: the caption, the client size
// (the form's geometry), the designed screen position of the outer top-left corner, an optional
// system background colour, the window font and the designed font heights (the last three
// in the dynamic properties of design_properties.h).
// The frame is single and fixed: no resizing, no maximising and no title-bar buttons. On a screen
// too small for the designed frame the window is kept inside the screen and scrolls (ScreenFit).
// The window is laid out for its screen's resolution, and laid out anew when that changes.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FormWindow(QWidget *parent = nullptr);
    ~FormWindow() override;

    // Shows the window restored, on the current desktop, in front and active, out of whatever
    // state the window manager or the system left it in (desktop::bringBack()).
    void showAndActivate();

    // A window that goes away while active hands the activation to the program's window that was
    // active most recently before it and is still visible (normally the menu), brought back as
    // showAndActivate() does. Decided here, not in hideEvent(): Qt forgets the active window before
    // it sends the hide event.
    void setVisible(bool visible) override;

protected:
    // Turns the loaded description into the window's frame, laid out for its screen's
    // resolution; call right after setupUi().
    void setUpFrame();

    // Called each time the window has been laid out for a resolution (from setUpFrame() on): what
    // a window places by its controls' fonts is placed here.
    virtual void layoutScaled() {}

    // What the window does when the window manager asks it to close (Alt+F4, or a close box the
    // manager adds despite the hints). The close request itself is always refused.
    virtual void closeRequested() = 0;

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Also undoes a window manager's maximise or full screen: the designed size stays.
    void changeEvent(QEvent *event) override;

private:
    struct DesignedControl
    {
        QWidget *control;
        QRect geometry;
    };
    struct DesignedList
    {
        controls::CompletingComboBox *list;
        int itemHeight;
    };
    struct DesignedFrame
    {
        QPoint topLeft;
        QSize client;
    };

    void activatePrevious();
    // The controls' designed geometry, kept to lay the window out for any resolution.
    void recordDesign();
    // Fonts grown by the resolution, every position and size by the window font's text height.
    void layOut();
    // layOut() again where the screen's resolution is no longer the one laid out for.
    void layOutAnew();

    std::vector<DesignedControl> m_designedControls;
    std::vector<DesignedList> m_designedLists;
    DesignedFrame m_design;
    // The designed place and client size at the resolution laid out for.
    QPoint m_scaledTopLeft;
    QSize m_scaledClient;
    int m_layoutDpi = 0;
    ScreenFit *m_screenFit = nullptr;
};

} // namespace forms
