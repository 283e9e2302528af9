// The names of the pointer's cursor on the scenarios' X server as they
// change, for the end-to-end steps that ask what the pointer said while the
// program worked (the busy cursor of a start). Cursors loaded from a theme
// carry their names ("wait", "left_ptr"); one without a name prints "-".
// An animated cursor (a theme's "wait" often is) names only itself, not the
// frames the server then shows in turn: an unnamed picture that was not seen
// before the first named cursor is taken for a frame of the last named one,
// so a busy pointer reads "wait" for as long as it turns. The watch starts
// with the pointer over no program's window, where the server's own unnamed
// cursor shows.
//
//   cursorwatch STOPFILE > names    one name a line, until STOPFILE exists
//
// The first line is written at once, so a step can wait for the watch to
// have started before it starts what it watches.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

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
    bool namedseen = false;
    // The unnamed cursors' pictures seen before any named one: the server's own.
    std::set<std::vector<unsigned long>> unnamedpictures;
    struct stat stopped {
    };
    while (stat(argv[1], &stopped) != 0) {
        XFixesCursorImage *image = XFixesGetCursorImage(display);
        std::string name = image && image->name && *image->name ? image->name : "-";
        if (image && name == "-") {
            std::vector<unsigned long> picture{image->width, image->height};
            picture.insert(picture.end(), image->pixels, image->pixels + image->width * image->height);
            if (!namedseen)
                unnamedpictures.insert(std::move(picture));
            else if (!unnamedpictures.contains(picture))
                name = last;
        }
        namedseen = namedseen || name != "-";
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
