#include "desktop/screen_reader_notice.h"

namespace desktop {

// Qt's AT-SPI bridge tells of a notice as it shows.
void tellScreenReader(const QWidget &, const QString &) {}

} // namespace desktop
