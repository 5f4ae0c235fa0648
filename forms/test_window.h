#pragma once

#include "forms/form_window.h"
#include "forms/invalid_answer_message.h"
#include "forms/score_line.h"

#include <cstdint>
#include <variant>

namespace controls {
class Announcement;
}

namespace forms {

// A window of test questions with a score line: its check button judges the answers and shows
// the score, or the «Ошибка» box over a typed answer that is not a whole number; «Начать заново»
// clears the answers and the score; «В меню» (and the close request) hides the window and clears
// it. Each part gives its controls, how its answers are judged and how they are cleared.
class TestWindow : public FormWindow
{
    Q_OBJECT

protected:
    TestWindow(int questionCount, QWidget *parent);

    // What judging the answers comes to: the number of correct answers, or the typed answer that
    // is not a whole number.
    using Judgement = std::variant<std::int32_t, QWidget *>;
    virtual Judgement judgeAnswers() const = 0;
    // Leaves every answer as the window first showed it.
    virtual void clearAnswers() = 0;
    virtual ScoreLine scoreLine() const = 0;

    // What the window's three buttons do.
    void check();
    void startAgain();
    void backToMenu();

    // The number of correct answers of the completed check, 0 while the window is open for
    // answers. The check button is disabled from a completed check until the window is cleared,
    // so the count always starts from 0.
    std::int32_t CorrectCount = 0;

private:
    void closeRequested() override;
    // The score boxes over their runs of blanks in the sentence as it is drawn now.
    void layoutScaled() override;
    void clear();

    const int m_questionCount;
    // Tells a screen reader that «Начать заново» has cleared the answers.
    controls::Announcement *const m_cleared;
    // The «Ошибка» box for a typed answer that is no whole number.
    InvalidAnswerMessage m_invalidAnswer;
};

} // namespace forms
