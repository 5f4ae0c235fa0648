#include "tests/monkey/random_session.h"

#include "app/menu.h"
#include "app/program_windows.h"
#include "forms/name_prompt.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"
#include "tests/monkey/texts.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>

#include <cstdio>

namespace monkey {

namespace {

// How often each kind of action comes, out of their sum.
struct Weighted
{
    void (RandomSession::*action)();
    int weight;
};

} // namespace

RandomSession::RandomSession(std::uint64_t seed, long actions)
    : m_random(seed), m_seed(seed), m_actions(actions)
{
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, &RandomSession::tick);
    qApp->installEventFilter(this);
}

RandomSession::~RandomSession()
{
    qApp->removeEventFilter(this);
    endProgram();
}

QString RandomSession::run()
{
    while (!m_finished) {
        m_next.start();
        QApplication::exec();
        if (m_finished)
            break;
        // Only «Выход» ends the program (or the window manager's close request to the menu).
        if (!m_quitExpected)
            fail(QStringLiteral("the program ended without «Выход»"));
        endProgram();
    }
    m_next.stop();
    endProgram();
    return m_failure;
}

QString RandomSession::summary() const
{
    return QStringLiteral("%1 actions: %2 program starts, %3 checks scored and %4 refused with "
                          "«Ошибка», %5 resets, %6 drops of which %7 were taken")
        .arg(m_step)
        .arg(m_counts.starts)
        .arg(m_counts.scored)
        .arg(m_counts.refused)
        .arg(m_counts.resets)
        .arg(m_counts.drops)
        .arg(m_counts.dropsTaken);
}

void RandomSession::tick()
{
    if (m_finished)
        return;
    // Kept armed, so that the next action also comes inside a modal box's own event loop.
    m_next.start();
    const int level = QThread::currentThread()->loopLevel();
    if (!m_running.empty() && level <= m_running.back())
        return; // an action of this loop is still delivering its events
    if (m_step >= m_actions) {
        finish();
        return;
    }
    m_running.push_back(level);
    ++m_step;
    act();
    m_running.pop_back();
    if (!m_finished)
        checkAfterAction();
}

void RandomSession::act()
{
    m_opened = {};
    if (!m_windows && !m_starting) {
        startProgram();
        return;
    }
    static const Weighted actions[] = {
        {&RandomSession::clickAnywhere, 8},      {&RandomSession::clickControl, 18},
        {&RandomSession::clickProgramButton, 9}, {&RandomSession::doubleClickControl, 3},
        {&RandomSession::rightClickControl, 2},  {&RandomSession::typeText, 14},
        {&RandomSession::pressKey, 12},          {&RandomSession::selectWithMouse, 5},
        {&RandomSession::selectWithKeys, 5},     {&RandomSession::dragSelectedText, 7},
        {&RandomSession::dropForeignText, 3},    {&RandomSession::undoOrRedo, 5},
        {&RandomSession::useClipboard, 6},       {&RandomSession::turnWheel, 4},
        {&RandomSession::actAsWindowManager, 5}, {&RandomSession::answerQuestion, 10},
    };
    // «Выход» ends the program, which then starts again with its name prompt: now and then.
    if (below(400) == 0) {
        quit();
        return;
    }
    int total = 0;
    for (const Weighted &entry : actions)
        total += entry.weight;
    int chosen = below(total);
    for (const Weighted &entry : actions) {
        if (chosen < entry.weight) {
            (this->*entry.action)();
            return;
        }
        chosen -= entry.weight;
    }
}

void RandomSession::finish()
{
    m_finished = true;
    m_next.stop();
    // The handler that opened a modal box or prompt ends as it would for the learner.
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        dialog->reject();
    QCoreApplication::exit(0);
}

