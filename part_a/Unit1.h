#pragma once

#include "forms/test_window.h"
#include "part_a/answer_key.h"

#include <memory>

namespace Ui {
class TForm1;
}

// The part A window: nine basic tasks answered by choosing items, ticking boxes or typing a number.
//
// Its controls (Unit1.ui) by role; Memo1..Memo9 hold questions 1 to 9:
//   RadioGroup1..3        questions 1–3: state of matter, kinetic energy, ammeter (Image1)
//   ComboBox1..3          question 4: what the instruments А, Б, В (Label1..3) measure
//   ComboBox4..6          question 5: the names under the portraits Image2..4
//   CheckBox1..4          question 6: the dielectrics
//   CheckBox5..6          question 7: the ways to change internal energy
//   Edit1                 question 8: the tension, typed in newtons (Label4 "Н")
//   RadioButton1..4       question 9: the graphs in Image5
//   Button1               "Узнать результат"
//   Button3, Button2      "Начать заново", "В меню"
//   Label6, Edit2, Edit3  the score sentence and its count and percentage boxes
//   Label5, Shape1        the heading "Часть A" and the line between the two columns
class TForm1 : public forms::TestWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

public Q_SLOTS:
    void Button1Click(); // "Узнать результат"
    void Button2Click(); // "В меню"
    void Button3Click(); // "Начать заново"

private:
    Judgement judgeAnswers() const override;
    void clearAnswers() override;
    forms::ScoreLine scoreLine() const override;
    void describeAnswersForScreenReaders();
    part_a::AnswerSheet answers() const;

    const std::unique_ptr<Ui::TForm1> ui;
};

// The program's one part A window, created hidden at start-up.
extern TForm1 *Form1;
