#include "desktop/substitute_face.h"

#include "desktop/bundled_faces.h"

namespace desktop {

// The browser lends the page none of its fonts: Qt has only the face it embeds, and the program
// brings its own.
void provideSubstituteFace()
{
    loadBundledFaces();
}

bool systemHasOwnDesignFamily()
{
    return false;
}

// Qt draws the text itself with FreeType; its default hinting is the one the windows were laid
// out with on Linux.
QFont::HintingPreference designHinting()
{
    return QFont::PreferDefaultHinting;
}

} // namespace desktop
