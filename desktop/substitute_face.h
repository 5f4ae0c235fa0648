#pragma once

namespace controls {

// Makes the face that stands in for the designed "MS Sans Serif" (Liberation Sans, regular and
// bold) available to Qt. Linux has it installed (fonts-liberation2); Windows has not, and the
// program brings it in its resources. Call once QGuiApplication exists.
void provideSubstituteFace();

} // namespace controls
