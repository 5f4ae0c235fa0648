/*
 * Hands out Qt's X connection and splits an atom's lookup into a question sent and an answer
 * awaited.
 */
#include "desktop/linux/x11.h"

#include "desktop/platform.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstring>

namespace desktop::x11 {

xcb_connection_t *qtConnection()
{
    if (platform() != Platform::X11)
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_intern_atom_cookie_t internAtom(xcb_connection_t *connection, const char *name)
{
    // With 0 the server makes an atom it does not know yet.
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atomOf(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    // Waits for the answer, once per cookie; a failed request gives null, so None.
    const auto reply = owned(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace desktop::x11
