#include "desktop/window_system.h"

#include "desktop/linux/character_encoding.h"
#include "desktop/linux/display_choice.h"
#include "desktop/linux/font_configuration.h"

#include <QByteArray>

#include <cstdio>
#include <future>

namespace desktop {

struct WindowSystemStart::State
{
    bool reachable = true;
    std::future<void> fontConfiguration;
};

WindowSystemStart::WindowSystemStart(int argc, char *argv[]) : m_state(std::make_unique<State>())
{
    switch (chooseDisplay(argc, argv)) {
    case DisplayChoice::None:
        std::fputs(noDisplayMessage, stderr);
        m_state->reachable = false;
        return;
    case DisplayChoice::X11:
        // Through X the windows keep their designed positions and frames, on XWayland too.
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case DisplayChoice::AsChosen:
    case DisplayChoice::QtDefault:
        break;
    }
    // It changes the environment, so it runs before any thread of ours reads it.
    useUtf8CharacterEncoding();
    m_state->fontConfiguration = preloadFontConfiguration();
}

WindowSystemStart::~WindowSystemStart() = default;

bool WindowSystemStart::reachable() const
{
    return m_state->reachable;
}

void WindowSystemStart::applicationMade()
{
    // get() also releases the thread's state and joins it: from here on no thread of ours is left
    // behind, even where Qt ends the program with exit() (the X connection lost), which runs no
    // destructor of main's.
    if (m_state->fontConfiguration.valid())
        m_state->fontConfiguration.get();
}

} // namespace desktop
