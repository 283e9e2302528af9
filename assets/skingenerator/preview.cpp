/*
 * Rebuilds what the program's painters would show, using the drawn pictures and the skin's own
 * values. It composes the main window for Preview.bmp, plus sheets for inspecting the skin: a
 * contact sheet, enlarged halves, and the monthly and bills views. Every helper reads positions,
 * sizes and colours by skin line through skinnumber, skincolour and skintext, and reads pictures
 * through picturebook::get, so every picture must already be in the book. Text goes through the
 * canvas's single font state, which setfont must fill before any textout or textwidth. Later
 * drawing covers earlier drawing, so each compose function lays its grounds first and the parts
 * over them.
 */
#include "assets/skingenerator/palette.h"
#include "assets/skingenerator/pictures.h"
#include "assets/skingenerator/skinmas.h"
#include "shell/fileoptionsmenu.h"
#include "skin/skinlines.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{

std::uint32_t colourof(const QColor &colour)
{
    // Alpha is dropped: the canvas takes plain colours, and magenta is its only transparency.
    return makecolour(colour.red(), colour.green(), colour.blue());
}

std::uint8_t styleof(int line)
{
    // A style line holds the literal bracketed names; any other text, including an empty line,
    // means regular.
    const std::string &text = skintext(line);
    if (text == "[fsbold]")
        return fontbold;
    if (text == "[fsitalic]")
        return fontitalic;
    return 0;
}

void setfont(canvas &onto, int height, std::uint8_t style, const QColor &colour)
{
    // The face always comes from the skin's font line, so a preview follows the skin's font
    // choice; only size, style and colour vary per call.
    onto.font.name = skintext(skinline::fontname);
    onto.font.height = height;
    onto.font.style = style;
    onto.font.colour = colourof(colour);
}

void text(canvas &onto, int x, int y, const std::string &words, int height, std::uint8_t style, const QColor &colour)
{
    // Sets the whole font state before drawing, so no caller depends on what an earlier call left
    // behind.
    setfont(onto, height, style, colour);
    onto.textout(x, y, words);
}

int widthof(canvas &onto, const std::string &words, int height, std::uint8_t style)
{
    // Colour does not affect measurement, so black is passed. The font is left set afterwards, so
    // a later textout must set its own.
    setfont(onto, height, style, Qt::black);
    return onto.textwidth(words);
}

// A button as the element painter draws it: its picture, and its caption
// centred on the picture's size, one pixel further while pressed.
void button(canvas &onto, const picturebook &book, const std::string &name, int x, int y, bool pressed = false,
            const std::string &caption = "")
{
    // A pressed button reads the down picture and any other reads the up picture, so both must be
    // in the book under Buttons/.
    const canvas &picture = book.get("Buttons/" + name + (pressed ? "down.bmp" : "up.bmp"));
    drawmasked(onto, x, y, picture);
    if (caption.empty())
        return;
    setfont(onto, skinnumber(skinline::captionfontheight), 0, skincolour(skinline::textcolour));
    const int shift = pressed ? 1 : 0;
    // Integer halves centre the caption. A 50-wide picture with a 20-wide caption puts the
    // caption's left edge at x + 15, or x + 16 when pressed, matching the one-pixel shift of a
    // pressed face.
    onto.textout(x + picture.width() / 2 - onto.textwidth(caption) / 2 + shift,
                 y + picture.height() / 2 - onto.textheight(caption) / 2 + shift, caption);
}

// A text field: the edit-box piece widened as the field builder widens it.
void field(canvas &onto, const picturebook &book, int x, int y, int width, const std::string &words)
{
    const canvas &piece = book.get("Misc/myeditbox.bmp");
    canvas background(width, piece.height());
    // The ground starts as transparentcolour, so any column no piece covers is left out when
    // drawmasked pastes the field.
    background.fill(transparentcolour);
    background.draw(0, 0, piece);
    // Starting at half the piece's width plus 5, a 5-column slice from the piece's middle is
    // repeated out to the field's width. With a 40-wide piece and width 95, copies land at 25, 30
    // and so on up to 90.
    for (int s = piece.width() / 2 + 5; s < width; s += 5)
        background.copyrect({s, 0, s + 5, piece.height()}, piece,
                            {piece.width() / 2, 0, piece.width() / 2 + 5, piece.height()});
    // The piece's last 10 columns then cover the field's end (85 to 95 in that example), so the
    // right edge survives at any width.
    background.copyrect({width - 10, 0, width, piece.height()}, piece,
                        {piece.width() - 10, 0, piece.width(), piece.height()});
    drawmasked(onto, x, y, background);
    setfont(onto, skinnumber(skinline::fieldfontheight), 0, skincolour(skinline::fieldtextcolour));
    // The words start 4 pixels in, vertically centred on the piece's height.
    onto.textout(x + 4, y + piece.height() / 2 - onto.textheight(words) / 2, words);
}

// A frame of any size from three pieces, widened by 20-pixel strips.
canvas frame(const picturebook &book, const std::string &prefix, int width, int height)
{
    const canvas &top = book.get("Window/" + prefix + "topsection.bmp");
    const canvas &middle = book.get("Window/" + prefix + "midsection.bmp");
    const canvas &bottom = book.get("Window/" + prefix + "botsection.bmp");
    canvas result(width, height);
    result.draw(0, 0, top);
    // Middle pieces are tiled from below the top piece. The last tile may run into the bottom
    // piece's place, but the bottom piece is drawn afterwards and covers it.
    for (int y = top.height(); y < height; y += middle.height())
        result.draw(0, y, middle);
    result.draw(0, height - bottom.height(), bottom);
    // The rightmost 20 columns of the natural-width frame are saved before widening, because the
    // strip copies below overwrite those columns.
    canvas edge(20, height);
    edge.copyrect({0, 0, 20, height}, result, {top.width() - 20, 0, top.width(), height});
    // Each strip repeats the 20 columns just left of x0, from x0 onwards; since every destination
    // starts at x0 or later, the source columns are never overwritten. With a 100-wide top piece
    // and width 150, x0 is 60, and columns 40 to 60 are copied to 60, 80, 100, 120 and 140. The
    // saved edge, columns 80 to 100, then goes to 130 to 150.
    const int x0 = top.width() / 2 + 10;
    for (int x = x0; x < width; x += 20)
        result.copyrect({x, 0, x + 20, height}, result, {x0 - 20, 0, x0, height});
    result.draw(width - 20, 0, edge);
    return result;
}

