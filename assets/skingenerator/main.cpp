// Draws the default skin "RUrov" and the program's own pictures. Run by the
// build: orvaneskingenerator <skin folder> <pictures folder> [contact sheet .png]
#include "assets/skingenerator/pictures.h"
#include "assets/skingenerator/skinmas.h"

#include "platform/files.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <skin folder> <pictures folder> [contact sheet .png]\n", argv[0]);
        return 2;
    }
    // Layout values are measured in the skin's font; another font would
    // silently move them.
    if (!QFontDatabase::families().contains(skinfontfamily)) {
        std::fprintf(stderr, "the font family \"%s\" is not installed\n", skinfontfamily);
        return 1;
    }

    picturebook skin;
    skin.folder = argv[1];
    drawbuttons(skin);
    drawicons(skin);
    drawwindowpieces(skin);
    const canvas preview = composepreview(skin);
    skin.add("Preview.bmp", preview);

    skinheader header;
    header.description = "The default Orvane skin: a dark slate title bar over a calm, light work area, "
                         "with one blue accent.";
    if (!writeshippedfile(joinpath(skin.folder, "Skin.mas"), skinmasfile(header)))
        return 1;

    picturebook pictures;
    pictures.folder = argv[2];
    drawprogrampictures(pictures);

    if (argc > 3) {
        const canvas sheet = composecontactsheet(skin, preview);
        QString zoompath = QString::fromLocal8Bit(argv[3]), viewspath = zoompath;
        zoompath.insert(zoompath.lastIndexOf('.'), "-zoom");
        viewspath.insert(viewspath.lastIndexOf('.'), "-views");
        if (!sheet.image().save(QString::fromLocal8Bit(argv[3]), "PNG") ||
            !composezoom(preview).image().save(zoompath, "PNG") ||
            !composeviews(skin, preview).image().save(viewspath, "PNG")) {
            std::fprintf(stderr, "could not write %s\n", argv[3]);
            return 1;
        }
        QString picturespath = QString::fromLocal8Bit(argv[3]);
        picturespath.insert(picturespath.lastIndexOf('.'), "-program");
        canvas programsheet(2 * 400 + 3 * 20, 324 + 60 + 3 * 20 + 64);
        programsheet.fill(makecolour(0x9A, 0xA3, 0xAE));
        programsheet.draw(20, 20, pictures.get("logo.bmp"));
        programsheet.draw(440, 20, pictures.get("logoportable.bmp"));
        programsheet.draw(20, 364, pictures.get("officialskinlogo.bmp"));
        int x = 230;
        for (int size : {16, 22, 32, 48, 64}) {
            programsheet.draw(x, 364, canvas(drawemblemtile(size)));
            x += size + 12;
        }
        if (!programsheet.image().save(picturespath, "PNG")) {
            std::fprintf(stderr, "could not write the program pictures' sheet\n");
            return 1;
        }
    }
    return skin.failed || pictures.failed ? 1 : 0;
}
