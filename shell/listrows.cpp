/*
 * Lays out and paints list box rows on their window's picture. drawlistrows walks the visible rows
 * from toprow, paints alternating row backgrounds and the selection band, then draws the pieces
 * layoutrow returns for each row (text runs with colour and style, or image indices) and finally
 * the scrollbar thumb. layoutrow fills a rowlayout with the row's geometry: its mywindow offset,
 * indent, text origin and colours. For main-window lists it hands that layout to a per-list
 * function chosen by name, which reads the record behind the row's source index; lists of the
 * selectors show the row's text fitted to the width. layoutlistrow returns the same pieces without
 * drawing.
 */
#include "shell/listrows.h"

#include "bills/bills.h"
#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderlogview.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "skin/dates.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"

#include <cmath>
#include <utility>

namespace
{

// Room for the widest time and half of the day a daily row can show.
constexpr std::string_view dailytimecolumn = "88:881";
constexpr std::string_view dailytextcolumn = "88:881 XX";

// Readers of one field of a skin setting line, indexed by the skinline constants used below.
std::uint32_t colourline(int line)
{
    return skinsettings[line].colour;
}

std::int16_t numberline(int line)
{
    return skinsettings[line].number;
}

std::uint8_t styleline(int line)
{
    return skinsettings[line].style;
}

bool drawnform(form::id form)
{
    // Only these three forms have pictures this file draws on; lists of other forms are neither
    // laid out nor drawn.
    return form == form::mainwindow || form == form::fileselector || form == form::eventselector;
}

// Only daily and general reminder entries get a prefix: weekday and date, and for daily ones also
// time and half of day, as in "Mon 21st Jan 1:07 pm"; other kinds get an empty one.
std::string weekdaydateprefix(std::int16_t kind, int weekday, int day, int month, std::int16_t time)
{
    if (kind != dailyreminderkind && kind != generalreminderkind)
        return {};
    std::string prefix = listweekdaydatetext(weekday, day, month);
    if (kind == dailyreminderkind)
        prefix += " " + listtimetext(time) + " " + listhalfofday(time);
    return prefix;
}

// A bill whose date has come with money still owing shows that date highlighted.
void layoutbill(rowlayout &row, std::uint16_t index)
{
    if (index >= billcount)
        return;
    const bill &record = billtable[index];
    row.picture.font.style = 0;
    // The name is cut with dots to 145 pixels and to the new bill name field's length; the balance
    // column starts 140 pixels in.
    row.text(row.tx, fitwithdots(row.picture, record.name, 145, 0, fieldmaxlength("newbillname")), row.rowcolour, 0);
    row.text(row.tx + 140, "$" + formatmoney(record.currentbalance), row.rowcolour, 0);
    row.date(240, record.receiveddate.day, record.receiveddate.month, row.rowcolour, 0);

    // Pay-as-you-go bills fall due on their due date, the others on their payment date.
    const billdate &next = record.billtype == payasyougobill ? record.duedate : record.paymentdate;
    // Both dates are taken at minute 0 of their day, so a bill owing money whose date is today is
    // already due; a zero or negative balance never is.
    const bool due = record.currentbalance > 0 &&
                     datetominutes(next.year, next.month, next.day, 0) <=
                         datetominutes(currentdate.todayyear, currentdate.todaymonth, currentdate.todayday, 0);
    row.date(320, next.day, next.month, due ? colourline(skinline::emphasiscolour) : row.rowcolour, 0);
}

// "#" switches bold on and off and is not drawn; bold characters sit a pixel
// closer. Each row starts plain, so one stray "#" cannot embolden later rows.
void layoutstatementline(rowlayout &row, const transaction &entry, std::uint8_t style)
{
    const std::string_view details = entry.details;
    // The first word runs up to the first space, or is the whole text without one; a line led by
    // "#Statement" takes the emphasis colour and, through its leading "#", starts bold.
    const std::string_view firstword = details.substr(0, details.find(' '));
    const std::uint32_t colour =
        firstword == "#Statement" ? colourline(skinline::emphasiscolour) : colourline(skinline::itemcolour);
    bool bold = false;
    int x = row.tx;
    for (std::size_t at = 0; at < details.size();) {
        // Each character is cut out whole by characterlength, measured in its shown style and
        // drawn at x on its own.
        const std::size_t length = characterlength(details, at);
        const std::string character(details.substr(at, length));
        at += length;
        if (character == "#") {
            bold = !bold;
            continue;
        }
        const std::uint8_t shownstyle = bold ? std::uint8_t(style | fontbold) : std::uint8_t(style & ~fontbold);
        const int advance = row.width(character, shownstyle);
        row.text(x, character, colour, shownstyle);
        // E.g. a bold character 7 pixels wide moves x on by 6, a plain one by 7.
        x += bold ? advance - 1 : advance;
    }
}

void layouttransaction(rowlayout &row, const transaction &entry, bool fitdetails)
{
    const std::uint8_t style = styleline(skinline::transactionstyle);
    if (entry.transactiontype == statementtransaction) {
        layoutstatementline(row, entry, style);
        return;
    }
    // An unset amount leaves the amount column blank; interest rates lead with "%", payments and
    // credits with "$-", the rest with "$".
    if (entry.amount != moneyunset) {
        const char *prefix = "$";
        if (entry.transactiontype == interestratetransaction)
            prefix = "%";
        else if (entry.transactiontype == paymenttransaction || entry.transactiontype == credittransaction)
            prefix = "$-";
        row.text(row.tx, prefix + formatmoney(entry.amount), row.rowcolour, style);
    }
    row.date(110, entry.date.day, entry.date.month, row.rowcolour, style);
    // A notice carries no balance of its own: its unset balance is not shown as $-1.00.
    if (!(entry.transactiontype == noticetransaction && entry.runningbalance == moneyunset))
        row.text(row.tx + 190, "$" + formatmoney(entry.runningbalance), row.rowcolour, style);
    row.picture.font.style = style;
    // Bill transactions have their details cut with dots to the box width less 305; purged ones
    // are drawn whole.
    const std::string details =
        fitdetails ? fitwithdots(row.picture, entry.details, row.box.width - 305, row.indent) : entry.details;
    row.text(row.tx + 300, details, colourline(skinline::itemcolour), style);
}

void layoutdailyreminder(rowlayout &row, std::uint16_t slot)
{
    if (selectedday < 0 || selectedday >= daytablesize || slot >= dailyslotcount)
        return;
    const dailyreminder &reminder = daytable[selectedday].daily[slot];
    row.text(row.tx, listtimetext(reminder.time), row.rowcolour, 0);
    // The half of day starts where the widest time sample ends, so "am" and "pm" line up whatever
    // the time's own width.
    row.text(row.tx + row.width(dailytimecolumn, 0), listhalfofday(reminder.time), row.rowcolour, 0);

    const std::uint8_t style = styleline(skinline::dailytextstyle);
    // High priority shows in the emphasis colour except on the selected row, which keeps the
    // selected text colour.
    const std::uint32_t colour =
        reminder.highpriority && !row.selected ? colourline(skinline::emphasiscolour) : row.rowcolour;
    // A slot without text still shows its time and half of day.
    if (reminder.text.empty())
        return;
    // E.g. a sample 60 pixels wide in the text style plus a skin gap of 4 puts the text 64 pixels
    // past tx.
    const int column = row.width(dailytextcolumn, style) + numberline(skinline::dailytextgap);
    const std::string shown = fitbyskipping(row.picture, reminder.text, row.righttextlimit() - column, 0,
                                            fieldmaxlength("dailyremindertext"));
    row.text(row.tx + column, shown, colour, style);
}

void layoutgeneralreminder(rowlayout &row, std::uint16_t slot)
{
    if (selectedday < 0 || selectedday >= daytablesize || slot >= generalslotcount)
        return;
    const generalreminder &reminder = daytable[selectedday].general[slot];
    // A special event is bold; the row's stored text is fitted to the box width less 5 in that
    // style.
    const std::uint8_t style = reminder.specialevent ? fontbold : 0;
    const std::uint32_t colour =
        reminder.highpriority && !row.selected ? colourline(skinline::emphasiscolour) : row.rowcolour;
    row.picture.font.style = style;
    row.text(row.tx, fitbyskipping(row.picture, row.box.rows[row.row].text, row.box.width - 5, row.indent), colour,
             style);
}

void layoutsearchresult(rowlayout &row, std::uint16_t index)
{
    if (index >= searchresultlimit)
        return;
    const searchresult &result = searchresulttable[index];
    const std::uint32_t highlight = colourline(skinline::emphasiscolour), plain = row.rowcolour;
    // Positions from matchstart up to, but not including, matchend take the emphasis colour:
    // matchstart 3 and matchend 6 colour positions 3, 4 and 5.
    row.runningtext(
        weekdaydateprefix(result.kind, result.weekday, result.day, result.month, result.time), result.displaytext, 0,
        [&](int position) { return position >= result.matchstart && position < result.matchend ? highlight : plain; });
}

void layoutreminderlogentry(rowlayout &row, std::uint16_t index)
{
    if (index >= reminderlogcount)
        return;
    const reminderpopup &entry = reminderlog[index];
    const std::uint32_t colour = entry.urgentmark ? colourline(skinline::emphasiscolour) : row.rowcolour;
    const std::uint8_t style = entry.urgentmark ? fontbold : 0;
    // The entry's state leads its text, so a cut text still shows it.
    const std::string state = reminderlogstatetext(entry);
    // An empty state leaves the text bare; otherwise it reads "[state] text".
    row.runningtext(weekdaydateprefix(entry.kind, entry.weekday, entry.day, entry.month, entry.time),
                    state.empty() ? entry.text : "[" + state + "] " + entry.text, style,
                    [colour](int) { return colour; });
}

// Folders carry their icon; items inside a folder sit indented under it.
void layouttodo(rowlayout &row, std::uint16_t index)
{
    if (index >= todocount)
        return;
    const todoitem &item = todotable[index];
    // The selected colour wins over the highlight, which wins over the item colour.
    const std::uint32_t colour = row.selected       ? colourline(skinline::selectedtextcolour)
                                 : item.highlighted ? colourline(skinline::emphasiscolour)
                                                    : colourline(skinline::itemcolour);
    const std::uint8_t style = item.crossedmark ? fontstrikeout : 0;
    const std::string &shown = row.box.rows[row.row].text;
    row.picture.font.style = style;
    // A plain item outside any folder is drawn at tx; folders and foldered items start 30 pixels
    // in from the box edge plus the indent.
    if (!item.isfolder && item.folder.empty()) {
        row.text(row.tx, fitbyskipping(row.picture, shown, row.box.width - 5, row.indent), colour, style);
        return;
    }
    // The folder's open or closed icon sits 3 pixels in and 6 down from the row's top.
    if (item.isfolder)
        row.pieces.push_back({row.mx + row.box.x + 3,
                              row.my + row.box.y + 6 + row.k * row.p,
                              {},
                              std::int16_t(item.folderopen ? imageslot::folderopenicon : imageslot::folderclosedicon),
                              0,
                              0});
    row.text(row.mx + row.box.x + 30 + row.indent, fitbyskipping(row.picture, shown, row.box.width - 30, row.indent),
             colour, style);
}

void layoutmainrow(rowlayout &row)
{
    const std::string &name = row.box.name;
    const std::uint16_t source = row.box.rows[row.row].sourceindex;
    // A layout registered for the list's name comes before the built-in ones below; a name with
    // neither gives the row no pieces.
    if (const listrowlayoutfunction layout = listrowlayoutof(name))
        layout(row, source);
    else if (name == "bills")
        layoutbill(row, source);
    else if (name == "billtransactions") {
        // A transaction row needs a valid selected bill and slot, else it stays without pieces.
        if (selectedrecord < billcount && source < transactioncount)
            layouttransaction(row, billtable[selectedrecord].transactions[source], true);
    } else if (name == "purgedtransactions") {
        if (source < transactioncount)
            layouttransaction(row, purgedtransactiontable[source], false);
    } else if (name == "dailyreminders")
        layoutdailyreminder(row, source);
    else if (name == "searchresults")
        layoutsearchresult(row, source);
    else if (name == "reminderlogs")
        layoutreminderlogentry(row, source);
    else if (name == "todos")
        layouttodo(row, source);
    else if (name == "generalreminders")
        layoutgeneralreminder(row, source);
}

// The list's position on its window's picture: its mywindow's, when it lies in one.
void mywindowoffset(const listbox &box, int &mx, int &my)
{
    mx = my = 0;
    // A list outside any mywindow (its id at or past mywindowcount) keeps the offset 0, 0.
    if (box.mywindowid < mywindowcount) {
        mx = mywindows[box.mywindowid].x;
        my = mywindows[box.mywindowid].y;
    }
}

int rowtexty(const listbox &box, int my, int k, int p)
{
    // Main-window rows put their text at the skin's rowtexty below the box top, selector rows at
    // 7; with rowheight 14 and gap 2, the row two below toprow sits 32 pixels under the top one.
    return my + box.y + (box.formid == form::mainwindow ? numberline(skinline::rowtexty) : 7) + k * p;
}

int rowbandtop(const listbox &box, int my, int k, int p)
{
    // The band's offsets are the other way round: 5 on the main window, the skin's value on the
    // selectors.
    return my + box.y + (box.formid == form::mainwindow ? 5 : numberline(skinline::selectorrowbandy)) + k * p;
}

std::vector<listrowpiece> layoutrow(canvas &picture, const listbox &box, int row)
{
    // A row outside the row table, an empty list or a row without text yields no pieces.
    if (row < 0 || row >= listboxrowcount || box.count <= 0 || box.rows[row].text.empty())
        return {};
    rowlayout layout(picture, box);
    layout.row = row;
    // k counts visible rows from toprow; each indent level moves the text 5 pixels right.
    layout.k = row - box.toprow;
    layout.p = box.rowheight + box.rowgap;
    mywindowoffset(box, layout.mx, layout.my);
    layout.indent = 5 * box.rows[row].indentlevel;
    layout.tx = layout.mx + box.x + 5 + layout.indent;
    layout.ty = rowtexty(box, layout.my, layout.k, layout.p);
    layout.selected = box.selected == row;
    layout.rowcolour = layout.selected ? colourline(skinline::selectedtextcolour) : colourline(skinline::itemcolour);
    picture.font.height = box.rowheight;

    if (box.formid == form::mainwindow) {
        layoutmainrow(layout);
    } else {
        picture.font.style = 0;
        layout.text(layout.tx, fitbyskipping(picture, box.rows[row].text, box.width - 5, layout.indent),
                    layout.rowcolour, 0);
    }
    return std::move(layout.pieces);
}

void drawthumb(canvas &picture, const listbox &box, int mx, int my)
{
    if (box.count <= box.visiblerows)
        return;
    const canvas &thumb = box.thumbgrabbed ? box.pressedthumb : box.thumb;
    if (thumb.empty())
        return;
    // The thumb's top sits below the up arrow, whose image height it skips, plus the thumb
    // position rounded to whole pixels.
    const int y = my + box.y + skinimageheight(imageslot::uparrow) + int(std::lround(box.thumbposition));
    // scrollmode 1 puts the thumb right of the box, any other mode left of it, one up-arrow width
    // back from the arrow offset.
    const int x = box.scrollmode == 1 ? mx + box.x + box.width + box.arrowxoffset + 1
                                      : mx + box.x + box.arrowxoffset + 1 - skinimagewidth(imageslot::uparrow);
    picture.draw(x, y, thumb);
}

} // namespace

