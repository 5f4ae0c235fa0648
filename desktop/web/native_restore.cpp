#include "desktop/native_restore.h"

namespace desktop {

// The page has no window manager of its own to ask: Qt's restore, raise and activation are the
// whole of bringing a window back there.
bool restoreNatively(QWidget &)
{
    return false;
}

} // namespace desktop
