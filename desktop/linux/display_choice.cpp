#include "desktop/linux/display_choice.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

const char noDisplayMessage[] = "fiztest: нужен графический рабочий стол, но ни один дисплей "
                                "недоступен / needs a graphical desktop, but no display can "
                                "be reached\n";

namespace {

bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

// Connecting is the only sure test: DISPLAY may name a server that is gone, one reached over
// TCP (ssh forwarding) or one that refuses us.
bool x11Reachable()
{
    if (!isSet("DISPLAY"))
        return false;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

// The socket that libwayland connects to: WAYLAND_DISPLAY (default "wayland-0"), relative to
// XDG_RUNTIME_DIR unless it is absolute. A socket handed over in WAYLAND_SOCKET is taken as is.
bool waylandReachable()
{
    if (isSet("WAYLAND_SOCKET"))
        return true;
    const std::string name =
        isSet("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "wayland-0";
    std::string path = name;
    if (name.front() != '/') {
        if (!isSet("XDG_RUNTIME_DIR"))
            return false;
        path = std::string(std::getenv("XDG_RUNTIME_DIR")) + '/' + name;
    }
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reachable =
        connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return reachable;
}

} // namespace

bool platformOnCommandLine(int argc, const char *const *argv)
{
    // Qt reads the option only with a value after it.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return false;
}

DisplayChoice chooseDisplay(int argc, const char *const *argv)
{
    if (isSet("QT_QPA_PLATFORM") || platformOnCommandLine(argc, argv))
        return DisplayChoice::AsChosen;
    if (x11Reachable())
        return DisplayChoice::X11;
    return waylandReachable() ? DisplayChoice::QtDefault : DisplayChoice::None;
}
