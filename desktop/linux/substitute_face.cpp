#include "desktop/substitute_face.h"

namespace desktop {

// fontconfig finds the installed face itself.
void provideSubstituteFace() {}

// fontconfig names no face "MS Sans Serif" unless it maps the name to another one.
bool systemHasOwnDesignFamily()
{
    return false;
}

QFont::HintingPreference designHinting()
{
    return QFont::PreferDefaultHinting;
}

} // namespace desktop
