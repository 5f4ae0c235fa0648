#pragma once

namespace accessibility {

// Gives our windows and controls the accessible interfaces a screen reader needs and Qt 6.4's own
// do not give:
// - a program window is a frame (a plain top-level widget is otherwise a nameless "filler"), and
//   its decorative widgets (decorativeProperty, design_properties.h) are left out of its accessible
//   children, and out of those of the canvas its controls move onto when it scrolls;
// - an answer group is a group, named by its question; the score sentence and an announcement are
//   notifications, said as they appear;
// - a picture is an image whose name and description are its text alternative;
// - a drop-down list keeps its own accessible name once an item is chosen (Qt's reports the
//   chosen item as the name on Linux); one that is given a name is not labelled by its buddy
//   label, which a screen reader would say instead of the name;
// - a one-line text box reports one attribute run over its whole text; Qt's reports an empty run
//   at every offset, from which Orca drops the text's last character;
// - a one-line box reports its selection and caret only once its focus has been reported, so that
//   a screen reader announces a box entered with Tab once, and not its deselection as it is left;
// - a memo's text is read as spoken() says it (memo_accessible.h).
// Call once, after the application object is made and before the first window is.
void installAccessibleInterfaces();

// While an object of this class lives, the program's windows are being built: what the controls
// of windows not shown yet report is kept from assistive technology, which reads them afresh
// when they show, so that a screen reader is not kept busy with them while the learner waits
// for the first window.
class WindowsBeingBuilt
{
public:
    WindowsBeingBuilt();
    ~WindowsBeingBuilt();
    WindowsBeingBuilt(const WindowsBeingBuilt &) = delete;
    WindowsBeingBuilt &operator=(const WindowsBeingBuilt &) = delete;
};

} // namespace accessibility
