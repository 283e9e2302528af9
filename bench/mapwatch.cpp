// Starts a program and prints the milliseconds until a window with the given
// title is mapped on the X display, then the program's resident memory in kB
// a moment later, and that of the programs it started itself (the organiser's
// pop-up program). Usage: mapwatch TITLE SETTLE_MS PROGRAM [ARGS...]
#include "windowtitle.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

long residentkb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// The resident kB of the program's own children, added up.
long childrenresidentkb(pid_t parent)
{
    DIR *proc = opendir("/proc");
    if (!proc)
        return 0;
    long kb = 0;
    while (const dirent *entry = readdir(proc)) {
        std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
        std::string line;
        long ppid = -1, rss = 0;
        while (std::getline(status, line))
            if (line.rfind("PPid:", 0) == 0)
                ppid = std::atol(line.c_str() + 5);
            else if (line.rfind("VmRSS:", 0) == 0)
                rss = std::atol(line.c_str() + 6);
        if (ppid == long(parent))
            kb += rss;
    }
    closedir(proc);
    return kb;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: mapwatch TITLE SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    const int settlems = std::atoi(argv[2]);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 2;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    long mapped = -1;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool ismap = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        xcb_window_t window = ismap ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
        std::free(event);
        if (ismap && windowtitle(connection, window) == wanted) {
            mapped =
                long(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                         .count());
            break;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settlems));
    const long rss = residentkb(child);
    const long childrenrss = childrenresidentkb(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::printf("%ld %ld %ld\n", mapped, rss, childrenrss);
    return mapped < 0 ? 1 : 0;
}
