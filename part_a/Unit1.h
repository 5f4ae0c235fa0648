#pragma once

#include "controls/form_window.h"
#include "controls/score_line.h"
#include "part_a/answer_key.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TForm1;
}

// The part A window: nine basic tasks answered by choosing items, ticking boxes or typing a number.
class TForm1 : public controls::FormWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

public Q_SLOTS:
    void Button1Click(); // "Узнать результат"
    void Button2Click(); // "В меню"
    void Button3Click(); // "Начать заново"

protected:
    void closeRequested() override;

private:
    void describeAnswersForScreenReaders();
    part_a::AnswerSheet answers() const;
    void reset();
    controls::ScoreLine scoreLine() const;

    const std::unique_ptr<Ui::TForm1> ui;
    std::int32_t CorrectCount = 0;
};

// The program's one part A window, created hidden at start-up.
extern TForm1 *Form1;
