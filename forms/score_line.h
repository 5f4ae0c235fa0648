#pragma once

class QPushButton;
class QString;
class QWidget;

namespace controls {
class ScoreBox;
class ScoreSentence;
} // namespace controls

namespace forms {

// The result sentence of a test window, the two boxes that lie over its two runs of blanks (the
// count, then the percentage) and the check button that produced it.
struct ScoreLine
{
    controls::ScoreSentence *sentence;
    controls::ScoreBox *countBox;
    controls::ScoreBox *percentBox;
    QPushButton *checkButton;
};

// Makes each box wide enough for every result a part of `questionCount` questions can show in it
// (a box designed wider keeps its width) and moves it horizontally to the middle of its run of
// blanks in the sentence as the sentence's font draws it, so that no letter of the sentence is
// covered. A sentence with fewer than two runs, or a box wider than its run, is a design fault:
// it is reported with a warning (the boxes then stay put).
void placeBoxesOverBlanks(const ScoreLine &line, int questionCount);

// Writes the count and the percentage, shows the sentence and the boxes, and disables the check
// button so the same answers cannot be counted twice.
void showScore(const ScoreLine &line, const QString &countText, const QString &percentText);

// Hides the sentence and the boxes, empties the boxes and enables the check button again.
void clearScore(const ScoreLine &line);

} // namespace forms
