/*
 * Gives a window a fixed frame with a title and at most a close button, in two ways that take the
 * same choice of buttons: as Qt window flags, and as a _MOTIF_WM_HINTS property written straight
 * onto the native window through Qt's own X connection. Without that connection or the atom, the
 * property is left alone.
 */
#include "desktop/frame_hints.h"

#include "desktop/linux/x11.h"

#include <QWidget>

#include <array>
#include <cstdint>

namespace desktop {

namespace {

// _MOTIF_WM_HINTS, as the Motif window manager defined it and managers still read it.
constexpr std::uint32_t hintsFunctions = 1u << 0;
constexpr std::uint32_t hintsDecorations = 1u << 1;
constexpr std::uint32_t functionMove = 1u << 2;
constexpr std::uint32_t functionClose = 1u << 5;
constexpr std::uint32_t decorationBorder = 1u << 1;
constexpr std::uint32_t decorationTitle = 1u << 3;

xcb_atom_t motifHintsAtom(xcb_connection_t *connection)
{
    // Interned on the first call and kept for the process, so later calls cost no round trip.
    static const xcb_atom_t atom =
        x11::atomOf(connection, x11::internAtom(connection, "_MOTIF_WM_HINTS"));
    return atom;
}

} // namespace

Qt::WindowFlags fixedFrameFlags(TitleButtons buttons)
{
    // CustomizeWindowHint drops Qt's default set of buttons, so only what is named here is asked
    // for.
    const Qt::WindowFlags caption = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return buttons == TitleButtons::CloseOnly ? caption | Qt::WindowCloseButtonHint : caption;
}

void useFixedMessageBoxFrame(QWidget &) {}

void askForFixedFrame(QWidget &window, TitleButtons buttons)
{
    xcb_connection_t *connection = x11::qtConnection();
    if (!connection)
        return;
    const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
    // Flags, functions, decorations, input mode, status. Neither resizing nor a resize handle:
    // the window keeps its designed size.
    const std::array<std::uint32_t, 5> hints = {
        hintsFunctions | hintsDecorations,
        functionMove | (buttons == TitleButtons::CloseOnly ? functionClose : 0u),
        decorationBorder | decorationTitle,
        0,
        0,
    };
    // Replaces the whole property, so whichever write comes last wins. With CloseOnly the five
    // items are 3, 36, 10, 0, 0; otherwise the second is 4.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom, atom, 32,
                        std::uint32_t{hints.size()}, hints.data());
    // No reply is awaited here, so the request could otherwise linger in the output buffer.
    xcb_flush(connection);
}

} // namespace desktop
