/*
 * Keeps a session's newest actions in a ring of fixed-size lines and prints them to the standard
 * error when the process dies. Constructing the object publishes it through a file-wide pointer
 * and then hooks in the crash printing, either as a sanitizer's death callback or as handlers for
 * fatal signals. Formatting and allocation happen while actions are added, so the crash path only
 * has to write out finished lines.
 */
#include "tests/monkey/last_actions.h"

#include <QStringList>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define MONKEY_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_SANITIZER
#endif
#ifdef MONKEY_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {

namespace {

const LastActions *printed = nullptr;

// Loops because write() may take only part of the text; an error or a zero result drops the rest,
// as a dying process has nowhere to report it.
void writeString(const char *text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

void printOnTheWayOut()
{
    if (!printed)
        return;
    writeString("\nThe random session ended abnormally; its last actions:\n");
    printed->writeOut();
}

#ifdef MONKEY_SANITIZER
// A sanitizer reports a fault, a fatal signal included, and then calls this before it ends.
void installCrashPrinting()
{
    __sanitizer_set_death_callback(printOnTheWayOut);
}
void removeCrashPrinting()
{
    __sanitizer_set_death_callback(nullptr);
}
#else
constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
struct sigaction previousActions[std::size(fatalSignals)];

// Prints, then hands the signal on to whoever handled it before (Qt Test prints its own lines
// and the test's name, then passes the signal back to this one).
void onFatalSignal(int signal)
{
    printOnTheWayOut();
    // Cleared before the signal is passed on, so that if it comes back here the actions are not
    // printed twice.
    printed = nullptr;
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i) {
        if (fatalSignals[i] == signal)
            sigaction(signal, &previousActions[i], nullptr);
    }
    std::raise(signal);
}

void installCrashPrinting()
{
    struct sigaction action = {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    // The default action is restored on entry to the handler, so a repeat of the same signal
    // cannot loop through it.
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i)
        sigaction(fatalSignals[i], &action, &previousActions[i]);
}
void removeCrashPrinting()
{
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i)
        sigaction(fatalSignals[i], &previousActions[i], nullptr);
}
#endif

} // namespace

LastActions::LastActions()
{
    printed = this;
    installCrashPrinting();
}

LastActions::~LastActions()
{
    removeCrashPrinting();
    printed = nullptr;
}

void LastActions::add(long number, const QString &action)
{
    // m_next counts every action ever added and is not wrapped itself: the 41st finds it at 40 and
    // overwrites slot 0, the oldest.
    std::array<char, lineLength> &line = m_lines[m_next % kept];
    const int length =
        std::snprintf(line.data(), line.size(), "#%ld %s\n", number, action.toUtf8().constData());
    // A line cut short still ends the line.
    if (length >= static_cast<int>(line.size()) - 1)
        line[line.size() - 2] = '\n';
    ++m_next;
}

QString LastActions::text() const
{
    QStringList lines;
    const std::size_t count = std::min(m_next, kept);
    // With 45 actions added, i runs from 5 to 44, reading slots 5 to 39 and then 0 to 4.
    for (std::size_t i = m_next - count; i < m_next; ++i)
        lines << QString::fromUtf8(m_lines[i % kept].data()).trimmed();
    return lines.join(QLatin1Char('\n'));
}

void LastActions::writeOut() const
{
    const std::size_t count = std::min(m_next, kept);
    for (std::size_t i = m_next - count; i < m_next; ++i)
        writeString(m_lines[i % kept].data());
}

} // namespace monkey
