#include "desktop/substitute_face.h"

#include <QFontDatabase>
#include <QString>

namespace desktop {

void provideSubstituteFace()
{
    // The windows are laid out for Liberation Sans; the resource comes from
    // desktop/CMakeLists.txt. Loaded once, however often the look is set up.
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

bool systemHasOwnDesignFamily()
{
    return true;
}

QFont::HintingPreference designHinting()
{
    return QFont::PreferVerticalHinting;
}

} // namespace desktop
