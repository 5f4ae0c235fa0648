#pragma once

namespace desktop {

// Loads the substitute face (Liberation Sans, regular and bold) from the program's resources, for
// a system that has none of its own (Windows, the browser). Loaded once however often it is
// asked; a warning if a face could not be loaded. Call once QGuiApplication exists.
void loadBundledFaces();

} // namespace desktop
