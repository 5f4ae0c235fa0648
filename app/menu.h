#pragma once

#include "controls/form_window.h"

#include <memory>

namespace Ui {
class Tforma;
}

// The main window: greets the learner, introduces the two parts and opens them.
class Tforma : public controls::FormWindow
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
