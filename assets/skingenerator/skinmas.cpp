#include "assets/skingenerator/skinmas.h"

#include "assets/officialskin.h"
#include "assets/skingenerator/drawing.h"
#include "assets/skingenerator/palette.h"
#include "platform/canvas.h"
#include "skin/textcode.h"

#include <cstdio>
#include <stdexcept>

namespace
{

// The measured values: texts laid out in the skin's own font, as the program
// will draw them.
int textwidthin(int cellheight, std::uint8_t style, const std::string &text)
{
    canvas measure(1, 1);
    measure.font.name = skinfontfamily;
    measure.font.height = cellheight;
    measure.font.style = style;
    return measure.textwidth(text);
}

skinmasvalue colourline(int line, const char *key, const QColor &colour)
{
    skinmasvalue value;
    value.line = line;
    value.key = key;
    value.kind = valuekind::colour;
    value.colour = colour;
    return value;
}

skinmasvalue numberline(int line, const char *key, int number)
{
    skinmasvalue value;
    value.line = line;
    value.key = key;
    value.kind = valuekind::number;
    value.number = number;
    return value;
}

skinmasvalue textline(int line, const char *key, valuekind kind, const std::string &text)
{
    skinmasvalue value;
    value.line = line;
    value.key = key;
    value.kind = kind;
    value.text = text;
    return value;
}

// The countdown readout sits centred in its display, which the title bar draws
// around it; the display's box is fixed here and the readout measured into it.
constexpr int countdownleft = 241;
constexpr int countdownwidth = 62;

std::vector<skinmasvalue> buildvalues()
{
    using namespace palette;
    const int commonheight = 14;
    const std::string tagline = "Orvane - Get organised. Stay organised.";
    const int taglinex = mainwidth / 2 - textwidthin(commonheight, fontbold, tagline) / 2;
    const int countdownx = countdownleft + countdownwidth / 2 - textwidthin(14, fontbold, "00:00:00") / 2;

    std::vector<skinmasvalue> values = {
        colourline(7, "TaglineColour", slate500),                            // tagline at the foot of the main window
        numberline(8, "TaglineX", taglinex),                                 // tagline x (centred)
        numberline(9, "TaglineBottom", 6),                                   // y = window height - line 23 - this
        textline(10, "FontName", valuekind::text, skinfontfamily),           // every window's picture and edit box
        textline(11, "CalculatorFontName", valuekind::text, skinfontfamily), // the calculator window
        colourline(12, "TextColour", inksoft),                               // captions, area frames, readout, headings
        colourline(13, "ClockColour", onslate),                              // clock and date on the title bar
        colourline(14, "TitleColour", ink),           // mywindow and small-window titles, filter captions
        colourline(15, "ItemColour", ink),            // mywindow items, list rows, text items
        colourline(16, "DividerColour", slate500),    // preference dividers, areas inside mywindows
        colourline(17, "DayNumberColour", ink),       // monthly calendar day numbers
        colourline(18, "EventNoteColour", eventnote), // event-pack notes on the calendar
        colourline(19, "EmphasisColour", accent),     // today, high priority, statements
        numberline(20, "ProfileNameY", 6),            // profile name in the title bar
        numberline(21, "FileButtonX", 8),             // "file" button
        numberline(22, "FileButtonY", 5),
        numberline(23, "CommonFontHeight", commonheight),         // text items, areas, list rows, tagline
        numberline(24, "ContentTop", 200),                        // lists at +60, areas at -10, calendar cells
        numberline(25, "ListLeft", 30),                           // x of the main view's lists and headings
        numberline(26, "ListWidth", 400),                         // width of the main view's lists
        numberline(27, "RowGap", 6),                              // row pitch = line 23 + this
        numberline(28, "RowTextY", 8),                            // text y inside a list row
        textline(29, "TransactionStyle", valuekind::style, "[]"), // bill transaction rows
        textline(30, "DailyTextStyle", valuekind::style, "[]"),   // daily reminder texts
        numberline(31, "DailyIconX", 434),                        // row icons of the daily and to-do lists
        numberline(32, "ListIconX", 434),                         // row icons of general, contact, bill lists
        numberline(33, "KindIconX", 434),                         // kind icons of search results and the log
        numberline(34, "HeadingY", 160),                          // view heading line
        numberline(35, "HeadingFontHeight", 15),                  // view headings, calendar day numbers
        textline(36, "HeadingStyle", valuekind::style, "[fsbold]"),
        colourline(37, "HeadingColour", ink),             // view heading text
        colourline(38, "HeadingBandColour", headingband), // band behind a view heading
        numberline(39, "MenuItemHeight", 14),             // mywindow item font height
        numberline(40, "MenuItemGap", 4),                 // gap between mywindow items
        numberline(41, "TitleFontHeight", 16),            // mywindow title
        numberline(42, "TitleY", 6),                      // mywindow title below its top
        numberline(43, "FirstItemY", 4),                  // first item below the top piece
        numberline(44, "CloseRight", 4),                  // close button from the right edge
        numberline(45, "CloseTop", 4),                    // close button from the top
        numberline(46, "FieldFontHeight", 14),            // text fields, edit boxes, profile name
        colourline(47, "FieldTextColour", ink),
        numberline(48, "CaptionFontHeight", 13), // button captions
        numberline(49, "DragStripHeight", 26),   // drag strip of the main window and calculator
        numberline(50, "ClockX", 30),
        numberline(51, "ClockY", 29),
        numberline(52, "ClockFontHeight", 38),
        textline(53, "ClockStyle", valuekind::style, "[]"),
        numberline(54, "DateX", 140),
        numberline(55, "DateY", 31),
        numberline(56, "DateFontHeight", 17),
        textline(57, "DateStyle", valuekind::style, "[]"),
        numberline(58, "WeekdayFontHeight", 13),  // week strip weekday name
        numberline(59, "WeekDateFontHeight", 12), // week strip day number and month
        numberline(60, "WeekDateMargin", 5),
        numberline(61, "WeekdayY", 14),
        numberline(62, "CountdownFontHeight", 14),
        numberline(63, "ExitX", 432),
        numberline(64, "ExitY", 4),       // also the minimise button's y
        numberline(65, "ExitImage", 2),   // image index of the exit button
        numberline(66, "MinimiseX", 406), // profile name ends 10 left of it
        numberline(67, "LockX", 424),
        numberline(68, "LockY", 36),
        numberline(69, "DailyViewX", 8),
        numberline(70, "DailyViewY", 76),
        numberline(71, "GeneralViewX", 43), // tab gap = this - (line 69 + 30)
        numberline(72, "GeneralViewY", 76),
        numberline(73, "MonthlyViewX", 78),
        numberline(74, "MonthlyViewY", 76),
        numberline(75, "TimerX", 257),
        numberline(76, "TimerY", 76),
        numberline(77, "CountdownX", countdownx), // centred in the title bar's display
        numberline(78, "CountdownY", 52),
        textline(79, "CountdownStyle", valuekind::style, "[fsbold]"),
        numberline(80, "TimerMenuX", 307), // "timerdropdown"; sort and option menus
        numberline(81, "TimerMenuY", 51),
        numberline(82, "PreviousWeekX", 15),
        numberline(83, "PreviousWeekY", 120),
        numberline(84, "NextWeekX", 422),
        numberline(85, "NextWeekY", 120),
        numberline(86, "WeekStripX", 44),
        numberline(87, "WeekStripY", 118),
        numberline(88, "WeekStripGap", 4),
        numberline(89, "MonthButtonX", 70),
        numberline(90, "MonthButtonY", 116),
        numberline(91, "MonthButtonGap", 4),
        numberline(92, "CalendarX", 20),
        textline(93, "DayNumberStyle", valuekind::style, "[fsbold]"),
        numberline(94, "MinuteButtonGap", 0), // also the pop-up's snooze buttons
        numberline(95, "EditBoxX", 3),        // edit box inside a field
        numberline(96, "EditBoxY", 2),
        numberline(97, "Unused97", 0),
        numberline(98, "CalendarBandShift", 0),
        numberline(99, "HeadingBandY", -2), // band top relative to line 34
        numberline(100, "DailyTextGap", 6),
        numberline(101, "PopupMessageY", 5), // message at this + 50
        numberline(102, "SmallTextY", 2),    // AM/PM and ordinal suffix offset
        numberline(103, "SearchFieldX", 302),
        numberline(104, "SearchFieldY", 82),
        numberline(105, "SearchButtonX", 402),
        numberline(106, "SearchButtonY", 82),
        numberline(107, "SearchFilterY", 40), // below the title bar
        numberline(108, "TodayX", 140),
        numberline(109, "TodayY", 51),
        numberline(110, "Unused110", 0),
        numberline(111, "Unused111", 0),
        colourline(112, "SelectionColour", accenttint),    // selected list row band
        colourline(113, "SelectedTextColour", accentdeep), // hovered item, selected row
        numberline(114, "ToDoViewX", 113),
        numberline(115, "ToDoViewY", 76),
        numberline(116, "BillsViewX", 148),
        numberline(117, "BillsViewY", 76),
        numberline(118, "CalculatorX", 222),
        numberline(119, "CalculatorY", 76),
        numberline(120, "Unused120", 0),
        numberline(121, "Unused121", 0),
        numberline(122, "SmallWindowTitleY", 6),
        numberline(123, "CalcResultX", 184), // right end of the result
        numberline(124, "CalcResultY", 72),
        numberline(125, "CalcEquationX", 184),
        numberline(126, "CalcEquationY", 44),
        numberline(127, "CalcCloseX", 180),
        numberline(128, "CalcCloseY", 4),
        numberline(129, "ContactsViewX", 183),
        numberline(130, "ContactsViewY", 76),
        numberline(131, "RowIconY", 2),          // tick, delete and payment icons in a row
        numberline(132, "SearchFilterBoxY", 99), // below the "today" button
        numberline(133, "TickBoxWidth", 14),
        numberline(134, "TickBoxHeight", 14),
        numberline(135, "HeadingIconX", 0), // from line 31
        colourline(136, "ListFrameColour", slate300),
        colourline(137, "ScrollColumnColour", slate100),
        numberline(138, "PopupDescriptorY", 87),
        textline(139, "SmallWindowsUseCalculatorFrame", valuekind::flag, "TRUE"),
        numberline(140, "ListButtonsY", 181), // the bill, transaction and contact buttons
        numberline(141, "SelectorRowBandY", 5),
        numberline(142, "FolderFieldWidth", 150),
        colourline(143, "BirthdayNoteColour", birthdaynote),
        colourline(144, "PopupGroupColour", slate100),
        textline(145, "CalendarTitleBackground", valuekind::flag, "TRUE"),
        numberline(146, "CalendarTitleBackgroundX", 0),
        numberline(147, "CalendarTitleBackgroundY", titlebarheight - 2),
        numberline(148, "ShadowLevel", palette::shadowlevel),
        numberline(149, "DimLevel", palette::dimlevel),
        colourline(150, "ProfileNameColour", onslatesoft),
    };
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].line != int(i) + 7)
            throw std::logic_error("Skin.mas table out of order");
    if (values.size() != 144)
        throw std::logic_error("Skin.mas table must hold 144 values");
    return values;
}

