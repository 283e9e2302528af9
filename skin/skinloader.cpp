/*
 * Holds the skin loader's state in one struct, reached through reference aliases bound to its
 * members. It checks skin names before turning them into folder paths, and creates or frees the
 * skin's shared pictures. resetskinloaderstate assigns a fresh value into the same object, so the
 * aliases stay bound to it.
 */
#include "skin/skinloader.h"

#include "platform/files.h"
#include "platform/system.h"
#include "skin/listboxes.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

skinloaderstate skinloaderkept;
// The aliases refer into skinloaderkept, so they stay valid only while that object is assigned to
// and never replaced.
std::string (&skinnames)[maxskinnames] = skinloaderkept.skinnames;
std::uint16_t &skincount = skinloaderkept.skincount;
std::uint16_t &defaultskinindex = skinloaderkept.defaultskinindex;
std::uint8_t &paintingsuspended = skinloaderkept.paintingsuspended;
std::int16_t &currentskinindex = skinloaderkept.currentskinindex;
canvas &programformimage = skinloaderkept.programformimage;
canvas &splashscreenformimage = skinloaderkept.splashscreenformimage;

void resetskinloaderstate()
{
    skinloaderkept = skinloaderstate{};
}

// Rejects empty names, names starting with a dot (which covers "." and ".."), names containing
// slashes or backslashes, and names with control characters or DEL, so the name stays one entry
// directly under Skins.
bool plainskinname(std::string_view name)
{
    if (name.empty() || name.front() == '.')
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

std::string skinfolderpath(std::int16_t index)
{
    // Returns an empty path when the index is negative, past skincount or past the array, or when
    // the stored name is not plain.
    if (index < 0 || index >= std::int16_t(skincount) || index >= maxskinnames)
        return {};
    const std::string &name = skinnames[index];
    if (!plainskinname(name))
        return {};
    return joinpath(joinpath(programfolder, "Skins"), name);
}

void createskinbitmaps()
{
    skinbitmaps = skinbitmapset{};
    skinbitmaps.scratch = canvas(skinimagecell, skinimagecell);
    // The main window's picture is made by the skin load at the skin's
    // width: one made here beforehand would be thrown away unseen.
    makesplashpicture();
}

void makesplashpicture()
{
    // Allocates only when the size differs, so an existing splash picture of the right size is
    // kept.
    if (splashscreenformimage.width() != splashwidth || splashscreenformimage.height() != splashheight)
        splashscreenformimage = canvas(splashwidth, splashheight);
}

void releaseskinresources()
{
    skinimagelist.clear();
    // A table not built yet holds no pictures; walking it would build it.
    if (mywindows.built())
        for (mywindow &box : mywindows) {
            box.icon = canvas();
            box.frame = canvas();
            box.highlightbar = canvas();
        }
    if (textfields.built())
        for (textfield &field : textfields) {
            field.background = canvas();
            field.imagelist = canvas();
        }
    if (listboxes.built())
        for (listbox &list : listboxes) {
            list.thumb = canvas();
            list.pressedthumb = canvas();
            list.rowbackground1 = canvas();
            list.rowbackground2 = canvas();
        }
    skinbitmaps = skinbitmapset{};
}
