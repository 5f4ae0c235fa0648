#include "controls/announcement.h"

namespace controls {

Announcement::Announcement(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcement"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcement::say(const QString &text)
{
    // A notification is announced as it appears, so it first goes away.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace controls
