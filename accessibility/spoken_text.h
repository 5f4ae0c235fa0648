#pragma once

class QString;
class QWidget;

namespace accessibility {

// `shown` as a screen reader should say it. A few of the windows' texts are written with Latin
// letters where the learner reads Russian ones («Часть A», «Часть B», «из A и B частей», a
// temperature of «20C»), and a Russian voice spells those out as English letters ("эй", "би",
// "си"); here they are the letters and words the learner means. The texts shown stay as they are.
QString spoken(const QString &shown);

// Names `window` and each of its labels whose text or title a screen reader would misread by the
// text spoken() makes of it; the others keep their own text as their name.
void nameAsSpoken(QWidget &window);

} // namespace accessibility
