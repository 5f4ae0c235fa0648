#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace desktop::x11 {

// Qt's connection to the X server the program's windows are on; null when they are not on one.
// Other platforms than xcb may offer Qt's X11 interface too (offscreen does), with no window of
// theirs on an X server.
xcb_connection_t *qtConnection();

// A reply of the X server, freed with it.
template <typename Answer> using Reply = std::unique_ptr<Answer, decltype(&std::free)>;

template <typename Answer> Reply<Answer> owned(Answer *reply)
{
    return Reply<Answer>(reply, &std::free);
}

// The question for the atom of `name` and its answer, apart, so that several questions can go
// out before the first answer is waited for.
xcb_intern_atom_cookie_t internAtom(xcb_connection_t *connection, const char *name);
xcb_atom_t atomOf(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie);

} // namespace desktop::x11
