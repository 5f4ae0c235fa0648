#pragma once

// Qt encodes every text as UTF-8 whatever the locale says, but Xlib writes the window title that
// older window managers and tools read (WM_NAME) in the C library's character encoding: where no
// locale is set (LANG unset: the C locale, ASCII) or an 8-bit one is (ru_RU.CP1251), the Russian
// titles came out garbled there. Where the environment's locale has another character encoding,
// this names a UTF-8 one for LC_CTYPE in the environment, the language's own where it is installed
// (ru_RU.UTF-8), C.UTF-8 otherwise; every other category keeps what the environment gave it.
// Call it before QApplication is made: Qt reads the locale from the environment then, and from
// Qt 6.5 on makes the same switch itself, with a warning on stderr.
void useUtf8CharacterEncoding();
