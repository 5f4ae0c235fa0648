#pragma once

// The controls of the program's three windows under their roles, for the tests, tools and
// benchmarks that drive the windows from outside. The names are the ones the .ui files give; the
// window class headers list the same roles.

#include "automation/control.h"
#include "controls/completing_combo_box.h"
#include "controls/memo.h"
#include "controls/opaque_label.h"
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "controls/score_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace automation {

// The sentence with two blanks and the two boxes over them that a scored test window shows.
struct ScoreLineControls
{
    bool shown() const
    {
        return sentence->isVisible() && count->isVisible() && percent->isVisible();
    }
    bool hidden() const { return sentence->isHidden() && count->isHidden() && percent->isHidden(); }

    controls::OpaqueLabel *sentence;
    controls::ScoreBox *count;   // the number of correct answers
    controls::ScoreBox *percent; // the percentage
};

// The menu (app/menu.ui, class Tforma).
struct MenuControls
{
    explicit MenuControls(const QWidget &menu)
        : greeting(control<controls::OpaqueLabel>(menu, "Label1")),
          introduction(control<controls::Memo>(menu, "Memo1")),
          openPartA(control<QPushButton>(menu, "Button1")),
          openPartB(control<QPushButton>(menu, "Button2")),
          quit(control<QPushButton>(menu, "Button3"))
    {
    }

    controls::OpaqueLabel *greeting; // "Привет <name>."
    controls::Memo *introduction;
    QPushButton *openPartA; // "Пройти" beside part A
    QPushButton *openPartB; // "Пройти" beside part B
    QPushButton *quit;      // "Выход"
};

// Part A (part_a/Unit1.ui, class TForm1), in the order of part_a::AnswerSheet.
struct PartAControls
{
    explicit PartAControls(const QWidget &window)
        : groups(controlsNamed<controls::RadioGroup, 3>(
              window, {"RadioGroup1", "RadioGroup2", "RadioGroup3"})),
          instruments(controlsNamed<controls::CompletingComboBox, 3>(
              window, {"ComboBox1", "ComboBox2", "ComboBox3"})),
          portraits(controlsNamed<controls::CompletingComboBox, 3>(
              window, {"ComboBox4", "ComboBox5", "ComboBox6"})),
          dielectrics(controlsNamed<QCheckBox, 4>(
              window, {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"})),
          energyChanges(controlsNamed<QCheckBox, 2>(window, {"CheckBox5", "CheckBox6"})),
          tension(control<QLineEdit>(window, "Edit1")),
          graphs(controlsNamed<controls::RadioButton, 4>(
              window, {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"})),
          check(control<QPushButton>(window, "Button1")),
          backToMenu(control<QPushButton>(window, "Button2")),
          startAgain(control<QPushButton>(window, "Button3")),
          score{control<controls::OpaqueLabel>(window, "Label6"),
                control<controls::ScoreBox>(window, "Edit2"),
                control<controls::ScoreBox>(window, "Edit3")}
    {
    }

    // Questions 1–3: the state of matter, the kinetic energy, the ammeter's reading.
    std::array<controls::RadioGroup *, 3> groups;
    // Question 4: the lists beside А, Б and В.
    std::array<controls::CompletingComboBox *, 3> instruments;
    // Question 5: the lists under the left, middle and right portrait.
    std::array<controls::CompletingComboBox *, 3> portraits;
    std::array<QCheckBox *, 4> dielectrics;        // question 6
    std::array<QCheckBox *, 2> energyChanges;      // question 7
    QLineEdit *tension;                            // question 8, typed in newtons
    std::array<controls::RadioButton *, 4> graphs; // question 9
    QPushButton *check;                            // "Узнать результат"
    QPushButton *backToMenu;                       // "В меню"
    QPushButton *startAgain;                       // "Начать заново"
    ScoreLineControls score;
};

// Part B (part_b/uni.ui, class TForma2).
struct PartBControls
{
    explicit PartBControls(const QWidget &window)
        : heat(control<QLineEdit>(window, "Edit1")), voltage(control<QLineEdit>(window, "Edit2")),
          yes(control<controls::RadioButton>(window, "RadioButton1")),
          no(control<controls::RadioButton>(window, "RadioButton2")),
          check(control<QPushButton>(window, "button1")),
          startAgain(control<QPushButton>(window, "Button2")),
          backToMenu(control<QPushButton>(window, "Button3")),
          score{control<controls::OpaqueLabel>(window, "Label4"),
                control<controls::ScoreBox>(window, "Edit3"),
                control<controls::ScoreBox>(window, "Edit4")}
    {
    }

    QLineEdit *heat;            // question 1, typed in joules or kilojoules
    QLineEdit *voltage;         // question 2, typed in volts
    controls::RadioButton *yes; // question 3: "Да"
    controls::RadioButton *no;  // question 3: "Нет"
    QPushButton *check;         // "Узнать результат"
    QPushButton *startAgain;    // "Начать заново"
    QPushButton *backToMenu;    // "В меню"
    ScoreLineControls score;
};

} // namespace automation