const skinmasvalue &lineof(int line)
{
    const auto &values = rurovvalues();
    if (line < 7 || line > 150)
        throw std::out_of_range("no such Skin.mas line");
    return values[std::size_t(line - 7)];
}

std::string valuetext(const skinmasvalue &value)
{
    switch (value.kind) {
    case valuekind::colour:
        return colourvaluetext(value.colour);
    case valuekind::number:
        return std::to_string(value.number);
    default:
        return value.text;
    }
}

} // namespace

const std::vector<skinmasvalue> &rurovvalues()
{
    // Worked out again when the palette changed.
    static std::vector<skinmasvalue> values;
    static int builtfor = -1;
    if (builtfor != palette::generation) {
        values = buildvalues();
        builtfor = palette::generation;
    }
    return values;
}

int skinnumber(int line)
{
    return lineof(line).number;
}

QColor skincolour(int line)
{
    return lineof(line).colour;
}

const std::string &skintext(int line)
{
    return lineof(line).text;
}

std::string colourvaluetext(const QColor &colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "$00%02X%02X%02X", colour.blue(), colour.green(), colour.red());
    return text;
}

std::string officialsignature(const std::string &skinname)
{
    // The name brought to eight characters: cut, or completed from the filler.
    std::string name = skinname.substr(0, 8);
    if (name.size() < 8)
        name += officialskinfiller.substr(name.size());
    const std::string e1 = encodefiletext(name);
    const std::string e2 = encodefiletext(officialskinmixingword);
    std::string signature;
    for (std::size_t group = 0; group + 3 <= e1.size() && group + 3 <= e2.size(); group += 3) {
        int code = 0;
        for (std::size_t digit = group; digit < group + 3; ++digit)
            code = code * 10 + ((e1[digit] - '0') + (e2[digit] - '0')) % 10;
        signature += char(code & 0xFF);
    }
    return signature;
}

std::string skinmasfile(const skinheader &header)
{
    std::string file;
    auto add = [&file](const std::string &key, const std::string &value) {
        file += key + "=" + encodefiletext(value) + "\r\n";
    };
    add("Orvane Skin", "Skin.mas");
    add("Version", header.version);
    add("Name", header.name);
    add("Author", header.author);
    add("Signature", officialsignature(header.name));
    add("Description", header.description);
    for (const skinmasvalue &value : rurovvalues())
        add(value.key, valuetext(value));
    return file;
}
