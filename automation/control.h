#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>

namespace automation {

// The control of `window` with the name its .ui file gives it; a missing control ends the program,
// since the window's design itself is then broken.
template <typename Control> Control *control(const QWidget &window, const char *name)
{
    auto *found = window.findChild<Control *>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no control %s of the expected type", qPrintable(window.objectName()), name);
    return found;
}

// The controls of `window` with the given names, in their order.
template <typename Control, std::size_t N>
std::array<Control *, N> controlsNamed(const QWidget &window,
                                       const std::array<const char *, N> &names)
{
    std::array<Control *, N> found{};
    for (std::size_t i = 0; i < N; ++i)
        found[i] = control<Control>(window, names[i]);
    return found;
}

} // namespace automation