void dim(canvas &onto, int x, int y, int width, int height, int level)
{
    // Darkens by subtracting one fixed amount from each colour byte, floored at 0, rather than by
    // scaling: level 15 gives (15 * 255 + 50) / 100 = 38. Rows and columns are clamped to the
    // canvas, and the ranges include y + height and x + width.
    const int amount = (level * 255 + 50) / 100;
    for (int row = std::max(y, 0); row <= std::min(y + height, onto.height() - 1); ++row)
        for (int column = std::max(x, 0); column <= std::min(x + width, onto.width() - 1); ++column) {
            const std::uint32_t colour = onto.pixel(column, row);
            auto channel = [amount](int value) { return value > amount ? value - amount : 0; };
            onto.setpixel(
                column, row,
                makecolour(channel(colour & 0xFF), channel((colour >> 8) & 0xFF), channel((colour >> 16) & 0xFF)));
        }
}

void outline(canvas &onto, int left, int top, int right, int bottom, const QColor &colour)
{
    // Uses the canvas pen and leaves it set to colour afterwards. The four lines meet at shared
    // corners, so right and bottom are inclusive coordinates.
    onto.pen.colour = colourof(colour);
    onto.line(left, top, right, top);
    onto.line(right, top, right, bottom);
    onto.line(right, bottom, left, bottom);
    onto.line(left, bottom, left, top);
}

// A small rounded band (3 x 3 corners) as the heading painter fills it.
void band(canvas &onto, int left, int top, int right, int bottom, const QColor &colour)
{
    // Two overlapping rectangles, one inset a pixel horizontally and the other vertically, cover
    // everything except the corner pixels, which keep what lay underneath.
    onto.fillrect({left + 1, top, right - 1, bottom}, colourof(colour));
    onto.fillrect({left, top + 1, right, bottom - 1}, colourof(colour));
}

// Holds one row of sample content for the daily list. The time and its am or pm half go in
// separate columns. priority selects the emphasis colour unless the row is selected, and enabled
// draws the row's option button pressed.
struct reminder {
    const char *time;
    const char *half;
    const char *words;
    bool priority;
    bool enabled;
};

void drawtitlebarparts(canvas &onto, const picturebook &book)
{
    // Every title-bar element sits where the skin's lines place it, so the preview follows the
    // skin's layout values; only spacings such as the 55-pixel steps between the File, Edit and
    // Save buttons are fixed here.
    button(onto, book, "butlargerect", skinnumber(skinline::filebuttonx), skinnumber(skinline::filebuttony), false,
           "File");
    button(onto, book, "butlargerect", skinnumber(skinline::filebuttonx) + 55, skinnumber(skinline::filebuttony), false,
           "Edit");
    button(onto, book, "butlargerect", skinnumber(skinline::filebuttonx) + 110, skinnumber(skinline::filebuttony),
           false, "Save");
    const std::string profile = "myprofile";
    const int profilewidth = widthof(onto, profile, skinnumber(skinline::fieldfontheight), fontbold);
    // The profile name is right-aligned to end 10 pixels left of the minimise button, whatever its
    // measured width.
    text(onto, skinnumber(skinline::minimisex) - 10 - profilewidth, skinnumber(skinline::profilenamey), profile,
         skinnumber(skinline::fieldfontheight), fontbold, skincolour(skinline::profilenamecolour));
    button(onto, book, "butminimiseprogram", skinnumber(skinline::minimisex), skinnumber(skinline::exity));
    button(onto, book, "butexitprogram", skinnumber(skinline::exitx), skinnumber(skinline::exity));

    // Clock and date at 9:41 on Tuesday 21 October.
    const std::string clock = "9:41";
    text(onto, skinnumber(skinline::clockx), skinnumber(skinline::clocky), clock, skinnumber(skinline::clockfontheight),
         styleof(skinline::clockstyle), skincolour(skinline::clockcolour));
    const int clockwidth = widthof(onto, clock, skinnumber(skinline::clockfontheight), styleof(skinline::clockstyle));
    // The AM marker follows the clock at half the clock's font height, lowered by the skin's
    // small-text offset.
    text(onto, skinnumber(skinline::clockx) + clockwidth,
         skinnumber(skinline::clocky) + skinnumber(skinline::smalltexty), "AM",
         skinnumber(skinline::clockfontheight) / 2, styleof(skinline::clockstyle), skincolour(skinline::clockcolour));
    // The ordinal suffix is two thirds of the date size in integer arithmetic: a size of 15 gives
    // 15 - 5 = 10.
    const int datesize = skinnumber(skinline::datefontheight), small = datesize - datesize / 3;
    const std::string first = "Tuesday 21";
    text(onto, skinnumber(skinline::datex), skinnumber(skinline::datey), first, datesize, styleof(skinline::datestyle),
         skincolour(skinline::clockcolour));
    // The suffix is tucked 5 pixels back into the day number, and the month resumes 5 pixels after
    // the suffix ends.
    int x = skinnumber(skinline::datex) + widthof(onto, first, datesize, styleof(skinline::datestyle)) - 5;
    text(onto, x, skinnumber(skinline::datey) + skinnumber(skinline::smalltexty), "st", small,
         styleof(skinline::datestyle), skincolour(skinline::clockcolour));
    x += widthof(onto, "st", small, styleof(skinline::datestyle)) + 5;
    text(onto, x, skinnumber(skinline::datey), "October 2025", datesize, styleof(skinline::datestyle),
         skincolour(skinline::clockcolour));

    button(onto, book, "butlargerect", skinnumber(skinline::todayx), skinnumber(skinline::todayy), false, "Today");
    text(onto, skinnumber(skinline::countdownx), skinnumber(skinline::countdowny), "00:25:00",
         skinnumber(skinline::countdownfontheight), styleof(skinline::countdownstyle),
         skincolour(skinline::textcolour));
    button(onto, book, "butlargerect", skinnumber(skinline::timermenux), skinnumber(skinline::timermenuy), false,
           "Select");
    button(onto, book, "butlockprogram", skinnumber(skinline::lockx), skinnumber(skinline::locky));

    // The daily view button is drawn pressed, marking the view shown below it.
    button(onto, book, "butdailyview", skinnumber(skinline::dailyviewx), skinnumber(skinline::dailyviewy), true);
    button(onto, book, "butgeneralview", skinnumber(skinline::generalviewx), skinnumber(skinline::generalviewy));
    button(onto, book, "butmonthlyview", skinnumber(skinline::monthlyviewx), skinnumber(skinline::monthlyviewy));
    button(onto, book, "buttodoview", skinnumber(skinline::todoviewx), skinnumber(skinline::todoviewy));
    button(onto, book, "butbillsview", skinnumber(skinline::billsviewx), skinnumber(skinline::billsviewy));
    button(onto, book, "butcontactsview", skinnumber(skinline::contactsviewx), skinnumber(skinline::contactsviewy));
    button(onto, book, "butcalc", skinnumber(skinline::calculatorx), skinnumber(skinline::calculatory));
    button(onto, book, "buttimer", skinnumber(skinline::timerx), skinnumber(skinline::timery));
    field(onto, book, skinnumber(skinline::searchfieldx), skinnumber(skinline::searchfieldy), 95, "Search Text");
    button(onto, book, "butlargerect", skinnumber(skinline::searchbuttonx), skinnumber(skinline::searchbuttony), false,
           "Search");
}

