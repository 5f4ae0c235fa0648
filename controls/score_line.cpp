/*
 * Lays the two result boxes over the gaps in a sentence and reveals the finished score. The gaps
 * are measured from the sentence's present text, font and position, so the boxes must be placed
 * again after a change to these or to a box's width.
 */
#include "controls/score_line.h"

#include "controls/score_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <vector>

namespace controls {

namespace {

struct BlankRun
{
    int left;
    int width;
};

// The runs of two or more blanks in the sentence, in client pixels of the sentence's parent.
std::vector<BlankRun> blankRuns(const QLabel &sentence)
{
    const QFontMetrics metrics(sentence.font());
    const QString text = sentence.text();
    std::vector<BlankRun> runs;
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    for (const QRegularExpressionMatch &match : blanks.globalMatch(text)) {
        const int start = metrics.horizontalAdvance(text.left(match.capturedStart()));
        const int end = metrics.horizontalAdvance(text.left(match.capturedEnd()));
        runs.push_back({sentence.x() + sentence.contentsRect().left() + start, end - start});
    }
    return runs;
}

void centreOver(QWidget *box, const BlankRun &run)
{
    // A box wider than its run overhangs both sides alike: 60 pixels over a run of 40 at 100
    // starts at 90.
    box->move(run.left + (run.width - box->width()) / 2, box->y());
}

} // namespace

void placeBoxesOverBlanks(const ScoreLine &line)
{
    const std::vector<BlankRun> runs = blankRuns(*line.sentence);
    // Without two runs neither box moves; runs after the second are ignored.
    if (runs.size() < 2)
        return;
    centreOver(line.countBox, runs[0]);
    centreOver(line.percentBox, runs[1]);
}

void showScore(const ScoreLine &line, const QString &countText, const QString &percentText)
{
    line.countBox->setText(countText);
    line.percentBox->setText(percentText);
    line.sentence->setVisible(true);
    line.countBox->setVisible(true);
    line.percentBox->setVisible(true);
    // Disabled last: a focused button then passes its focus on, and only a visible box can take
    // it.
    line.checkButton->setEnabled(false);
}

} // namespace controls
