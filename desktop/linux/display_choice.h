#pragma once

// Which window system the program is shown on, decided before QApplication is built: Qt on its
// own tries Wayland first once its Wayland plugin is installed, where windows keep no position
// and get title-bar buttons drawn by Qt, and it aborts where no display can be reached at all.
enum class DisplayChoice {
    AsChosen,  // the user named a platform (QT_QPA_PLATFORM or -platform): it stands
    X11,       // an X display answers (an X11 session, or XWayland): use it
    QtDefault, // no X display, but a Wayland compositor answers: Qt's own choice stands
    None,      // nothing to show windows on
};

// Whether the command line carries Qt's own -platform option (also spelt --platform).
bool platformOnCommandLine(int argc, const char *const *argv);

// The decision for this process: reads the environment and tries the displays it names.
DisplayChoice chooseDisplay(int argc, const char *const *argv);

// The one line printed where no display can be reached.
extern const char noDisplayMessage[];