void drawweekstrip(canvas &onto, const picturebook &book)
{
    // Draws seven 50-pixel day buttons spaced by the skin's gap. Tuesday (k == 1) is today and
    // gets bold text in the emphasis colour. Each button shows its weekday centred 25 pixels in,
    // and along its top the month at the left margin and the date, 20 plus k, right-aligned the
    // same margin from the right edge.
    button(onto, book, "butpreviousitem", skinnumber(skinline::previousweekx), skinnumber(skinline::previousweeky));
    button(onto, book, "butnextitem", skinnumber(skinline::nextweekx), skinnumber(skinline::nextweeky));
    const char *days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int k = 0; k < 7; ++k) {
        const int x = skinnumber(skinline::weekstripx) + k * (50 + skinnumber(skinline::weekstripgap)),
                  y = skinnumber(skinline::weekstripy);
        button(onto, book, "buthugerect", x, y);
        const bool today = k == 1;
        const QColor colour = today ? skincolour(skinline::emphasiscolour) : skincolour(skinline::textcolour);
        const std::string name = days[k];
        const int nameheight = skinnumber(skinline::weekdayfontheight);
        const std::uint8_t style = today ? fontbold : 0;
        text(onto, x + 25 - widthof(onto, name, nameheight, style) / 2, y + skinnumber(skinline::weekdayy), name,
             nameheight, style, colour);
        const std::string day = std::to_string(20 + k);
        const int dateheight = skinnumber(skinline::weekdatefontheight);
        text(onto, x + 50 - widthof(onto, day, dateheight, 0) - skinnumber(skinline::weekdatemargin), y + 1, day,
             dateheight, 0, colour);
        text(onto, x + skinnumber(skinline::weekdatemargin), y + 1, "Oct", dateheight, 0, colour);
    }
}