void RandomSession::fail(const QString &what)
{
    if (!m_failure.isEmpty() || m_finished)
        return;
    m_failure = QStringLiteral("%1\nafter action #%2 of the session with seed %3; its last "
                               "actions:\n%4")
                    .arg(what)
                    .arg(m_step)
                    .arg(m_seed)
                    .arg(m_last.text());
    finish();
}

void RandomSession::log(const QString &action)
{
    m_last.add(m_step, action);
    // For following a replay action by action.
    static const bool traced = qEnvironmentVariableIsSet("RANDOM_SESSION_TRACE");
    if (traced)
        std::fprintf(stderr, "#%ld %s\n", m_step, qPrintable(action));
}

// --- The program's life ---

void RandomSession::startProgram()
{
    log(QStringLiteral("start the program"));
    ++m_counts.starts;
    m_starting = true;
    m_promptName.reset();
    m_quitExpected = false;
    // As main() does: the menu asks for the name while it is built, then part A and part B.
    m_windows = std::make_unique<ProgramWindows>();
    m_starting = false;
    m_windows->menu().show();
    watchProgram();
    checkGreeting();
}

void RandomSession::watchProgram()
{
    m_menu.emplace(m_windows->menu());
    m_partA.emplace(m_windows->partA());
    m_partB.emplace(m_windows->partB());
    m_fixedSizes = {};
    m_shown = {};

    // Connected after the windows' own handlers, so these run once the handler is done.
    const auto opens = [this](QPushButton *button, Part part) {
        connect(button, &QPushButton::clicked, this, [this, part] {
            m_shown[static_cast<std::size_t>(part)] = true;
            m_opened[static_cast<std::size_t>(part)] = true;
        });
    };
    opens(m_menu->openPartA, Part::A);
    opens(m_menu->openPartB, Part::B);
    connect(m_menu->quit, &QPushButton::clicked, this, [this] { m_quitExpected = true; });

    const auto checks = [this](QPushButton *button, Part part) {
        connect(button, &QPushButton::pressed, this, [this, part] { noteCheckPressed(part); });
        connect(button, &QPushButton::clicked, this, [this, part] { verifyCheck(part); });
    };
    checks(m_partA->check, Part::A);
    checks(m_partB->check, Part::B);

    const auto resets = [this](QPushButton *button, Part part, bool hides) {
        connect(button, &QPushButton::pressed, this, [this, part] { noteResetPressed(part); });
        connect(button, &QPushButton::clicked, this, [this, part, hides] {
            if (hides)
                m_shown[static_cast<std::size_t>(part)] = false;
            verifyReset(part);
        });
    };
    resets(m_partA->startAgain, Part::A, false);
    resets(m_partA->backToMenu, Part::A, true);
    resets(m_partB->startAgain, Part::B, false);
    resets(m_partB->backToMenu, Part::B, true);
}

void RandomSession::endProgram()
{
    m_menu.reset();
    m_partA.reset();
    m_partB.reset();
    m_windows.reset();
    m_answersAtPress = {};
}

void RandomSession::checkGreeting()
{
    if (!m_promptName) {
        fail(QStringLiteral("the program started without asking for the name"));
        return;
    }
    const QString expected = QStringLiteral("Привет ") + *m_promptName + QLatin1Char('.');
    if (m_menu->greeting->text() != expected)
        fail(QStringLiteral("the greeting reads %1 instead of %2")
                 .arg(shortText(m_menu->greeting->text()), shortText(expected)));
}

bool RandomSession::eventFilter(QObject *watched, QEvent *event)
{
    // Shown by the program, not shown again by the window manager after a minimise.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    if (qobject_cast<QMessageBox *>(watched)) {
        ++m_boxesShown;
    } else if (auto *prompt = qobject_cast<forms::NamePrompt *>(watched)) {
        connect(prompt, &QDialog::finished, this, [this, prompt](int result) {
            m_promptName = result == QDialog::Accepted ? prompt->findChild<QLineEdit *>()->text()
                                                       : offeredName;
        });
    }
    return false;
}

} // namespace monkey
