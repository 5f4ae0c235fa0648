#pragma once

namespace controls {

// A widget that carries this dynamic property set to true is decoration only (the menu's emblem,
// its olive band): assistive technology is not shown it at all.
inline constexpr char decorativeProperty[] = "decorative";

// Gives our windows and controls the accessible interfaces a screen reader needs and Qt 6.4's own
// do not give:
// - a program window is a frame (a plain top-level widget is otherwise a nameless "filler"), and
//   its decorative widgets are left out of its accessible children, and out of those of the
//   canvas its controls move onto when it scrolls;
// - an answer group is a group, named by its question;
// - a picture is an image whose name and description are its text alternative;
// - a drop-down list keeps its own accessible name once an item is chosen (Qt's reports the
//   chosen item as the name on Linux) and is labelled by its buddy label;
// - a one-line text box reports one attribute run over its whole text; Qt's reports an empty run
//   at every offset, from which Orca drops the text's last character;
// - an empty line edit entered with Tab reports no selection before its focus, which would keep
//   Orca from announcing it.
// Call once, after the application object is made and before the first window is.
void installAccessibleInterfaces();

} // namespace controls