void drawdailyview(canvas &onto, const picturebook &book)
{
    // Rows are one font height plus the skin's row gap apart. The 15-row list is 10 pixels taller
    // than its rows, which start 5 pixels below the list's top.
    const int common = skinnumber(skinline::commonfontheight), pitch = common + skinnumber(skinline::rowgap);
    const int listx = skinnumber(skinline::listleft), listy = skinnumber(skinline::contenttop) + 60,
              listwidth = skinnumber(skinline::listwidth);
    const int rows = 15, listheight = pitch * rows + 10;

    // Heading band over the list's column and the title.
    const int bandtop = skinnumber(skinline::headingy) + skinnumber(skinline::headingbandy);
    // The band spans the list's width and is one row background's height plus a pixel tall, under
    // the centred title.
    band(onto, listx + 1, bandtop, listx + listwidth, bandtop + book.get("Misc/entrybackground1.bmp").height() + 1,
         skincolour(skinline::headingbandcolour));
    const std::string title = "Today's Daily Reminders";
    const int titlewidth =
        widthof(onto, title, skinnumber(skinline::headingfontheight), styleof(skinline::headingstyle));
    // The title is centred on the window and then moved 12 pixels left.
    text(onto, mainwidth / 2 - titlewidth / 2 - 12, skinnumber(skinline::headingy), title,
         skinnumber(skinline::headingfontheight), styleof(skinline::headingstyle), skincolour(skinline::headingcolour));

    // The entry area above the list.
    const int areax = listx + 5, areay = skinnumber(skinline::contenttop) - 10;
    // The entry area's frame is drawn as five separate lines so its top edge can break for the
    // heading: the top line runs 3 pixels from the left corner, stops, and resumes 10 pixels after
    // the heading's measured end.
    const int ytop = areay + common / 2, ybottom = ytop + pitch * 3, xl = areax - 5, xr = areax + listwidth - 6;
    const std::string heading = "New Daily Reminder";
    text(onto, areax, areay, heading, common, fontbold, skincolour(skinline::textcolour));
    const int running = areax + widthof(onto, heading, common, fontbold) + 10;
    onto.pen.colour = colourof(skincolour(skinline::textcolour));
    onto.line(xl, ytop, xl + 3, ytop);
    onto.line(running, ytop, xr, ytop);
    onto.line(xr, ytop, xr, ybottom);
    onto.line(xr, ybottom, xl, ybottom);
    onto.line(xl, ybottom, xl, ytop);
    // The date and time controls advance x by fixed steps: 35 after each 25-wide field, 60 after
    // the month button, and the measured width plus 10 after each piece of text.
    int x = areax + 10;
    const int line0 = areay + pitch, line1 = areay + 2 * pitch;
    field(onto, book, x, line0, 25, "21");
    x += 35;
    text(onto, x, line0, "st", common, 0, skincolour(skinline::textcolour));
    x += widthof(onto, "st", common, 0) + 10;
    button(onto, book, "butlargerect", x, line0, false, "Oct");
    x += 60;
    text(onto, x, line0, "@", common, 0, skincolour(skinline::itemcolour));
    x += widthof(onto, "@", common, 0) + 10;
    field(onto, book, x, line0, 25, "7");
    x += 35;
    text(onto, x, line0, ":", common, 0, skincolour(skinline::itemcolour));
    x += widthof(onto, ":", common, 0) + 10;
    field(onto, book, x, line0, 25, "00");
    x += 35;
    button(onto, book, "butsmallrect", x, line0, true, "AM");
    field(onto, book, areax + 10, line1, listwidth - 100, "New Daily Reminder");
    button(onto, book, "butlargerect", areax + 10 + listwidth - 100 + 10, line1, false, "Add");

    // The pop-up heading icon sits at the skin's daily icon column plus its heading offset, at a
    // fixed height of 243.
    drawmasked(onto, skinnumber(skinline::dailyiconx) + skinnumber(skinline::headingiconx), 243,
               book.get("Icons/iconshowpopup.bmp"));

    // Scroll column left of the list.
    const int columnleft = listx - 5 - 19, columnright = listx - 5 - 1;
    outline(onto, columnleft, listy, columnright, listy + listheight, skincolour(skinline::listframecolour));
    onto.fillrect({columnleft + 1, listy + 1, columnright, listy + listheight - 1},
                  colourof(skincolour(skinline::scrollcolumncolour)));

    const std::vector<reminder> reminders = {
        {"7:00", "am", "Morning run along the river", false, true},
        {"8:30", "am", "Call the dentist about Thursday", false, true},
        {"9:15", "am", "Team stand-up", false, true},
        {"12:30", "pm", "Lunch with Maria at the harbour cafe", false, false},
        {"2:00", "pm", "Send the quarterly report", true, true},
        {"4:45", "pm", "Pick up the dry cleaning", false, true},
        {"6:30", "pm", "Piano lesson", false, false},
        {"8:00", "pm", "Water the plants", false, true},
    };
    // Row 2 is shown selected: its background is covered with the selection colour, and its text
    // uses the selected-text colour.
    const int selected = 2;
    setfont(onto, common, 0, Qt::black);
    // Column positions are measured on sample strings rather than on each row's time, so the am
    // and pm column lines up whatever the time's width. The half starts at the width of 88:881,
    // and the words start at the width of 88:881 XX plus the skin's gap.
    const int ampmx = widthof(onto, "88:881", common, 0),
              textx = widthof(onto, "88:881 XX", common, 0) + skinnumber(skinline::dailytextgap);
    for (int k = 0; k < rows; ++k) {
        const int rowtop = listy + 5 + k * pitch;
        // Row backgrounds alternate between the two pieces, each cropped to one pitch in height
        // and to the list width less one.
        onto.copyrect({listx + 1, rowtop, listx + listwidth, rowtop + pitch},
                      book.get(k % 2 ? "Misc/entrybackground2.bmp" : "Misc/entrybackground1.bmp"),
                      {0, 0, listwidth - 1, pitch});
        if (k == selected)
            onto.fillrect({listx + 1, rowtop, listx + listwidth, rowtop + pitch},
                          colourof(skincolour(skinline::selectioncolour)));
        // Rows past the eight sample reminders keep their background but get no text or button.
        if (k >= int(reminders.size()))
            continue;
        const reminder &item = reminders[std::size_t(k)];
        const QColor rowcolour =
            k == selected ? skincolour(skinline::selectedtextcolour) : skincolour(skinline::itemcolour);
        const int ty = listy + skinnumber(skinline::rowtexty) + k * pitch, tx = listx + 5;
        text(onto, tx, ty, item.time, common, 0, rowcolour);
        text(onto, tx + ampmx, ty, item.half, common, 0, rowcolour);
        // On the selected row the priority colour gives way to the selected-text colour.
        text(onto, tx + textx, ty, item.words, common, styleof(skinline::dailytextstyle),
             item.priority && k != selected ? skincolour(skinline::emphasiscolour) : rowcolour);
        // The option button is drawn pressed for enabled reminders, one pixel plus the skin's icon
        // offset below the row's top.
        button(onto, book, "butoptionselect", skinnumber(skinline::dailyiconx),
               listy + 6 + skinnumber(skinline::rowicony) + k * pitch, item.enabled);
    }
}

} // namespace

canvas composepreview(const picturebook &book)
{
    // Draws the title-bar picture at the top and the main view picture below titlebarheight. The
    // three part painters then draw over both in order, so the daily view's contents end up on
    // top.
    canvas preview(mainwidth, mainheight);
    preview.draw(0, 0, book.get("Window/controlpanel.bmp"));
    preview.draw(0, titlebarheight, book.get("Window/mainview.bmp"));
    drawtitlebarparts(preview, book);
    drawweekstrip(preview, book);
    drawdailyview(preview, book);
    return preview;
}

