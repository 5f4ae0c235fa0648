#pragma once

#include <QString>

class QWidget;

namespace monkey {

// What a test window shows of its answers, read from its widgets alone in the window's own order,
// whichever question each belongs to: the check boxes and radio buttons checked, every list's row
// and text, every answer box's text (the score boxes are no answers). It knows nothing of how the
// window reads its controls into an answer sheet, so that it holds the window to what is on the
// screen, never to a second copy of that reading.
struct ShownAnswers
{
    QString text; // for comparing and for the log
    bool blank;   // nothing checked, no list with a row chosen, every answer box empty
};

ShownAnswers shownAnswers(const QWidget &window);

} // namespace monkey
