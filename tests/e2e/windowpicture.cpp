// What a window of the scenarios' X server shows, for the end-to-end steps
// that wait for a picture to change: read straight from the server and
// written as a plain PPM, so that two pictures are the same exactly when
// their files are (cmp). A step polls many times a second while it waits,
// and ImageMagick's import costs a tenth of a second of processor each time.
//
//   windowpicture WINDOW [WxH+X+Y] > picture.ppm   the window, or that part
//   windowpicture --colours WINDOW                 its number of colours (up to 1000)
//
// WINDOW is the number xdotool prints. A part reaching past the window's edge
// is cut at it, as import -crop does.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{

struct area {
    int x = 0, y = 0, width = 0, height = 0;
};

bool readarea(const char *text, area &part)
{
    return std::sscanf(text, "%dx%d+%d+%d", &part.width, &part.height, &part.x, &part.y) == 4 && part.width > 0 &&
           part.height > 0 && part.x >= 0 && part.y >= 0;
}

int fail(const char *what)
{
    std::fprintf(stderr, "windowpicture: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    const bool colours = argc > 1 && std::string(argv[1]) == "--colours";
    const int first = colours ? 2 : 1;
    if (argc < first + 1 || argc > first + 2)
        return fail("usage: windowpicture [--colours] WINDOW [WxH+X+Y]");
    char *end = nullptr;
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[first], &end, 0));
    if (!end || *end)
        return fail("not a window number");

    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> server(xcb_connect(nullptr, nullptr),
                                                                                 xcb_disconnect);
    if (xcb_connection_has_error(server.get()))
        return fail("no X server");
    const std::unique_ptr<xcb_get_geometry_reply_t, void (*)(void *)> geometry(
        xcb_get_geometry_reply(server.get(), xcb_get_geometry(server.get(), window), nullptr), std::free);
    if (!geometry)
        return fail("no such window");
    area part{0, 0, geometry->width, geometry->height};
    if (argc == first + 2) {
        area asked;
        if (!readarea(argv[first + 1], asked))
            return fail("a part is WxH+X+Y");
        part.x = asked.x;
        part.y = asked.y;
        part.width = std::min(asked.width, int(geometry->width) - asked.x);
        part.height = std::min(asked.height, int(geometry->height) - asked.y);
        if (part.width <= 0 || part.height <= 0)
            return fail("the part lies outside the window");
    }

    const std::unique_ptr<xcb_get_image_reply_t, void (*)(void *)> image(
        xcb_get_image_reply(server.get(),
                            xcb_get_image(server.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(part.x),
                                          std::int16_t(part.y), std::uint16_t(part.width),
                                          std::uint16_t(part.height), ~0u),
                            nullptr),
        std::free);
    if (!image)
        return fail("the window could not be read (not mapped?)");
    // A true-colour window of the scenarios' server: four bytes a pixel, blue first.
    const std::uint8_t *pixels = xcb_get_image_data(image.get());
    const auto pixelcount = std::size_t(part.width) * std::size_t(part.height);
    if (image->depth < 24 || std::size_t(xcb_get_image_data_length(image.get())) != pixelcount * 4)
        return fail("not a 24-bit picture of four bytes a pixel");

    if (colours) {
        std::unordered_set<std::uint32_t> seen;
        for (std::size_t at = 0; at < pixelcount && seen.size() < 1000; ++at) {
            const std::uint8_t *pixel = pixels + 4 * at;
            seen.insert(std::uint32_t(pixel[0]) | std::uint32_t(pixel[1]) << 8 | std::uint32_t(pixel[2]) << 16);
        }
        std::printf("%zu\n", seen.size());
        return 0;
    }
    std::vector<std::uint8_t> rgb(pixelcount * 3);
    for (std::size_t at = 0; at < pixelcount; ++at) {
        rgb[3 * at] = pixels[4 * at + 2];
        rgb[3 * at + 1] = pixels[4 * at + 1];
        rgb[3 * at + 2] = pixels[4 * at];
    }
    std::printf("P6\n%d %d\n255\n", part.width, part.height);
    return std::fwrite(rgb.data(), 1, rgb.size(), stdout) == rgb.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
