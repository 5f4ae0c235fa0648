#pragma once

#include "forms/form_window.h"

#include <memory>

namespace Ui {
class Tforma;
}

// The main window: greets the learner, introduces the two parts and opens them.
//
// Its controls (menu.ui) by role:
//   Label1            the greeting "Привет <name>.", sized to its text
//   Label2, Image1    the title "Физика.Тест" and the atom picture
//   Memo1             the introduction; holds the focus when the window first shows
//   Label3, Memo2     part A's heading and what it holds
//   Label4, Memo3     part B's heading and what it holds
//   Button1, Button2  "Пройти" beside part A and part B: open that part
//   Label5, Button3   the olive band along the bottom and "Выход" on it
class Tforma : public forms::FormWindow
{
    Q_OBJECT

public:
    // Asks for the learner's name before the window is ever shown.
    explicit Tforma(QWidget *parent = nullptr);
    ~Tforma() override;

public Q_SLOTS:
    void Button1Click(); // "Пройти" beside part A
    void Button2Click(); // "Пройти" beside part B
    void Button3Click(); // "Выход"

protected:
    void closeRequested() override;

private:
    void FormCreate();

    const std::unique_ptr<Ui::Tforma> ui;
    QString UserName;
};

// The program's main window.
extern Tforma *forma;
