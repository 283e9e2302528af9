#include "skin/drawtextareas.h"

#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"

namespace
{

// The area whose frame reaches 5 pixels lower, round the transaction editor's last line.
constexpr const char *deeperframearea = "transaction2";
constexpr int deeperframedepth = 5;

// The picture an area of this form is drawn on; nullptr for forms without areas.
canvas *areapicture(form::id form)
{
    switch (form) {
    case form::mainwindow:
    case form::newdaygreeting:
    case form::unlock:
    case form::newyearsetup:
    case form::eventselector:
        return formpicture(form);
    case form::reminderpopup:
        return &skinbitmaps.reminderpopuppicture;
    default:
        return nullptr;
    }
}

// A frame line from its first point towards its second, the end pixel left
// out as a pen line leaves it; frames are straight across or down, which
// fills far faster than the pen walks them.
void frameline(canvas &picture, int x1, int y1, int x2, int y2)
{
    const std::uint32_t colour = picture.pen.colour;
    if (y1 == y2 && picture.pen.width == 1) {
        if (x1 < x2)
            picture.fillrect({x1, y1, x2, y1 + 1}, colour);
        else if (x1 > x2)
            picture.fillrect({x2 + 1, y1, x1 + 1, y1 + 1}, colour);
    } else if (x1 == x2 && picture.pen.width == 1) {
        if (y1 < y2)
            picture.fillrect({x1, y1, x1 + 1, y2}, colour);
        else if (y1 > y2)
            picture.fillrect({x1, y2 + 1, x1 + 1, y1 + 1}, colour);
    } else {
        picture.line(x1, y1, x2, y2);
    }
}

} // namespace

void drawtextarea(std::int16_t index)
{
    if (paintingsuspended || index < 0 || index >= textareacount)
        return;
    const textarea &area = textareas[index];
    canvas *target = areapicture(area.formid);
    if (!target || target->empty())
        return;
    canvas &picture = *target;

    const bool inmywindow = area.mywindowid < mywindowcount;
    std::uint32_t colour = skinsettings[skinline::textcolour].colour;
    if (area.formid == form::mainwindow) {
        if (inmywindow)
            colour = skinsettings[skinline::dividercolour].colour;
    } else {
        picture.font.name = skinsettings[skinline::fontname].text;
        if (area.formid != form::reminderpopup)
            colour = skinsettings[skinline::itemcolour].colour;
    }
    picture.font.colour = colour;
    picture.pen = {colour, 1};
    picture.font.height = skinsettings[skinline::commonfontheight].number;

    const int pitch = skinsettings[skinline::commonfontheight].number + skinsettings[skinline::rowgap].number;
    const int ytop = area.y + skinsettings[skinline::commonfontheight].number / 2;
    const int ybottom = ytop + pitch * (area.rows + 1);
    const int xl = area.x - 5;
    int xr;
    if (area.formid == form::mainwindow && inmywindow) {
        // The same distance from both sides of the mywindow.
        const mywindow &box = mywindows[area.mywindowid];
        xr = box.x + box.width - (xl - box.x) - 1;
    } else if (area.formid == form::mainwindow) {
        xr = area.x + skinsettings[skinline::listwidth].number - 6;
    } else {
        xr = picture.width() - xl - 1;
    }
    const int yb = area.formid == form::mainwindow && inmywindow && area.name == deeperframearea
                       ? ybottom + deeperframedepth
                       : ybottom;

    frameline(picture, xl, ytop, xl + 3, ytop);
    frameline(picture, area.runningx, ytop, xr, ytop);
    frameline(picture, xr, ytop, xr, yb);
    frameline(picture, xr, yb, xl, yb);
    frameline(picture, xl, yb, xl, ytop);

    // The top line runs through the middle of the heading's letters.
    for (const textrun &run : area.textruns) {
        if (run.text.empty())
            continue;
        picture.font.style = run.style;
        picture.textout(run.x, area.y, run.text);
    }

    picture.font.style = 0;
    for (const areacaption &caption : areacaptions)
        if (!caption.text.empty() && caption.areaname == area.name)
            picture.textout(caption.x, caption.y, caption.text);
}
