#pragma once

#include <memory>

namespace desktop {

// What the window system needs from the program around the making of QApplication. Made first
// thing in main(); on Linux it chooses X11 or Wayland and reads the font configuration beside
// Qt's own start. Windows needs nothing of it.
class WindowSystemStart
{
public:
    WindowSystemStart(int argc, char *argv[]);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart &) = delete;
    WindowSystemStart &operator=(const WindowSystemStart &) = delete;

    // False where no window system can be reached; the reason has been printed then.
    bool reachable() const;

    // Call right after QApplication is made, before anything measures text.
    void applicationMade();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace desktop
