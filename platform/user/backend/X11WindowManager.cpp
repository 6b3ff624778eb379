/*
 * Finds a running window manager by reading one property twice over Qt's own X connection: first
 * on the root window, then on the window the root names. Any step that fails gives false, and each
 * request waits for its reply, so a call costs up to three round trips.
 */
#include "platform/user/backend/X11WindowManager.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb hands out replies from malloc, so they go back with free, not delete.
struct CFree {
    void operator()(void* reply) const { std::free(reply); }
};

template <class Reply>
using CReply = std::unique_ptr<Reply, CFree>;

// The window WINDOW's _NET_SUPPORTING_WM_CHECK names, 0 for none.
xcb_window_t CheckWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t check)
{
    CReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // A property that is absent or of another type comes back with no value, and a window that is
    // gone with no reply.
    if (reply == nullptr || xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t))
        return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

} // namespace

bool ZulX11WindowManagerRuns()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return false;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    CReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr));
    if (atom == nullptr || atom->atom == XCB_ATOM_NONE)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr)
        return false;
    // A manager that ended leaves the root's property naming a window gone:
    // the window a running one names names itself.
    const xcb_window_t check = CheckWindow(connection, screen->root, atom->atom);
    return check != 0 && CheckWindow(connection, check, atom->atom) == check;
}