namespace
{

// A mywindow as its painter draws it: frame, bold title, items, hover bar.
void drawmenu(canvas &onto, const picturebook &book, int x, int y, int width, int height, const std::string &title,
              const std::vector<std::string> &items, int hovered)
{
    // The shadow darkens the menu's area shifted 10 pixels right and down, and it is drawn before
    // the frame, so only the strips to the right and below stay visible.
    dim(onto, x + 10, y + 10, width, height, skinnumber(skinline::shadowlevel));
    onto.draw(x, y, frame(book, "mywindow", width, height));
    text(onto, x + 5, y + skinnumber(skinline::titley), title, skinnumber(skinline::titlefontheight), fontbold,
         skincolour(skinline::titlecolour));
    const int top = book.get("Window/mywindowtopsection.bmp").height();
    const int pitch = skinnumber(skinline::menuitemheight) + skinnumber(skinline::menuitemgap);
    const canvas &piece = book.get("Misc/mylisthighlight.bmp");
    // The hover bar is the highlight piece widened to the menu's width less 20, the same way frame
    // widens. A 20-column strip ending 10 pixels past the piece's centre is repeated onwards, then
    // the piece's last 20 columns close the bar.
    canvas bar(width - 20, piece.height());
    bar.draw(0, 0, piece);
    const int x0 = piece.width() / 2 + 10;
    for (int s = x0; s < bar.width(); s += 20)
        bar.copyrect({s, 0, s + 20, bar.height()}, bar, {x0 - 20, 0, x0, bar.height()});
    bar.copyrect({bar.width() - 20, 0, bar.width(), bar.height()}, piece,
                 {piece.width() - 20, 0, piece.width(), piece.height()});
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int rowtop = y + top + skinnumber(skinline::firstitemy) + pitch * int(i);
        // A "-" item is a separator: a line across the bar's width, 7 pixels into its row, which
        // still takes one pitch like any other item.
        if (items[i] == "-") {
            onto.pen.colour = colourof(skincolour(skinline::itemcolour));
            onto.line(x + 10, rowtop + 7, x + 10 + bar.width(), rowtop + 7);
            continue;
        }
        // Only the hovered item gets the bar, and its text switches to the selected-text colour.
        if (int(i) == hovered)
            onto.draw(x + 10, rowtop, bar);
        text(onto, x + 10, rowtop, items[i], skinnumber(skinline::menuitemheight), 0,
             int(i) == hovered ? skincolour(skinline::selectedtextcolour) : skincolour(skinline::itemcolour));
    }
    // The close button is placed from the right edge, 20 pixels plus the skin's right offset in
    // from x + width.
    button(onto, book, "butclosemywindow", x + width - 20 - skinnumber(skinline::closeright),
           y + skinnumber(skinline::closetop));
}

void drawmessage(canvas &onto, const picturebook &book, int x, int y)
{
    // Builds a fixed 400 by 75 message box the way a menu is built: shadow, frame and title, then
    // one centred line just under the top piece and an Ok button centred for a 50-pixel width at
    // 45 pixels down.
    const int width = 400, height = 75;
    dim(onto, x + 10, y + 10, width, height, skinnumber(skinline::shadowlevel));
    onto.draw(x, y, frame(book, "mywindow", width, height));
    text(onto, x + 5, y + skinnumber(skinline::titley), "Message", skinnumber(skinline::titlefontheight), fontbold,
         skincolour(skinline::titlecolour));
    const int top = book.get("Window/mywindowtopsection.bmp").height();
    const std::string words = "Your profile has been saved.";
    text(onto, x + width / 2 - widthof(onto, words, skinnumber(skinline::commonfontheight), 0) / 2, y + top, words,
         skinnumber(skinline::commonfontheight), 0, skincolour(skinline::itemcolour));
    button(onto, book, "butlargerect", x + width / 2 - 25, y + 45, false, "Ok");
}

void drawtagline(canvas &onto)
{
    // The tagline's top is one font height plus the skin's bottom margin above the window's
    // bottom.
    text(onto, skinnumber(skinline::taglinex),
         mainheight - skinnumber(skinline::commonfontheight) - skinnumber(skinline::taglinebottom),
         "Orvane - Get organised. Stay organised.", skinnumber(skinline::commonfontheight), fontbold,
         skincolour(skinline::taglinecolour));
}

