#pragma once

#include "forms/test_window.h"

#include <memory>

namespace Ui {
class TForma2;
}

// The part B window: two calculations answered with typed whole numbers and a yes/no question.
//
// Its controls (uni.ui) by role; Memo1..Memo3 hold questions 1 to 3:
//   Edit1                 question 1: the heat, typed in joules or kilojoules (Label2 "Дж")
//   Edit2                 question 2: the voltage, typed in volts (Label3 "В")
//   RadioButton1, 2       question 3: "Да", "Нет"
//   button1               "Узнать результат"
//   Button2, Button3      "Начать заново", "В меню"
//   Label4, Edit3, Edit4  the score sentence and its count and percentage boxes
//   Label1                the heading "Часть B"
class TForma2 : public forms::TestWindow
{
    Q_OBJECT

public:
    explicit TForma2(QWidget *parent = nullptr);
    ~TForma2() override;

public Q_SLOTS:
    void button1Click(); // "Узнать результат"
    void Button2Click(); // "Начать заново"
    void Button3Click(); // "В меню"

private:
    Judgement judgeAnswers() const override;
    void clearAnswers() override;
    forms::ScoreLine scoreLine() const override;
    void describeAnswersForScreenReaders();

    const std::unique_ptr<Ui::TForma2> ui;
};

// The program's one part B window, created hidden at start-up.
extern TForma2 *Forma2;
