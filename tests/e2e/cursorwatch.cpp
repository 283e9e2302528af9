// The names of the pointer's cursor on the scenarios' X server as they
// change, for the end-to-end steps that ask what the pointer said while the
// program worked (the busy cursor of a start). Cursors loaded from a theme
// carry their names ("wait", "left_ptr"); one without a name prints "-".
//
//   cursorwatch STOPFILE > names    one name a line, until STOPFILE exists
//
// The first line is written at once, so a step can wait for the watch to
// have started before it starts what it watches.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <thread>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cursorwatch STOPFILE\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    int eventbase = 0, errorbase = 0;
    if (!display || !XFixesQueryExtension(display, &eventbase, &errorbase)) {
        std::fprintf(stderr, "cursorwatch: no X server with XFIXES\n");
        return 1;
    }
    std::string last;
    bool first = true;
    struct stat stopped {
    };
    while (stat(argv[1], &stopped) != 0) {
        XFixesCursorImage *image = XFixesGetCursorImage(display);
        const std::string name = image && image->name && *image->name ? image->name : "-";
        if (image)
            XFree(image);
        if (first || name != last) {
            std::printf("%s\n", name.c_str());
            std::fflush(stdout);
            last = name;
            first = false;
        }
        // A start's busy time is tens of milliseconds at the least.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    XCloseDisplay(display);
    return 0;
}
