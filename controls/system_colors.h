#pragma once

#include <QColor>

namespace controls {

// The system colours the windows are designed with, taken from the application palette.
enum class SystemColor {
    Window,          // background of text boxes
    ButtonHighlight, // the light edge of 3-D controls (white in the standard scheme)
    AppWorkspace,    // the grey behind documents
};

QColor systemColor(SystemColor color);

} // namespace controls
