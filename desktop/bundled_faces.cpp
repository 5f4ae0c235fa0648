#include "desktop/bundled_faces.h"

#include <QFontDatabase>
#include <QString>

namespace desktop {

void loadBundledFaces()
{
    // The windows are laid out for Liberation Sans; the resource comes from
    // desktop/CMakeLists.txt.
    static const bool loaded = [] {
        bool all = true;
        for (const char *face : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})
            all = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") +
                                                    QLatin1String(face)) >= 0 &&
                  all;
        return all;
    }();
    if (!loaded)
        qWarning("The program's own font could not be loaded");
}

} // namespace desktop
