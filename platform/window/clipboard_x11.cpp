// The X selection protocol for the reader's side (ICCCM, with INCR for large texts): ask
// the owner to convert CLIPBOARD into a property of a window of ours, wait for its notice,
// take the property. Every wait shares one deadline.
#include "platform/window/clipboard_x11.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace platform {

namespace {

// Each request names a property of its own among a few, taken in turn, so that the late
// answer of an owner that had stopped never passes for the answer to a later request.
constexpr int kProperties = 8;

struct Atoms {
    xcb_atom_t clipboard, targets, utf8, incr, text_plain, text_utf8, text;
    xcb_atom_t properties[kProperties];
};

// The connection, its window and its atoms; made at the first read and kept.
struct Reader {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    Atoms atoms{};
    xcb_atom_t property = XCB_ATOM_NONE; // the present request's
    int next_property = 0;
    bool failed = false;
};
Reader reader;

xcb_atom_t Intern(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

bool Connected() {
    if (reader.connection)
        return true;
    if (reader.failed)
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        reader.failed = true;
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    reader.window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, reader.window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    Atoms& atoms = reader.atoms;
    atoms.clipboard = Intern(connection, "CLIPBOARD");
    atoms.targets = Intern(connection, "TARGETS");
    atoms.utf8 = Intern(connection, "UTF8_STRING");
    atoms.incr = Intern(connection, "INCR");
    atoms.text_plain = Intern(connection, "text/plain");
    atoms.text_utf8 = Intern(connection, "text/plain;charset=utf-8");
    atoms.text = Intern(connection, "TEXT");
    for (int n = 0; n < kProperties; ++n)
        atoms.properties[n] = Intern(connection, ("QUORVANE_PASTE_" + std::to_string(n)).c_str());
    reader.connection = connection;
    return true;
}

// The next event of the kind, or null when the deadline passes first. Other events (a
// late answer to an earlier request) are let go.
xcb_generic_event_t* Await(std::uint8_t kind, const QElapsedTimer& clock) {
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(reader.connection)) {
            if ((event->response_type & 0x7f) == kind)
                return event;
            std::free(event);
        }
        const qint64 left = kClipboardWaitMs - clock.elapsed();
        if (left <= 0 || xcb_connection_has_error(reader.connection))
            return nullptr;
        pollfd ready = {xcb_get_file_descriptor(reader.connection), POLLIN, 0};
        poll(&ready, 1, static_cast<int>(left));
    }
}

// Takes our property and deletes it; its type into type.
std::vector<char> TakeProperty(xcb_atom_t& type) {
    xcb_get_property_cookie_t cookie =
        xcb_get_property(reader.connection, 1, reader.window, reader.property,
                         XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1fffffff);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(reader.connection, cookie, nullptr);
    std::vector<char> bytes;
    type = XCB_ATOM_NONE;
    if (reply) {
        type = reply->type;
        const char* value = static_cast<const char*>(xcb_get_property_value(reply));
        bytes.assign(value, value + xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return bytes;
}

// The rest of a large text, chunk by chunk, until the empty chunk that ends it.
bool TakeIncrementally(std::vector<char>& bytes, const QElapsedTimer& clock) {
    bytes.clear();
    for (;;) {
        xcb_generic_event_t* event = Await(XCB_PROPERTY_NOTIFY, clock);
        if (!event)
            return false;
        const auto* notice = reinterpret_cast<xcb_property_notify_event_t*>(event);
        const bool new_value = notice->window == reader.window && notice->atom == reader.property &&
                               notice->state == XCB_PROPERTY_NEW_VALUE;
        std::free(event);
        if (!new_value)
            continue;
        xcb_atom_t type;
        std::vector<char> chunk = TakeProperty(type);
        if (chunk.empty())
            return true;
        bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    }
}

// Asks the owner for the clipboard as target; the whole value, or false.
bool Convert(xcb_atom_t target, std::vector<char>& bytes, xcb_atom_t& type,
             const QElapsedTimer& clock) {
    reader.property = reader.atoms.properties[reader.next_property];
    reader.next_property = (reader.next_property + 1) % kProperties;
    xcb_delete_property(reader.connection, reader.window, reader.property);
    xcb_convert_selection(reader.connection, reader.window, reader.atoms.clipboard, target,
                          reader.property, XCB_CURRENT_TIME);
    xcb_flush(reader.connection);
    for (;;) {
        xcb_generic_event_t* event = Await(XCB_SELECTION_NOTIFY, clock);
        if (!event)
            return false;
        const auto* notice = reinterpret_cast<xcb_selection_notify_event_t*>(event);
        const bool refused = notice->property == XCB_ATOM_NONE;
        const bool ours = notice->requestor == reader.window &&
                          notice->selection == reader.atoms.clipboard && notice->target == target &&
                          (refused || notice->property == reader.property);
        std::free(event);
        if (!ours)
            continue; // the late notice of an earlier request
        if (refused)
            return false;
        bytes = TakeProperty(type);
        return type != reader.atoms.incr || TakeIncrementally(bytes, clock);
    }
}

} // namespace

bool ReadsClipboardOverX11() {
    if (QGuiApplication::platformName() != "xcb")
        return false;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && !clipboard->ownsClipboard() && Connected();
}

bool ReadX11ClipboardText(QString& text) {
    QElapsedTimer clock;
    clock.start();
    std::vector<char> bytes;
    xcb_atom_t type;
    if (Convert(reader.atoms.utf8, bytes, type, clock)) {
        text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        return true;
    }
    if (clock.elapsed() < kClipboardWaitMs && Convert(XCB_ATOM_STRING, bytes, type, clock)) {
        text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
        return true;
    }
    return false;
}

void PasteIntoEdit(QLineEdit* edit) {
    if (edit->isReadOnly())
        return;
    QString text;
    if (ReadsClipboardOverX11()) {
        if (!ReadX11ClipboardText(text))
            return;
    } else if (const QClipboard* clipboard = QGuiApplication::clipboard()) {
        text = clipboard->text(QClipboard::Clipboard);
    }
    if (!text.isEmpty())
        edit->insert(text);
}

bool X11ClipboardHasText() {
    QElapsedTimer clock;
    clock.start();
    std::vector<char> bytes;
    xcb_atom_t type;
    if (!Convert(reader.atoms.targets, bytes, type, clock) || type != XCB_ATOM_ATOM)
        return false;
    const Atoms& atoms = reader.atoms;
    for (std::size_t at = 0; at + sizeof(xcb_atom_t) <= bytes.size(); at += sizeof(xcb_atom_t)) {
        xcb_atom_t target;
        std::memcpy(&target, bytes.data() + at, sizeof target);
        if (target == atoms.utf8 || target == XCB_ATOM_STRING || target == atoms.text ||
            target == atoms.text_plain || target == atoms.text_utf8)
            return true;
    }
    return false;
}

} // namespace platform
