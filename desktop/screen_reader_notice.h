#pragma once

class QString;
class QWidget;

namespace desktop {

// Has a screen reader say `text` at once, a notice that has just appeared in `window` (the score
// sentence, an announcement). On Linux Qt's AT-SPI bridge already tells of the notice as it
// shows, and Orca says it; Qt's UI Automation bridge tells nothing of it, so on Windows the
// window raises a UI Automation notification and a live-region change of its own.
void tellScreenReader(const QWidget &window, const QString &text);

} // namespace desktop
