#include "desktop/screen_reader_notice.h"

namespace desktop {

// Qt's page bridge gives the browser the notice as it shows.
void tellScreenReader(const QWidget &, const QString &) {}

} // namespace desktop
