/*
 * Takes a test from answers to score and back: judging ends in a message over a bad answer or a
 * shown score, and both ways of leaving that score share clear().
 */
#include "forms/test_window.h"

#include "controls/announcement.h"
#include "scoring/score.h"

namespace forms {

TestWindow::TestWindow(int questionCount, QWidget *parent)
    : FormWindow(parent), m_questionCount(questionCount),
      m_cleared(new controls::Announcement(this)), m_invalidAnswer(this)
{
}

void TestWindow::check()
{
    const Judgement judgement = judgeAnswers();
    if (QWidget *const *inError = std::get_if<QWidget *>(&judgement)) {
        // Returning here leaves CorrectCount and the score line untouched, so the check button
        // stays enabled for another try.
        m_invalidAnswer.show(*inError);
        return;
    }
    CorrectCount = std::get<std::int32_t>(judgement);
    const scoring::Score score = scoring::makeScore(CorrectCount, m_questionCount);
    showScore(scoreLine(), QString::fromStdString(score.scoreText),
              QString::fromStdString(score.percentText));
}

void TestWindow::startAgain()
{
    clear();
    m_cleared->say(QStringLiteral("Ответы стёрты."));
}

void TestWindow::backToMenu()
{
    // Hidden first, so the learner does not see the answers being emptied.
    hide();
    clear();
}

void TestWindow::closeRequested()
{
    backToMenu();
}

void TestWindow::layoutScaled()
{
    placeBoxesOverBlanks(scoreLine(), m_questionCount);
}

void TestWindow::clear()
{
    clearAnswers();
    clearScore(scoreLine());
    CorrectCount = 0;
}

} // namespace forms
