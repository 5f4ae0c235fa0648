/*
 * Reduces a path to a title: "/opt/FizTest.bin" gives "Fiztest".
 */
#include "app/taskbar_title.h"

#include <QFileInfo>

QString taskbarTitle(const QString &executablePath)
{
    const QString fileName = QFileInfo(executablePath).fileName();
    // Without a full stop indexOf() gives -1, and left(-1) keeps the whole name.
    const QString stem = fileName.left(fileName.indexOf(QLatin1Char('.')));
    return stem.left(1) + stem.mid(1).toLower();
}
