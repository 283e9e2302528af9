// The title of an X window, for the benchmarks that wait for a window to map.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

inline std::string windowtitle(xcb_connection_t *connection, xcb_window_t window)
{
    auto cookie = xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return {};
    std::string title(static_cast<const char *>(xcb_get_property_value(reply)),
                      std::size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return title;
}
