// A user who clicks and types the moment a window appears, faster than a step
// of xdotool can: the end-to-end steps that ask what becomes of input that
// comes while a program is still starting behind its first picture.
//
//   mapinput TITLE X Y LETTERS     waits for a window of that title to map,
//                                  then clicks at (X, Y) of it and types the
//                                  lower-case LETTERS, and ends
//
// It says "watching" once it watches, so a step can wait for that before it
// starts the program. The click and the keys go to the window in the same
// moment, as events sent to it (the window's program takes them as it takes
// the server's own: each carries a place and a key code).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace
{

bool titled(Display *display, Window window, const char *title)
{
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}

// What a button's event and a key's have alike: the window, and where in it
// and on the screen the pointer stands.
template <typename inputevent> void place(inputevent &input, Display *display, Window window, int type, int x, int y)
{
    input.type = type;
    input.display = display;
    input.window = window;
    input.root = DefaultRootWindow(display);
    input.time = CurrentTime;
    input.x = x;
    input.y = y;
    Window child = None;
    XTranslateCoordinates(display, window, input.root, x, y, &input.x_root, &input.y_root, &child);
    input.same_screen = True;
}

void sendbutton(Display *display, Window window, int type, int x, int y)
{
    XEvent event{};
    place(event.xbutton, display, window, type, x, y);
    event.xbutton.button = Button1;
    event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
    XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
}

void sendkey(Display *display, Window window, int type, int x, int y, KeyCode code)
{
    XEvent event{};
    place(event.xkey, display, window, type, x, y);
    event.xkey.keycode = code;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: mapinput TITLE X Y LETTERS\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapinput: no X server\n");
        return 1;
    }
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const std::string_view letters = argv[4];
    // Without a window manager a program's windows are the root's children.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("watching\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || !titled(display, event.xmap.window, argv[1]))
            continue;
        const Window window = event.xmap.window;
        sendbutton(display, window, ButtonPress, x, y);
        sendbutton(display, window, ButtonRelease, x, y);
        for (const char letter : letters) {
            const char name[] = {letter, '\0'};
            const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name));
            sendkey(display, window, KeyPress, x, y, code);
            sendkey(display, window, KeyRelease, x, y, code);
        }
        XSync(display, False);
        XCloseDisplay(display);
        return 0;
    }
}
