/*
 * Asks the X window manager how wide a frame it puts round a window, over a connection of its own
 * that is closed before the answer is returned. Ask first makes sure a manager is there to answer,
 * then sends the request to the root window and reads the window's property until four values are
 * there or the time is up. A failure comes out as false, with the caller's margins left as they
 * were.
 */
#include "platform/window/detail/frame_extents_x11.h"

#include <QElapsedTimer>

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>

namespace platform {
namespace {

// Long enough for a busy window manager, short enough that none at all is not felt.
constexpr qint64 kAnswerWaitMs = 500;

// The 0 makes the server create a name it does not know yet, so XCB_ATOM_NONE comes back just when
// the request fails.
xcb_atom_t Intern(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The 32-bit values of a property, at most max of them; how many were read.
int ReadValues(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
               xcb_atom_t type, std::uint32_t* values, int max) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr);
    int count = 0;
    // A missing property has format 0 and one of another type comes back empty, so both give 0.
    // The length is in bytes: 16 make 4 values.
    if (reply && reply->format == 32) {
        count = xcb_get_property_value_length(reply) / 4;
        count = count < max ? count : max;
        std::memcpy(values, xcb_get_property_value(reply), static_cast<std::size_t>(count) * 4);
    }
    std::free(reply);
    return count;
}

// A window manager runs (its check window names itself) and says it answers the request.
bool ManagerAnswers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    xcb_atom_t check = Intern(connection, "_NET_SUPPORTING_WM_CHECK");
    std::uint32_t manager = 0;
    std::uint32_t itself = 0;
    // The root's property can outlive its manager; the window it names is then gone or does not
    // name itself.
    if (ReadValues(connection, root, check, XCB_ATOM_WINDOW, &manager, 1) != 1 ||
        ReadValues(connection, manager, check, XCB_ATOM_WINDOW, &itself, 1) != 1 ||
        itself != manager) {
        return false;
    }
    std::uint32_t supported[1024];
    int count = ReadValues(connection, root, Intern(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
                           supported, 1024);
    for (int i = 0; i < count; ++i) {
        if (supported[i] == request) {
            return true;
        }
    }
    return false;
}

bool Ask(xcb_connection_t* connection, xcb_window_t window, QMargins& margins) {
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_atom_t request = Intern(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_atom_t extents = Intern(connection, "_NET_FRAME_EXTENTS");
    if (!ManagerAnswers(connection, root, request)) {
        return false;
    }
    // Selected before the request goes out, so that the manager's change is not missed. Event
    // masks are kept per client: the selection of the window's owner stays as it is.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        std::uint32_t sides[4] = {}; // left, right, top, bottom
        if (ReadValues(connection, window, extents, XCB_ATOM_CARDINAL, sides, 4) == 4) {
            // QMargins takes left, top, right, bottom: sides 1, 1, 24, 2 become QMargins(1, 24, 1,
            // 2).
            margins = QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                               static_cast<int>(sides[1]), static_cast<int>(sides[3]));
            return true;
        }
        // Checked after the read, so an answer that comes during the last wait still counts. With
        // 120 ms gone, poll waits at most 380.
        qint64 left = kAnswerWaitMs - clock.elapsed();
        if (left <= 0 || xcb_connection_has_error(connection)) {
            return false;
        }
        pollfd ready = {xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&ready, 1, static_cast<int>(left));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            std::free(event); // a property changed: read again
        }
    }
}

} // namespace

bool AskFrameExtents(std::uint32_t window, QMargins& margins) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect does not give null on failure but a connection with its error set, which needs
    // xcb_disconnect too.
    bool answered = !xcb_connection_has_error(connection) && Ask(connection, window, margins);
    xcb_disconnect(connection);
    return answered;
}

} // namespace platform
