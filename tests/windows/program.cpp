/*
 * Starts the program's windows for a test and plays the learner at the name prompt. A PromptAnswer
 * is a stored action: the constructor hands it to the modal hook, and it runs inside the prompt
 * while ProgramWindows is still being built. What the prompt showed is kept in m_prompt before the
 * answer changes it. After that, tests reach the windows through window() and open().
 */
#include "tests/windows/program.h"

#include "app/menu.h"
#include "automation/window_controls.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"
#include "tests/support/input.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace windows_testing {

namespace {

QPushButton *promptButton(const QWidget &prompt, const QString &text)
{
    for (QPushButton *button : prompt.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    // qFatal ends the whole run, so callers get a button that is never null.
    qFatal("the name prompt has no button %s", qPrintable(text));
}

QLineEdit *promptEdit(const QWidget &prompt)
{
    auto *edit = prompt.findChild<QLineEdit *>();
    if (!edit)
        qFatal("the name prompt has no text box");
    return edit;
}

PromptSeen describe(const QWidget &prompt)
{
    PromptSeen seen;
    seen.appeared = true;
    seen.caption = prompt.windowTitle();
    // A prompt without a label leaves the question empty for the test to notice, while a missing
    // text box is fatal.
    if (const auto *question = prompt.findChild<QLabel *>())
        seen.question = question->text();
    seen.offeredName = promptEdit(prompt)->text();
    for (QWidget *window : visibleTopLevelWidgets()) {
        if (window != &prompt)
            seen.otherVisibleWindows << window;
    }
    return seen;
}

} // namespace

PromptAnswer typeName(const QString &name)
{
    return [name](QWidget *prompt) {
        QLineEdit *edit = promptEdit(*prompt);
        // The offered name is selected: typing replaces it, Backspace removes it.
        if (name.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            typeText(edit, name);
        click(promptButton(*prompt, QStringLiteral("OK")));
    };
}

PromptAnswer clickCancel()
{
    return [](QWidget *prompt) {
        // Text is typed before cancelling, so the prompt is left with an edited name and not the
        // offered one.
        typeText(promptEdit(*prompt), QStringLiteral("Отменённое"));
        click(promptButton(*prompt, QStringLiteral("Cancel")));
    };
}

PromptAnswer pressEscape()
{
    return [](QWidget *prompt) {
        QLineEdit *edit = promptEdit(*prompt);
        typeText(edit, QStringLiteral("Отменённое"));
        QTest::keyClick(edit, Qt::Key_Escape);
    };
}

PromptAnswer pressEnter()
{
    return [](QWidget *prompt) { QTest::keyClick(promptEdit(*prompt), Qt::Key_Return); };
}

Program::Program(PromptAnswer answer)
{
    // Must be set before the windows are created: the prompt blocks their construction until it is
    // answered. m_windows is still null while this runs, so `answer` may use only the prompt, not
    // menu() or the parts.
    testing_support::whenModalAppears([this, answer = std::move(answer)](QWidget *prompt) {
        // Read first, because answering replaces the offered name and closes the prompt.
        m_prompt = describe(*prompt);
        answer(prompt);
    });
    m_windows = std::make_unique<ProgramWindows>();
    menu().show();
}

Program::~Program() = default;

QWidget &Program::window(Window which) const
{
    switch (which) {
    case Window::Menu:
        return menu();
    case Window::PartA:
        return partA();
    case Window::PartB:
        return partB();
    }
    qFatal("unknown window");
}

void Program::open(Window testWindow) const
{
    if (testWindow == Window::Menu)
        qFatal("the menu is not opened from itself");
    const automation::MenuControls buttons(menu());
    // The menu is ruled out above, so whatever is not part A is part B.
    click(testWindow == Window::PartA ? buttons.openPartA : buttons.openPartB);
}

QWidgetList visibleTopLevelWidgets()
{
    // Hidden windows stay in Qt's list of top-level widgets, hence the filter.
    QWidgetList visible;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            visible << widget;
    }
    return visible;
}

} // namespace windows_testing
