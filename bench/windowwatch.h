// Starts a program and waits until a window of the given title is mapped on
// the X display, for the benchmarks that time a start from outside.
#pragma once

#include "windowtitle.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/types.h>
#include <unistd.h>

struct watchedstart {
    pid_t child = -1;
    // On the monotonic clock, which the program's own start-up marks read too.
    std::chrono::steady_clock::time_point started;
    long mappedms = -1; // from the start to the window mapped; -1 when it never was
};

// argv is the program and its arguments, null-terminated.
inline watchedstart startandwatch(const std::string &title, char **argv)
{
    watchedstart watched;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return watched;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    watched.started = std::chrono::steady_clock::now();
    watched.child = fork();
    if (watched.child == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool ismap = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        xcb_window_t window = ismap ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
        std::free(event);
        if (ismap && windowtitle(connection, window) == title) {
            watched.mappedms = long(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - watched.started)
                                        .count());
            break;
        }
    }
    xcb_disconnect(connection);
    return watched;
}
