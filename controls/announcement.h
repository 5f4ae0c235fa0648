#pragma once

#include <QWidget>

namespace controls {

// What a window tells a screen reader of an action that changes nothing the focus is on, such as
// clearing every answer: a notification that appears with the text as its name, as the score
// sentence does, but takes no room and draws nothing, since the screen already shows the change.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *window);

    // A screen reader says `text` at once.
    void say(const QString &text);
};

} // namespace controls
