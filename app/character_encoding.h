#pragma once

// Qt encodes every text as UTF-8 whatever the locale says, but Xlib writes the window title that
// older window managers and tools read (WM_NAME) in the C library's character encoding. Where no
// locale is set (LANG unset: the C locale, ASCII) the Russian titles came out garbled there.
// Switches the character encoding alone to UTF-8 when it is another one, as Qt 6.5 does itself.
// Call it after QApplication is made, which sets the C library's locale from the environment.
void useUtf8CharacterEncoding();
