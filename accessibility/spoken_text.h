#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace accessibility {

// A text as a screen reader should say it. A few of the windows' texts are written with Latin
// letters where the learner reads Russian ones («Часть A», «Часть B», «из A и B частей», a
// temperature of «20C»), and a Russian voice spells those out as English letters ("эй", "би",
// "си"); what is said has the letters and words the learner means. The texts shown stay as they
// are. A screen reader moves the caret and selects by offsets in the text it was told, so each
// offset in one text has its place in the other.
class SpokenText
{
public:
    explicit SpokenText(const QString &shown);

    const QString &said() const { return m_said; }

    // An offset inside a text that is said otherwise goes to where that text starts.
    int saidOffset(int shownOffset) const;
    int shownOffset(int saidOffset) const;

private:
    struct Replaced
    {
        int shownStart;
        int shownLength;
        int saidStart;
        int saidLength;
    };

    QString m_said;
    std::vector<Replaced> m_replaced;
};

// SpokenText(shown).said().
QString spoken(const QString &shown);

// Names `window` and each of its labels whose text or title a screen reader would misread by the
// text spoken() makes of it; the others keep their own text as their name.
void nameAsSpoken(QWidget &window);

} // namespace accessibility
