/*
 * Loads the bundled faces and answers the design-font code's questions about family and hinting.
 */
#include "desktop/substitute_face.h"

#include "desktop/bundled_faces.h"

namespace desktop {

void provideSubstituteFace()
{
    loadBundledFaces();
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
