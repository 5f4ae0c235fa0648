#pragma once

#include "app/program_windows.h"
#include "automation/control.h"
#include "tests/support/input.h"
#include "tests/windows/message_boxes.h"

#include <QMetaType>
#include <QString>
#include <QWidget>
#include <QWidgetList>

#include <functional>
#include <memory>

namespace windows_testing {

// The windows tests call the shared helpers as their own.
using automation::control;
using testing_support::click;
using testing_support::clickThroughWindow;
using testing_support::pasteText;
using testing_support::typeText;

enum class Window { Menu, PartA, PartB };

// What the learner does with the name prompt the menu shows while it is being created.
using PromptAnswer = std::function<void(QWidget *prompt)>;

// Replaces the offered name with `name` (empty: deletes it) and clicks OK.
PromptAnswer typeName(const QString &name);
PromptAnswer clickCancel();
PromptAnswer pressEscape();
// Takes the offered name with Enter.
PromptAnswer pressEnter();

// What the name prompt showed, and which other windows were visible while it did.
struct PromptSeen
{
    bool appeared = false;
    QString caption;
    QString question;
    QString offeredName;
    QWidgetList otherVisibleWindows;
};

// The program's three windows, created as main.cpp creates them: the menu first (its name prompt
// answered with `answer`), then part A and part B, each published in its global; then the menu is
// shown. Every message box the windows show is recorded and dismissed. The destructor destroys
// the windows in the reverse order and clears the globals.
class Program
{
public:
    explicit Program(PromptAnswer answer);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    Tforma &menu() const { return m_windows->menu(); }
    TForm1 &partA() const { return m_windows->partA(); }
    TForma2 &partB() const { return m_windows->partB(); }
    QWidget &window(Window which) const;

    // Opens part A or part B as the learner does: with its "Пройти" button in the menu.
    void open(Window testWindow) const;

    const PromptSeen &prompt() const { return m_prompt; }
    const MessageBoxes &messages() const { return m_messages; }

private:
    MessageBoxes m_messages;
    PromptSeen m_prompt;
    std::unique_ptr<ProgramWindows> m_windows;
};

// The top-level widgets currently visible.
QWidgetList visibleTopLevelWidgets();

} // namespace windows_testing

Q_DECLARE_METATYPE(windows_testing::Window)
Q_DECLARE_METATYPE(windows_testing::PromptAnswer)
