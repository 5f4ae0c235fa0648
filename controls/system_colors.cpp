/*
 * Translates the design's colours into application palette roles, reading the palette at each call
 * so that later changes count.
 */
#include "controls/system_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace controls {

QColor systemColor(SystemColor color)
{
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case SystemColor::Window:
        return palette.color(QPalette::Base);
    case SystemColor::ButtonHighlight:
        return palette.color(QPalette::Light);
    case SystemColor::AppWorkspace:
        return palette.color(QPalette::Dark);
    }
    // Reached only by a value outside the enumeration: an invalid colour.
    return {};
}

} // namespace controls