canvas composecalculator(const picturebook &book)
{
    // The calculator's screens and keys use fixed coordinates inside a 206 by 412 frame.
    canvas calc = frame(book, "calcwindow", 206, 412);
    // The calculator is not widened: its pieces are its own width.
    calc.draw(16, 38, book.get("Misc/calculatorscreen.bmp"));
    calc.draw(16, 66, book.get("Misc/calculatorscreen.bmp"));
    text(calc, 10, skinnumber(skinline::smallwindowtitley), "Orcalc", skinnumber(skinline::titlefontheight), fontbold,
         skincolour(skinline::titlecolour));
    button(calc, book, "butclosemywindow", skinnumber(skinline::calcclosex), skinnumber(skinline::calcclosey));
    // The lambda's x is a right edge: subtracting the measured width makes the equation and the
    // result end at the skin's points.
    auto right = [&calc](int x, int y, const std::string &words, std::uint8_t style) {
        text(calc, x - widthof(calc, words, skinnumber(skinline::commonfontheight), style), y, words,
             skinnumber(skinline::commonfontheight), style, skincolour(skinline::itemcolour));
    };
    right(skinnumber(skinline::calcequationx), skinnumber(skinline::calcequationy), "12 + 7 x", 0);
    right(skinnumber(skinline::calcresultx), skinnumber(skinline::calcresulty), "19", fontbold);
    // Each key names its picture without the up or down suffix, gives its top-left inside the
    // calculator frame, and gives its caption.
    struct key {
        const char *image;
        int x, y;
        const char *caption;
    };
    const key keys[] = {
        {"buthugerect", 15, 119, "M1"},     {"buthugerect", 64, 119, "M2"},      {"buthugerect", 113, 119, "M3"},
        {"butlargesquare", 162, 119, "M+"}, {"buthugerect", 64, 334, "0"},       {"buthugerect", 15, 305, "1"},
        {"buthugerect", 64, 305, "2"},      {"buthugerect", 113, 305, "3"},      {"buthugerect", 15, 276, "4"},
        {"buthugerect", 64, 276, "5"},      {"buthugerect", 113, 276, "6"},      {"buthugerect", 15, 247, "7"},
        {"buthugerect", 64, 247, "8"},      {"buthugerect", 113, 247, "9"},      {"buthugerect", 15, 334, "%"},
        {"buthugerect", 113, 334, "."},     {"buthugerect", 142, 366, "="},      {"butlargesquare", 162, 247, "+"},
        {"butlargesquare", 162, 276, "-"},  {"butlargesquare", 162, 305, "x"},   {"butcalcdivide", 162, 334, ""},
        {"butcalcsin", 16, 151, ""},        {"butcalccos", 45, 151, ""},         {"butcalctan", 74, 151, ""},
        {"butcalcexp", 103, 151, ""},       {"butcalcroot", 132, 151, ""},       {"butcalcxyroot", 161, 151, ""},
        {"butcalcnatlog", 16, 183, ""},     {"butcalclog", 45, 183, ""},         {"butcalcinverse", 74, 183, ""},
        {"butlargesquare", 103, 183, "n!"}, {"butlargesquare", 132, 183, "DEG"}, {"butlargesquare", 161, 183, "DEC"},
        {"butlargesquare", 16, 215, "<"},   {"butlargesquare", 45, 215, ">"},    {"butlargesquare", 74, 215, "A2B"},
        {"butlargesquare", 103, 215, "("},  {"butlargesquare", 132, 215, ")"},   {"butcalcclear", 161, 215, "C"},
        {"butcalcsecond", 15, 100, ""},     {"butlargerect", 142, 100, "+/-"},   {"butlargerect", 15, 366, "Show"},
    };
    // The key captioned 5 is drawn pressed to show a pressed key; keys with empty captions rely on
    // their pictures alone.
    for (const key &k : keys)
        button(calc, book, k.image, k.x, k.y, std::string(k.caption) == "5", k.caption);
    return calc;
}

} // namespace

canvas composecontactsheet(const picturebook &book, const canvas &preview)
{
    // Lays out three windows side by side: the preview with its tagline, the same preview with the
    // File Options menu and a message over it, and the calculator. Below them goes a strip of
    // every button and icon picture, enlarged. The width is three gaps, two window widths, the
    // 206-wide calculator and a closing gap; the height is one window height, two gaps and 330
    // pixels for the strip.
    const int gap = 20;
    canvas sheet(3 * gap + 2 * mainwidth + 206 + gap, mainheight + 2 * gap + 330);
    sheet.fill(makecolour(0x9A, 0xA3, 0xAE));
    canvas shown = preview;
    drawtagline(shown);
    sheet.draw(gap, gap, shown);

    // Works on a copy, so the menu and the message do not appear on the first window.
    canvas withmenu = shown;
    // The menu opens 17 pixels below the File button, with item 2 hovered.
    drawmenu(withmenu, book, skinnumber(skinline::filebuttonx), skinnumber(skinline::filebuttony) + 17, 150, 415,
             "File Options", {std::begin(fileoptionsitems), std::end(fileoptionsitems)}, 2);
    drawmessage(withmenu, book, 30, 330);
    sheet.draw(2 * gap + mainwidth, gap, withmenu);
    sheet.draw(3 * gap + 2 * mainwidth, gap, composecalculator(book));

    // Every button up and down, and the icons, at three times their size.
    int x = gap, y = mainheight + 2 * gap;
    const int scale = 2;
    canvas strip(sheet.width() - 2 * gap, 310);
    strip.fill(makecolour(0xEC, 0xF0, 0xF4));
    sheet.draw(gap, y, strip);
    x = gap + 6;
    y += 6;
    int rowheight = 0;
    // book.pictures is a sorted map, so pictures appear in path order, with every Buttons/ name
    // before any Icons/ name. rfind at position 0 works as a starts-with test.
    for (const auto &[name, picture] : book.pictures) {
        if (name.rfind("Buttons/", 0) != 0 && name.rfind("Icons/", 0) != 0)
            continue;
        // Each picture is doubled in size. When the next one would cross the sheet's right gap,
        // placement wraps to a new line, 6 pixels below the tallest picture so far.
        const int w = picture.width() * scale, h = picture.height() * scale;
        if (x + w > sheet.width() - gap) {
            x = gap + 6;
            y += rowheight + 6;
            rowheight = 0;
        }
        // Copying the whole picture into a rectangle twice its size enlarges it. The enlarged copy
        // is then pasted masked over the strip's colour, so magenta areas show that ground.
        canvas big(w, h);
        big.fill(makecolour(0xEC, 0xF0, 0xF4));
        canvas scaled(w, h);
        scaled.copyrect({0, 0, w, h}, picture, {0, 0, picture.width(), picture.height()});
        drawmasked(big, 0, 0, scaled);
        sheet.draw(x, y, big);
        x += w + 6;
        rowheight = std::max(rowheight, h);
    }
    return sheet;
}

