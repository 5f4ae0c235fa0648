#pragma once

#include <QString>

// The name the desktop shows for the program as a whole: the executable's file name without its
// folder, cut at its first full stop, every character after the first in lower case.
QString taskbarTitle(const QString &executablePath);
