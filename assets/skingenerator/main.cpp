// Draws the default skin "RUrov", the dark skin "Nocturne" beside it, and the
// program's own pictures. Run by the build:
// orvaneskingenerator <RUrov's folder> <pictures folder> [contact sheet .png]
#include "assets/skingenerator/palette.h"
#include "assets/skingenerator/pictures.h"
#include "assets/skingenerator/skinmas.h"

#include "platform/files.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

namespace
{

constexpr const char *darkskinname = "Nocturne";

// Every picture of a skin in the palette's colours of the moment, its value
// file, and its preview, which it answers.
canvas drawskin(picturebook &skin, const skinheader &header)
{
    drawbuttons(skin);
    drawicons(skin);
    drawwindowpieces(skin);
    const canvas preview = composepreview(skin);
    skin.add("Preview.bmp", preview);
    if (!writeshippedfile(joinpath(skin.folder, "Skin.mas"), skinmasfile(header)))
        skin.failed = true;
    return preview;
}

} // namespace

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
    skinheader header;
    header.description = "The default Orvane skin: a dark slate title bar over a calm, light work area, "
                         "with one blue accent.";
    const canvas preview = drawskin(skin, header);
    if (skin.failed)
        return 1;

    // The program's own pictures keep RUrov's colours.
    picturebook pictures;
    pictures.folder = argv[2];
    drawprogrampictures(pictures);

    // The dark skin: the same pictures and layout in its own colours, beside
    // RUrov in "Skins".
    palette::usedarkpalette();
    picturebook dark;
    dark.folder = joinpath(QFileInfo(QString::fromLocal8Bit(argv[1])).absolutePath().toStdString(), darkskinname);
    skinheader darkheader;
    darkheader.name = darkskinname;
    darkheader.description = "Orvane after dark: near-black slate with raised faces and a bright blue accent.";
    const canvas darkpreview = drawskin(dark, darkheader);
    if (dark.failed)
        return 1;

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
    if (argc > 3) {
        QString darkpath = QString::fromLocal8Bit(argv[3]);
        darkpath.insert(darkpath.lastIndexOf('.'), "-dark");
        QString darkviews = darkpath;
        darkviews.insert(darkviews.lastIndexOf('.'), "-views");
        if (!composecontactsheet(dark, darkpreview).image().save(darkpath, "PNG") ||
            !composeviews(dark, darkpreview).image().save(darkviews, "PNG")) {
            std::fprintf(stderr, "could not write the dark skin's sheets\n");
            return 1;
        }
    }
    return skin.failed || pictures.failed || dark.failed ? 1 : 0;
}
