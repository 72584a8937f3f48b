#include "platform/frameextents.h"

#include <QGuiApplication>
#include <QWindow>

#if defined(VELMORA_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property, empty when it is not there or not of `type`.
std::vector<uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const Reply<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A window manager runs, says so on the root window the way the desktop standard asks, and takes
// requests for frame extents. A check window left behind by one that has ended does not count.
bool managerAnswersRequests(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> manager = values(connection, root, check, XCB_ATOM_WINDOW);
    if (manager.size() != 1 || values(connection, manager[0], check, XCB_ATOM_WINDOW) != manager)
        return false;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    for (const uint32_t supported : values(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM))
        if (supported == request)
            return true;
    return false;
}

}  // namespace

std::optional<QMargins> requestFrameExtents(QWindow* window)
{
    // The offscreen platform answers for X11 too, for its GL, but its windows are none of the server's.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window || !window->handle())
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    if (root == XCB_WINDOW_NONE || !managerAnswersRequests(connection, root))
        return std::nullopt;

    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);

    // The manager answers as soon as it reads the request; the deadline only guards against one that
    // announced the request and then does not set the property.
    const QDeadlineTimer deadline(500);
    for (;;) {
        // Left, right, top, bottom.
        const std::vector<uint32_t> e = values(connection, id, extents, XCB_ATOM_CARDINAL);
        if (e.size() == 4)
            return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(1);
    }
}

#else

std::optional<QMargins> requestFrameExtents(QWindow*)
{
    return std::nullopt;
}

#endif
