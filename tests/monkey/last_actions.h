#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace monkey {

// The most recent actions of a random session, kept so that a failure can say what led to it:
// a failed check prints them with its message, and a crash (a fatal signal, or a sanitizer's
// report) prints them on its way out. The lines live in fixed storage, so that a signal handler
// can write them without allocating.
class LastActions
{
public:
    static constexpr std::size_t kept = 40;

    // Installs the crash printing for this object; one object at a time.
    LastActions();
    ~LastActions();
    LastActions(const LastActions &) = delete;
    LastActions &operator=(const LastActions &) = delete;

    // Remembers `action` as the newest, with its running number.
    void add(long number, const QString &action);

    // The kept actions, oldest first, one per line.
    QString text() const;

    // Writes the kept actions to the standard error with write() alone.
    void writeOut() const;

private:
    static constexpr std::size_t lineLength = 200;
    std::array<std::array<char, lineLength>, kept> m_lines{};
    std::size_t m_next = 0;
};

} // namespace monkey