std::vector<listrowpiece> layoutlistrow(std::int16_t list, int row)
{
    if (list < 0 || list >= listboxcount || !drawnform(listboxes[list].formid))
        return {};
    canvas *picture = formpicture(listboxes[list].formid);
    if (!picture)
        return {};
    return layoutrow(*picture, listboxes[list], row);
}

void drawlistrows(std::int16_t list)
{
    // Nothing is drawn while painting is suspended, for an unused list, or when its window has no
    // picture yet.
    if (paintingsuspended || list < 0 || list >= listboxcount)
        return;
    const listbox &box = listboxes[list];
    if (!box.inuse || !drawnform(box.formid))
        return;
    canvas *host = formpicture(box.formid);
    if (!host || host->empty())
        return;
    canvas &picture = *host;

    int mx = 0, my = 0;
    mywindowoffset(box, mx, my);
    const int p = box.rowheight + box.rowgap;
    picture.font.height = box.rowheight;
    // Rows past the row table are not drawn even when visiblerows reaches beyond it.
    for (int row = box.toprow; row < box.toprow + box.visiblerows && row < listboxrowcount; ++row) {
        const int k = row - box.toprow;
        if (box.rowbackgrounds == 1) {
            // Backgrounds alternate by row index, not by visible position, so they stay with their
            // rows as the list scrolls.
            const canvas &background = row % 2 == 0 ? box.rowbackground1 : box.rowbackground2;
            if (!background.empty())
                picture.draw(mx + box.x + 1, my + box.y + 5 + k * p, background);
        }
        if (box.selected == row) {
            const int top = rowbandtop(box, my, k, p);
            // The band spans the box width from its first inner pixel and one row pitch in height.
            picture.fillrect({mx + box.x + 1, top, mx + box.x + box.width, top + p},
                             colourline(skinline::selectioncolour));
        }
        for (const listrowpiece &piece : layoutrow(picture, box, row)) {
            // Image pieces come from the skin's image list; text pieces set colour and style
            // first, as the picture's font is shared by every piece.
            if (piece.image >= 0) {
                skinimagelist.draw(picture, piece.x, piece.y, piece.image);
                continue;
            }
            picture.font.colour = piece.colour;
            picture.font.style = piece.style;
            picture.textout(piece.x, piece.y, piece.text);
        }
    }
    // The thumb is drawn after the rows, so it lies over them.
    drawthumb(picture, box, mx, my);
}
