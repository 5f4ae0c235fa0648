#pragma once

class QLineEdit;

namespace forms {

// Empties a one-line box together with its undo history, so that no undo step can bring the
// erased text back. QLineEdit::clear() is itself an undo step that keeps what it removed, and
// each one adds to the history for as long as the window lives.
void erase(QLineEdit &box);

} // namespace forms
