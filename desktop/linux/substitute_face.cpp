#include "desktop/substitute_face.h"

namespace controls {

// fontconfig finds the installed face itself.
void provideSubstituteFace() {}

} // namespace controls