namespace
{

void drawlistrows(canvas &onto, const picturebook &book, int listy, int rows, int selected)
{
    // Draws the daily view's list frame for reuse by other lists: a scroll column with arrow
    // buttons at its ends and a thumb, then alternating row backgrounds with one selected row. As
    // in drawdailyview, the list is pitch times rows plus 10 pixels tall.
    const int pitch = skinnumber(skinline::commonfontheight) + skinnumber(skinline::rowgap),
              listx = skinnumber(skinline::listleft), listwidth = skinnumber(skinline::listwidth);
    const int listheight = pitch * rows + 10;
    const int columnleft = listx - 5 - 19, columnright = listx - 5 - 1;
    outline(onto, columnleft, listy, columnright, listy + listheight, skincolour(skinline::listframecolour));
    onto.fillrect({columnleft + 1, listy + 1, columnright, listy + listheight - 1},
                  colourof(skincolour(skinline::scrollcolumncolour)));
    button(onto, book, "butuparrow", columnleft, listy);
    // The down arrow's top is 16 pixels above the list's bottom line, so a 17-pixel arrow ends on
    // that line.
    button(onto, book, "butdownarrow", columnleft, listy + listheight - 17 + 1);
    const canvas &top = book.get("Misc/scrollsliderdowntop.bmp");
    const canvas &middle = book.get("Misc/scrollsliderdownmid.bmp");
    const canvas &bottom = book.get("Misc/scrollsliderdownbot.bmp");
    // The thumb is built 90 pixels tall: its top piece, middle pieces every 3 pixels from y 3,
    // then the bottom piece over the last rows. It sits 40 pixels below the 17-pixel up arrow.
    const int thumb = 90;
    canvas slider(top.width(), thumb);
    slider.draw(0, 0, top);
    for (int y = 3; y < thumb; y += 3)
        slider.draw(0, y, middle);
    slider.draw(0, thumb - bottom.height(), bottom);
    onto.draw(listx - 5 + 1 - 19, listy + 17 + 40, slider);
    for (int k = 0; k < rows; ++k) {
        const int rowtop = listy + 5 + k * pitch;
        onto.copyrect({listx + 1, rowtop, listx + listwidth, rowtop + pitch},
                      book.get(k % 2 ? "Misc/entrybackground2.bmp" : "Misc/entrybackground1.bmp"),
                      {0, 0, listwidth - 1, pitch});
        if (k == selected)
            onto.fillrect({listx + 1, rowtop, listx + listwidth, rowtop + pitch},
                          colourof(skincolour(skinline::selectioncolour)));
    }
}

void titleband(canvas &onto, const std::string &title)
{
    // Centres a title on the window over a band that reaches 10 pixels past each side and is one
    // row pitch plus a pixel high.
    const int width = widthof(onto, title, skinnumber(skinline::headingfontheight), styleof(skinline::headingstyle));
    const int c = mainwidth / 2 - width / 2;
    const int bandtop = skinnumber(skinline::headingy) + skinnumber(skinline::headingbandy);
    band(onto, c - 10, bandtop, c + width + 10,
         bandtop + skinnumber(skinline::commonfontheight) + skinnumber(skinline::rowgap) + 1,
         skincolour(skinline::headingbandcolour));
    text(onto, c, skinnumber(skinline::headingy), title, skinnumber(skinline::headingfontheight),
         styleof(skinline::headingstyle), skincolour(skinline::headingcolour));
}

canvas composemonthly(const picturebook &book, const canvas &preview)
{
    // Starts from the title bar it is given, repaints the main view below it and adds the tagline.
    // It then draws the month buttons, the weekday headings and one month of day tiles.
    canvas view(mainwidth, mainheight);
    view.draw(0, 0, preview);
    view.draw(0, titlebarheight, book.get("Window/mainview.bmp"));
    drawtagline(view);
    view.draw(skinnumber(skinline::calendartitlebackgroundx), skinnumber(skinline::calendartitlebackgroundy),
              book.get("Misc/controlpanelcalendarbg.bmp"));
    const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Draws two rows of six month buttons; k == 9, October, is bold in the emphasis colour.
    // Captions are centred by hand at 25 and 8 pixels into each button, because button() is given
    // no caption here.
    for (int k = 0; k < 12; ++k) {
        const int x = skinnumber(skinline::monthbuttonx) + (k % 6) * (50 + skinnumber(skinline::monthbuttongap));
        const int y = skinnumber(skinline::monthbuttony) + (k / 6) * (skinnumber(skinline::monthbuttongap) + 17);
        button(view, book, "butlargerect", x, y, false, "");
        setfont(view, skinnumber(skinline::captionfontheight), k == 9 ? fontbold : 0,
                k == 9 ? skincolour(skinline::emphasiscolour) : skincolour(skinline::textcolour));
        view.textout(x + 25 - view.textwidth(months[k]) / 2, y + 8 - view.textheight(months[k]) / 2, months[k]);
    }
    // The heading band is 420 pixels wide, seven 60-pixel day columns, centred on the window and
    // moved by the skin's shift.
    const int w8 = 60, x1 = mainwidth / 2 - 420 / 2 + skinnumber(skinline::calendarbandshift);
    const int bandtop = skinnumber(skinline::headingy) + skinnumber(skinline::headingbandy);
    band(view, x1, bandtop, x1 + 420,
         bandtop + skinnumber(skinline::commonfontheight) + skinnumber(skinline::rowgap) + 1,
         skincolour(skinline::headingbandcolour));
    const char *days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int k = 0; k < 7; ++k) {
        const int width =
            widthof(view, days[k], skinnumber(skinline::headingfontheight), styleof(skinline::headingstyle));
        // Each weekday is centred on its 60-pixel column, 7 pixels left of the calendar's own x.
        text(view, k * w8 + skinnumber(skinline::calendarx) - 7 + w8 / 2 - width / 2, skinnumber(skinline::headingy),
             days[k], skinnumber(skinline::headingfontheight), styleof(skinline::headingstyle),
             skincolour(skinline::headingcolour));
    }
    // October 2025 starts on a Wednesday; today is the 21st. The day pictures
    // are 60 pixels square.
    int column = 2, row = 0;
    // Days fill a 7-column grid starting at column 2 and wrap after column 6. Day 14 is drawn
    // pressed, with its text shifted a pixel like a pressed caption, and day 21 is numbered in the
    // emphasis colour.
    for (int d = 1; d <= 31; ++d) {
        const int x = column * w8 + skinnumber(skinline::calendarx), y = row * w8 + skinnumber(skinline::contenttop);
        button(view, book, "butcalendarday", x, y, d == 14);
        const int shift = d == 14 ? 1 : 0;
        text(view, x + 5 + shift, y + 1 + shift, std::to_string(d), skinnumber(skinline::headingfontheight),
             styleof(skinline::daynumberstyle),
             d == 21 ? skincolour(skinline::emphasiscolour) : skincolour(skinline::daynumbercolour));
        // Notes use a fixed bitmap face at size 7, which replaces the skin's font name that
        // setfont just set. Each note is centred on the 60-pixel tile under the day number.
        if (d == 14 || d == 27) {
            setfont(view, 0, 0,
                    d == 14 ? skincolour(skinline::eventnotecolour) : skincolour(skinline::birthdaynotecolour));
            view.font.name = "Small Fonts";
            view.setfontsize(7);
            const std::string note = d == 14 ? "Dentist" : "Mum's birthday";
            view.textout(x + 30 - view.textwidth(note) / 2 + shift, y + skinnumber(skinline::headingfontheight) + shift,
                         note);
        }
        if (++column == 7) {
            column = 0;
            ++row;
        }
    }
    return view;
}

