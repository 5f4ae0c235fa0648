#pragma once

#include "automation/window_controls.h"
#include "tests/monkey/last_actions.h"
#include "tests/monkey/texts.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class ProgramWindows;
class QLineEdit;
class QWindow;

namespace monkey {

// A session of random mouse and keyboard input over the whole program, as a restless learner
// might give it: clicks anywhere, typing, selections, drags of selected text, undo and redo, the
// clipboard, the wheel, the keys that move and press, list pop-ups, the window manager's own
// actions, checks and resets, the name prompt and the «Ошибка» box included. Every action goes
// through the windows as the window system delivers it. After each one the session checks what
// must hold whatever the learner did, and it checks each result and each reset as it happens.
//
// The same seed gives the same actions: a failure is replayed with its seed.
class RandomSession : public QObject
{
    Q_OBJECT

public:
    RandomSession(std::uint64_t seed, long actions);
    ~RandomSession() override;

    // Runs the whole session; returns what went wrong, followed by the actions that led to it, or
    // an empty text.
    QString run();

    // What the session went through, for its last line: starts, checks, resets, drops.
    QString summary() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Part { A, B };

    // Driving: one action per turn of whichever event loop runs, a modal box's own loop included.
    void tick();
    void act();
    void finish();
    void fail(const QString &what);
    void log(const QString &action);

    // The program's life: started as main() starts it, ended by «Выход».
    void startProgram();
    void watchProgram();
    void endProgram();

    // The actions.
    void clickAnywhere();
    void clickControl();
    void clickProgramButton();
    void quit();
    void doubleClickControl();
    void rightClickControl();
    void typeText();
    void pressKey();
    void selectWithMouse();
    void selectWithKeys();
    void dragSelectedText();
    void dropForeignText();
    void undoOrRedo();
    void useClipboard();
    void turnWheel();
    void actAsWindowManager();
    void answerQuestion();
    void answerPartA();
    void answerPartAQuestionRightly();
    void answerPartB();
    void clickAndType(QWidget *box, const QStringList &answers);

    // What the actions aim at.
    QList<QWidget *> reachableWindows() const;
    QWidget *pickWindow();
    QWidget *pickControl(QWidget *window, bool textOnly = false);
    QPoint pointIn(QWidget *control);
    QPoint anywhereIn(QWidget *window);
    // The window the keyboard types into, or none.
    QWindow *keyboardWindow() const;
    QString keyboardText(const QWindow *window) const;
    void sendKeys(const Keys &keys);
    QString typedText();
    QString pastedText();

    // Random choices.
    int below(int count);
    bool chance(int percent);

    // Checks.
    void checkAfterAction();
    void checkPromptPhase();
    void checkWindows();
    void checkModalBox();
    void checkBounds();
    void checkScoreLine(const QWidget &window, const automation::ScoreLineControls &score,
                        const QPushButton *check);
    void checkGreeting();
    void noteCheckPressed(Part part);
    void verifyCheck(Part part);
    void noteResetPressed(Part part);
    void verifyReset(Part part);
    void verifyMemoBound(const QWidget *memo, int lengthBefore, const QString &how);

    std::optional<std::int32_t> rightAnswersShown(Part part) const;
    QWidget &testWindow(Part part) const;
    std::array<QString, 6> listTexts() const;

    std::mt19937_64 m_random;
    const std::uint64_t m_seed;
    const long m_actions;
    long m_step = 0;
    QTimer m_next;
    // The event-loop level each running action started on, innermost last: an action runs only
    // on a deeper level than the one still running, that is inside a modal box it opened.
    std::vector<int> m_running;
    bool m_finished = false;
    QString m_failure;
    LastActions m_last;

    std::unique_ptr<ProgramWindows> m_windows;
    bool m_starting = false;
    std::optional<QString> m_promptName;
    std::optional<automation::MenuControls> m_menu;
    std::optional<automation::PartAControls> m_partA;
    std::optional<automation::PartBControls> m_partB;
    std::array<QSize, 3> m_fixedSizes; // menu, part A, part B, once shown

    // What the learner's actions so far make the program owe.
    std::array<bool, 2> m_shown{};  // each test window, by its "Пройти" and "В меню"
    std::array<bool, 2> m_opened{}; // "Пройти" pressed in this action: restored, not minimised
    bool m_quitExpected = false;
    int m_boxesShown = 0;
    std::array<int, 2> m_boxesAtPress{};
    std::array<std::optional<QString>, 2> m_answersAtPress;    // shownAnswers' text
    std::array<std::optional<std::int32_t>, 2> m_rightAtPress; // nothing: a typed answer in error
    std::array<QString, 6> m_listsAtPress;
    std::array<bool, 6> m_listChosenAtPress{};

    struct Counts
    {
        int starts = 0, scored = 0, refused = 0, resets = 0, drops = 0, dropsTaken = 0;
    } m_counts;
};

} // namespace monkey
