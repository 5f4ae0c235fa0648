#include "forms/score_line.h"

#include "controls/score_box.h"
#include "controls/score_sentence.h"
#include "forms/erase.h"
#include "scoring/score.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

struct BlankRun
{
    int left;
    int width;
};

// The runs of two or more blanks in the sentence, in client pixels of the sentence's parent.
std::vector<BlankRun> blankRuns(const controls::ScoreSentence &sentence)
{
    const QFontMetrics metrics(sentence.font());
    const QString text = sentence.text();
    std::vector<BlankRun> runs;
    const qsizetype length = text.size();
    for (qsizetype first = 0; first < length; ++first) {
        if (text[first] != u' ')
            continue;
        qsizetype past = first + 1;
        while (past < length && text[past] == u' ')
            ++past;
        if (past - first >= 2) {
            const int start = metrics.horizontalAdvance(text.left(first));
            const int end = metrics.horizontalAdvance(text.left(past));
            runs.push_back({sentence.x() + sentence.contentsRect().left() + start, end - start});
        }
        first = past; // text[past] is no blank
    }
    return runs;
}

// The sentence as a screen reader should say it: each run of blanks holds its result.
QString sentenceWithResults(const QString &sentence, const QStringList &results)
{
    QString filled;
    qsizetype next = 0;
    const qsizetype length = sentence.size();
    for (qsizetype i = 0; i < length; ++i) {
        const bool runStarts = sentence[i] == u' ' && i + 1 < length && sentence[i + 1] == u' ';
        if (!runStarts || next >= results.size()) {
            filled += sentence[i];
            continue;
        }
        filled += QLatin1Char(' ') + results[next++];
        while (i + 1 < length && sentence[i + 1] == u' ')
            ++i;
    }
    return filled.simplified();
}

// The count texts and the percent texts a part of `questionCount` questions can show.
struct PossibleResults
{
    QStringList counts;
    QStringList percents;
};

PossibleResults possibleResults(int questionCount)
{
    PossibleResults results;
    for (int count = 0; count <= questionCount; ++count) {
        const scoring::Score score = scoring::makeScore(count, questionCount);
        results.counts << QString::fromStdString(score.scoreText);
        results.percents << QString::fromStdString(score.percentText);
    }
    return results;
}

void widenFor(controls::ScoreBox *box, const QStringList &texts)
{
    int width = box->width();
    for (const QString &text : texts)
        width = std::max(width, box->widthFor(text));
    box->resize(width, box->height());
}

void centreOver(controls::ScoreBox *box, const BlankRun &run)
{
    if (box->width() > run.width)
        qWarning("Score box %s is wider than its run of blanks and covers the sentence",
                 qPrintable(box->objectName()));
    box->move(run.left + (run.width - box->width()) / 2, box->y());
}

} // namespace

void placeBoxesOverBlanks(const ScoreLine &line, int questionCount)
{
    const PossibleResults results = possibleResults(questionCount);
    widenFor(line.countBox, results.counts);
    widenFor(line.percentBox, results.percents);
    const std::vector<BlankRun> runs = blankRuns(*line.sentence);
    if (runs.size() < 2) {
        qWarning(
            "Score sentence %s has fewer than two runs of blanks; its boxes stay where they are",
            qPrintable(line.sentence->objectName()));
        return;
    }
    centreOver(line.countBox, runs[0]);
    centreOver(line.percentBox, runs[1]);
}

void showScore(const ScoreLine &line, const QString &countText, const QString &percentText)
{
    // A screen reader announces the sentence as it appears, saying it with both results and that
    // the check button, disabled, leaves the Tab order; the focus then moves on to the count box,
    // which, like the percent box, says only its own name and figure. The button keeps why it is
    // disabled as its description, for a screen reader's review to say again.
    const QString said = sentenceWithResults(line.sentence->text(), {countText, percentText});
    const QString unavailable = QStringLiteral("недоступна до «Начать заново».");
    line.sentence->setAccessibleName(
        QStringLiteral("%1. Кнопка «%2» %3").arg(said, line.checkButton->text(), unavailable));
    line.checkButton->setAccessibleDescription(QStringLiteral("Кнопка ") + unavailable);
    line.countBox->setText(countText);
    line.percentBox->setText(percentText);
    line.sentence->setVisible(true);
    line.countBox->setVisible(true);
    line.percentBox->setVisible(true);
    line.checkButton->setEnabled(false);
}

void clearScore(const ScoreLine &line)
{
    line.checkButton->setEnabled(true);
    line.checkButton->setAccessibleDescription({});
    erase(*line.countBox);
    erase(*line.percentBox);
    line.sentence->setVisible(false);
    line.countBox->setVisible(false);
    line.percentBox->setVisible(false);
}

} // namespace forms
