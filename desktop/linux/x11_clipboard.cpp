#include "desktop/x11_clipboard.h"

#include "desktop/linux/x11.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <array>

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

using x11::owned;
template <typename Answer> using Owned = x11::Reply<Answer>;

// What a conversion of a selection brought: its bytes, no text in the format asked for, or no
// answer in time.
enum class Answer { Text, Refused, Late };

// Our own connection to the X server and an unmapped window of ours that a selection's holder
// writes its answers to, made on the first paste and kept: Qt's connection hands every event to
// Qt, which would take the answers for its own.
class ClipboardReader
{
public:
    ClipboardReader() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK,
                          &events);
        const std::array names{"CLIPBOARD", "UTF8_STRING", "INCR", "FIZTEST_PASTED"};
        std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
        for (std::size_t i = 0; i < names.size(); ++i)
            cookies[i] = x11::internAtom(m_connection, names[i]);
        std::array<xcb_atom_t, names.size()> atoms{};
        for (std::size_t i = 0; i < names.size(); ++i)
            atoms[i] = x11::atomOf(m_connection, cookies[i]);
        m_clipboard = atoms[0];
        m_utf8 = atoms[1];
        m_incremental = atoms[2];
        m_property = atoms[3];
    }

    ~ClipboardReader() { xcb_disconnect(m_connection); }
    ClipboardReader(const ClipboardReader &) = delete;
    ClipboardReader &operator=(const ClipboardReader &) = delete;

    bool usable() const
    {
        // The atoms are asked for together: one missing means none came.
        return !xcb_connection_has_error(m_connection) && m_property != XCB_ATOM_NONE;
    }

    // The X selection behind Qt's `mode`, if X has one.
    std::optional<xcb_atom_t> selection(QClipboard::Mode mode) const
    {
        switch (mode) {
        case QClipboard::Clipboard:
            return m_clipboard;
        case QClipboard::Selection:
            return XCB_ATOM_PRIMARY; // one of the atoms every X server knows
        case QClipboard::FindBuffer:
            break;
        }
        return std::nullopt;
    }

    std::optional<QString> text(xcb_atom_t selection, Clock::time_point deadline)
    {
        QByteArray bytes;
        // UTF-8 as every current program offers it, Latin-1 as the oldest do.
        switch (convert(selection, m_utf8, deadline, bytes)) {
        case Answer::Text:
            return QString::fromUtf8(bytes);
        case Answer::Late:
            return std::nullopt;
        case Answer::Refused:
            break;
        }
        if (convert(selection, XCB_ATOM_STRING, deadline, bytes) == Answer::Text)
            return QString::fromLatin1(bytes);
        return std::nullopt;
    }

private:
    // The next event, waiting for it until `deadline`; null when none came in time.
    Owned<xcb_generic_event_t> nextEvent(Clock::time_point deadline)
    {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
                return owned(event);
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || xcb_connection_has_error(m_connection))
                return owned<xcb_generic_event_t>(nullptr);
            pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left));
        }
    }

    // The next event of `type`, waiting for it until `deadline`; null when none came in time.
    Owned<xcb_generic_event_t> nextEvent(uint8_t type, Clock::time_point deadline)
    {
        for (;;) {
            auto event = nextEvent(deadline);
            if (!event || (event->response_type & ~0x80) == type)
                return event;
        }
    }

    // Asks the holder of `selection` for its contents as `target` and gathers them into `bytes`.
    Answer convert(xcb_atom_t selection, xcb_atom_t target, Clock::time_point deadline,
                   QByteArray &bytes)
    {
        // What a request given up before has brought since is of no use.
        while (owned(xcb_poll_for_event(m_connection)))
            ;
        xcb_delete_property(m_connection, m_window, m_property);
        xcb_convert_selection(m_connection, m_window, selection, target, m_property,
                              XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        for (;;) {
            const auto event = nextEvent(XCB_SELECTION_NOTIFY, deadline);
            if (!event)
                return Answer::Late;
            const auto &notify =
                *reinterpret_cast<const xcb_selection_notify_event_t *>(event.get());
            if (notify.requestor != m_window || notify.selection != selection)
                continue;
            if (notify.property == XCB_ATOM_NONE)
                return Answer::Refused;
            break;
        }
        const auto first = takeProperty();
        if (!first)
            return Answer::Late;
        if (first->type != m_incremental) {
            bytes = valueOf(*first);
            return Answer::Text;
        }
        return gatherParts(deadline, bytes);
    }

    // A long text comes in parts, each written to the property once we have taken (deleted)
    // the one before; an empty part ends it.
    Answer gatherParts(Clock::time_point deadline, QByteArray &bytes)
    {
        bytes.clear();
        for (;;) {
            const auto event = nextEvent(XCB_PROPERTY_NOTIFY, deadline);
            if (!event)
                return Answer::Late;
            const auto &change =
                *reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            if (change.window != m_window || change.atom != m_property ||
                change.state != XCB_PROPERTY_NEW_VALUE)
                continue;
            const auto part = takeProperty();
            if (!part)
                return Answer::Late;
            if (xcb_get_property_value_length(part.get()) == 0)
                return Answer::Text;
            bytes += valueOf(*part);
        }
    }

    Owned<xcb_get_property_reply_t> takeProperty()
    {
        // The whole value at once: the length is counted in 32-bit units.
        const auto cookie = xcb_get_property(m_connection, 1, m_window, m_property,
                                             XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4);
        return owned(xcb_get_property_reply(m_connection, cookie, nullptr));
    }

    static QByteArray valueOf(xcb_get_property_reply_t &reply)
    {
        return QByteArray(static_cast<const char *>(xcb_get_property_value(&reply)),
                          xcb_get_property_value_length(&reply));
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_atom_t m_incremental = XCB_ATOM_NONE;
    xcb_atom_t m_property = XCB_ATOM_NONE;
};

} // namespace

std::optional<QString> x11ClipboardText(QClipboard::Mode mode, std::chrono::milliseconds patience)
{
    const auto deadline = Clock::now() + patience;
    static ClipboardReader reader;
    const std::optional<xcb_atom_t> selection = reader.selection(mode);
    if (!reader.usable() || !selection)
        return std::nullopt;
    return reader.text(*selection, deadline);
}

} // namespace desktop