canvas composebills(const picturebook &book, const canvas &preview)
{
    // Builds the bills view on the given title bar: the week strip, a Current Bills title band,
    // four list buttons with Cur pressed, column captions, a 17-row list with row 1 selected, and
    // five sample bills.
    canvas view(mainwidth, mainheight);
    view.draw(0, 0, preview);
    view.draw(0, titlebarheight, book.get("Window/mainview.bmp"));
    drawtagline(view);
    drawweekstrip(view, book);
    titleband(view, "Current Bills");
    const int y = skinnumber(skinline::listbuttonsy), left = skinnumber(skinline::listleft),
              right = mainwidth - skinnumber(skinline::listleft) - 50;
    button(view, book, "butlargerect", left, y, false, "Paid");
    button(view, book, "butlargerect", left + 65, y, true, "Cur");
    button(view, book, "butlargerect", right - 65, y, false, "Sort");
    button(view, book, "butlargerect", right, y, false, "New");
    const int listy = skinnumber(skinline::contenttop) + 15, common = skinnumber(skinline::commonfontheight),
              pitch = common + skinnumber(skinline::rowgap);
    setfont(view, common, fontbold, skincolour(skinline::textcolour));
    // Captions sit one text height above the list, at the same column offsets as the row text.
    const int captiony = listy - view.textheight("A");
    for (auto [x, caption] : {std::pair{0, "Name"}, {140, "Balance"}, {240, "Rec"}, {320, "Due"}})
        text(view, left + x, captiony, caption, common, fontbold, skincolour(skinline::textcolour));
    drawlistrows(view, book, listy, 17, 1);
    struct bill {
        const char *name, *balance, *received, *due;
        bool overdue;
    };
    const bill bills[] = {{"Electricity", "$142.80", "2nd Oct", "24th Oct", false},
                          {"Credit Card", "$1,234.50", "28th Sep", "18th Oct", true},
                          {"Car Service", "$385.00", "10th Oct", "3rd Nov", false},
                          {"Home Loan", "$212,900.00", "1st Oct", "1st Nov", false},
                          {"Water", "$76.15", "5th Oct", "29th Oct", false}};
    for (int k = 0; k < 5; ++k) {
        const QColor colour = k == 1 ? skincolour(skinline::selectedtextcolour) : skincolour(skinline::itemcolour);
        const int ty = listy + skinnumber(skinline::rowtexty) + k * pitch, tx = left + 5;
        text(view, tx, ty, bills[k].name, common, 0, colour);
        text(view, tx + 140, ty, bills[k].balance, common, 0, colour);
        text(view, tx + 240, ty, bills[k].received, common, 0, colour);
        // An overdue due date keeps the emphasis colour even on the selected row.
        text(view, tx + 320, ty, bills[k].due, common, 0,
             bills[k].overdue ? skincolour(skinline::emphasiscolour) : colour);
        // Only row 3's payment button is drawn pressed.
        button(view, book, "butpayment", skinnumber(skinline::listiconx),
               listy + 6 + skinnumber(skinline::rowicony) + k * pitch, k == 3);
    }
    return view;
}

} // namespace

canvas composeviews(const picturebook &book, const canvas &preview)
{
    // Only the title bar is cut from the preview, so both views share that title bar without the
    // daily view's contents. The two views are placed side by side, 20 pixels apart.
    canvas titlebar(mainwidth, titlebarheight);
    titlebar.copyrect({0, 0, mainwidth, titlebarheight}, preview, {0, 0, mainwidth, titlebarheight});
    canvas both(mainwidth * 2 + 20, mainheight);
    both.fill(makecolour(0x9A, 0xA3, 0xAE));
    both.draw(0, 0, composemonthly(book, titlebar));
    both.draw(mainwidth + 20, 0, composebills(book, titlebar));
    return both;
}

canvas composezoom(const canvas &preview)
{
    // Splits the window at row 300. The first and second 300 rows are each doubled by copying into
    // a rectangle twice the size, then set side by side with a 20-pixel gap.
    canvas shown = preview;
    drawtagline(shown);
    const int scale = 2;
    canvas zoom(mainwidth * scale, 300 * scale);
    zoom.copyrect({0, 0, zoom.width(), zoom.height()}, shown, {0, 0, mainwidth, 300});
    canvas bottom(mainwidth * scale, 300 * scale);
    bottom.copyrect({0, 0, zoom.width(), zoom.height()}, shown, {0, 300, mainwidth, 600});
    canvas both(zoom.width() * 2 + 20, zoom.height());
    both.fill(makecolour(0x9A, 0xA3, 0xAE));
    both.draw(0, 0, zoom);
    both.draw(zoom.width() + 20, 0, bottom);
    return both;
}
