// The rows of every list of the main window as they are laid out (texts,
// columns, colours, styles, icons) and drawn (backgrounds, selection band,
// thumb) with the default skin.
#include "skin/dates.h"
#include "skin/drawlistrows.h"
#include "skin/imageslots.h"
#include "skin/skinlines.h"
#include "skin/viewids.h"

#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/reminderlog.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "shell/listrefill.h"
#include "shell/realskin.h"
#include "skin/listboxes.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

std::uint32_t colour(int line)
{
    return skinsettings[line].colour;
}

// Fixture on realskin whose helpers turn the box of the list under test into the places
// layoutlistrow is expected to give its pieces, so expected values follow the default skin's
// geometry and fonts rather than fixed numbers.
class listrows : public realskin
{
  protected:
    // Index into listboxes of the list under test, -1 until rowof or a test sets it; box, tx, ty
    // and textwidth all read listboxes through it, so it must be set before any of them is called.
    std::int16_t list = -1;

    const listbox &box() const
    {
        return listboxes[list];
    }

    // Refills the list and lays out one of its rows.
    std::vector<listrowpiece> rowof(const char *name, int row)
    {
        // The list is refilled first so that layout sees the rows the test has just written into
        // its tables.
        refreshlist(name);
        list = findlistbox(name);
        // On a missing list an empty vector comes back, so a caller's size assertion fails instead
        // of listboxes being indexed with -1.
        EXPECT_GE(list, 0) << name;
        return list < 0 ? std::vector<listrowpiece>{} : layoutlistrow(list, row);
    }

    int tx() const
    {
        // Row texts start 5 pixels inside the box; a box at x 100 puts them at 105.
        return box().x + 5;
    }

    int ty(int k) const
    {
        // Row k's text line is the box top plus the skin's rowtexty plus k row pitches (height and
        // gap); with y 50, rowtexty 3, height 14 and gap 2, row 2 sits at 50 + 3 + 32 = 85.
        return box().y + skinsettings[skinline::rowtexty].number + k * (box().rowheight + box().rowgap);
    }

    static std::string alltext(const std::vector<listrowpiece> &pieces)
    {
        // Joins the pieces so a test can check a row's whole text however layout split it.
        std::string text;
        for (const listrowpiece &piece : pieces)
            text += piece.text;
        return text;
    }

    static const listrowpiece *pieceat(const std::vector<listrowpiece> &pieces, int x)
    {
        // Finds the first piece starting exactly at x, or nullptr; used where a row's column count
        // varies and pieces cannot be taken by position.
        for (const listrowpiece &piece : pieces)
            if (piece.x == x)
                return &piece;
        return nullptr;
    }

    int textwidth(std::string_view text, std::uint8_t style = 0) const
    {
        // Sets the shared canvas's font to the row height and the given style and leaves it so;
        // expected offsets are measured on the same canvas.
        canvas &picture = programformimage;
        picture.font.height = box().rowheight;
        picture.font.style = style;
        return picture.textwidth(text);
    }
};

TEST_F(listrows, DatesTimesAndSuffixes)
{
    struct suffixcase {
        int day;
        const char *suffix;
    };
    // Days 11 to 13 take "th" though they end in 1 to 3, while 21 to 23 and 31 return to "st",
    // "nd" and "rd".
    for (const suffixcase c : {suffixcase{1, "st"},
                               {2, "nd"},
                               {3, "rd"},
                               {4, "th"},
                               {11, "th"},
                               {12, "th"},
                               {13, "th"},
                               {21, "st"},
                               {22, "nd"},
                               {23, "rd"},
                               {31, "st"}})
        EXPECT_EQ(ordinalsuffix(c.day), c.suffix) << c.day;
    // Months count from 0, so 0 is January.
    EXPECT_EQ(listdatetext(21, 0), "21st Jan");
    // Weekday 0 is Monday and month 5 is June.
    EXPECT_EQ(listweekdaydatetext(0, 15, 5), "Mon 15th Jun");

    struct timecase {
        std::int16_t hhmm;
        const char *time, *half;
    };
    // Times are hours times 100 plus minutes: 5 is 0:05, shown as 12:05 am; 1200 is noon and
    // already pm; 1307 loses its leading hour digit as 1:07.
    for (const timecase c : {timecase{5, "12:05", "am"},
                             {1200, "12:00", "pm"},
                             {1307, "1:07", "pm"},
                             {930, "9:30", "am"},
                             {2359, "11:59", "pm"},
                             {1159, "11:59", "am"}}) {
        EXPECT_EQ(listtimetext(c.hhmm), c.time) << c.hhmm;
        EXPECT_EQ(listhalfofday(c.hhmm), c.half) << c.hhmm;
    }
}

TEST_F(listrows, FittingTexts)
{
    canvas &picture = programformimage;
    picture.font.height = 14;
    picture.font.style = 0;
    // A character that would reach the limit is skipped; a narrower one after it still fits.
    EXPECT_EQ(fitbyskipping(picture, "WWWWWWi", picture.textwidth("i") + 1, 0), "i");
    // A limit of 1000 leaves the whole text in place.
    EXPECT_EQ(fitbyskipping(picture, "abc", 1000, 0), "abc");
    // The optional fifth argument caps the count of characters kept, even when the width would
    // allow more.
    EXPECT_EQ(fitbyskipping(picture, "abcdef", 1000, 0, 3), "abc");
    // The indent is counted against the limit: 995 of 1000 pixels leaves too little for even the
    // first letter.
    EXPECT_EQ(fitbyskipping(picture, "abc", 1000, 995), "");

    const std::string name = "Electricity and gas for the whole house";
    // The long name cut at 145 pixels must end in dots.
    const std::string fitted = fitwithdots(picture, name, 145, 0);
    ASSERT_GE(fitted.size(), 3u);
    EXPECT_EQ(fitted.substr(fitted.size() - 3), "...");
    // The cut is as long as the longest prefix of the name that stays under the limit, with dots
    // in place of its last characters: that prefix must fit and one more character must not.
    const std::string kept = name.substr(0, fitted.size());
    EXPECT_LT(picture.textwidth(kept), 145);
    EXPECT_GE(picture.textwidth(name.substr(0, fitted.size() + 1)), 145);
    // A text that fits is returned without dots.
    EXPECT_EQ(fitwithdots(picture, "Gas", 145, 0), "Gas");
    // A cut made by the character cap gets no dots.
    EXPECT_EQ(fitwithdots(picture, "Gas bill", 145, 0, 3), "Gas");
    // Characters of more than one byte are kept or cut whole.
    const std::string accented =
        fitwithdots(picture, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", picture.textwidth("\xC3\xA9\xC3\xA9") + 1, 0);
    // Only two characters fit, and the result is just dots, with no half character before them.
    EXPECT_EQ(accented, "..");
}

// A repaint fits the same rows again; a fit or a running text's widths asked
// again, after the font or anything else they read has changed, answer as
// measuring afresh would.
TEST_F(listrows, FitsAskedAgainFollowTheFontAndTheLimits)
{
    canvas &picture = programformimage;
    const std::string text = "Dentist at the new surgery in town";
    struct fitcase {
        int height;
        std::uint8_t style;
        std::string name;
        int limit;
        int indent;
        std::size_t maxcharacters;
        std::string start;
    };
    // The skin's face is kept so it can be put back at the end for the tests that follow.
    const std::string skinfont = picture.font.name;
    // Each case differs from the first in one input only: height, bold style, face, limit, indent,
    // character cap, or the start text of the running widths.
    const fitcase cases[] = {
        {14, 0, skinfont, 120, 0, std::string::npos, "Mon 1st Jan "},
        {14, fontbold, skinfont, 120, 0, std::string::npos, "Mon 1st Jan "},
        {20, 0, skinfont, 120, 0, std::string::npos, "Mon 1st Jan "},
        {14, 0, "DejaVu Serif", 120, 0, std::string::npos, "Mon 1st Jan "},
        {14, 0, skinfont, 90, 0, std::string::npos, "Mon 1st Jan "},
        {14, 0, skinfont, 120, 15, std::string::npos, "Mon 1st Jan "},
        {14, 0, skinfont, 120, 0, 6, "Mon 1st Jan "},
        {14, 0, skinfont, 120, 0, std::string::npos, "Wed 31st Dec "},
    };
    // Sets the canvas font for a case and asks all three measurers; the running widths get limit
    // plus indent as their width.
    const auto fitsof = [&](const fitcase &c) {
        picture.font.height = c.height;
        picture.font.name = c.name;
        picture.font.style = c.style;
        const std::string skipped = fitbyskipping(picture, text, c.limit, c.indent, c.maxcharacters);
        const std::string dotted = fitwithdots(picture, text, c.limit, c.indent, c.maxcharacters);
        const runningwidths &running = keptrunningwidths(picture, c.start, text, c.style, c.limit + c.indent);
        return std::tuple{skipped, dotted, running.start, running.through};
    };
    std::vector<decltype(fitsof(cases[0]))> measured;
    for (const fitcase &c : cases) {
        // The kept layout state is cleared before each baseline so every one is measured afresh,
        // with nothing kept from the case before.
        resetlistrowlayoutstate();
        measured.push_back(fitsof(c));
    }
    // Each change but the face's is known to move the cut, so a kept answer of the wrong case shows.
    for (std::size_t index : {1, 2, 4, 5, 6, 7})
        EXPECT_NE(measured[index], measured[0]) << index;
    // Without a reset, every case is asked again straight after its neighbour, twice over, and
    // must answer as it did when measured afresh.
    for (int round = 0; round < 2; ++round)
        for (std::size_t index = 0; index < std::size(cases); ++index) {
            // Names the case index in any failure inside this loop.
            SCOPED_TRACE(index);
            EXPECT_EQ(fitsof(cases[index]), measured[index]);
        }
    picture.font.name = skinfont;
}

TEST_F(listrows, DailyRows)
{
    // Rows are written into the selected day's table, which refreshlist then reads.
    day &today = daytable[selectedday];
    today.daily[0].time = 5; // the 0:00 row moved to five past
    today.daily[0].text = "Late call";
    // Row 12 keeps its own time, which the cases below show as 12:00 pm, and gains a high
    // priority.
    today.daily[12].text = "Lunch";
    today.daily[12].highpriority = 1;
    // Row 13 moves to 13:07 and has no text, so it lays out as time and half of day only.
    today.daily[13].time = 1307;
    refreshlist("dailyreminders");
    list = findlistbox("dailyreminders");

    struct dailycase {
        int row;
        const char *time, *half, *text;
        bool selected;
        std::uint32_t textcolour;
    };
    const dailycase cases[] = {
        {0, "12:05", "am", "Late call", false, colour(skinline::itemcolour)},
        {12, "12:00", "pm", "Lunch", false, colour(skinline::emphasiscolour)},
        {12, "12:00", "pm", "Lunch", true,
         colour(skinline::selectedtextcolour)}, // the band's colour wins over the highlight
        {13, "1:07", "pm", nullptr, false, 0},
    };
    for (const dailycase &c : cases) {
        // noid leaves no row selected.
        listboxes[list].selected = c.selected ? std::uint16_t(c.row) : noid;
        const std::vector<listrowpiece> pieces = layoutlistrow(list, c.row);
        // A row is its time, its half of day and, only when it has text, that text.
        ASSERT_EQ(pieces.size(), c.text ? 3u : 2u) << c.row;
        EXPECT_EQ(pieces[0].text, c.time);
        EXPECT_EQ(pieces[0].x, tx());
        EXPECT_EQ(pieces[0].y, ty(c.row));
        EXPECT_EQ(pieces[1].text, c.half);
        // The half-of-day column starts after a fixed sample "88:881", so it stands in the same
        // place for "1:07" and "12:05" alike.
        EXPECT_EQ(pieces[1].x, tx() + textwidth("88:881"));
        // The time's colour follows selection only; a high priority does not change it.
        EXPECT_EQ(pieces[0].colour, c.selected ? colour(skinline::selectedtextcolour) : colour(skinline::itemcolour));
        if (!c.text)
            continue;
        const std::uint8_t style = skinsettings[skinline::dailytextstyle].style;
        EXPECT_EQ(pieces[2].text, c.text);
        // The text column starts after "88:881 XX" measured in the daily text style, plus the
        // skin's daily text gap.
        EXPECT_EQ(pieces[2].x, tx() + textwidth("88:881 XX", style) + skinsettings[skinline::dailytextgap].number);
        EXPECT_EQ(pieces[2].colour, c.textcolour) << c.row << " " << c.selected;
        EXPECT_EQ(pieces[2].style, style);
    }

    // A text longer than the row is cut to fit.
    today.daily[14].text = std::string(200, 'm');
    listboxes[list].selected = noid;
    const std::vector<listrowpiece> longrow = layoutlistrow(list, 14);
    ASSERT_EQ(longrow.size(), 3u);
    EXPECT_LT(longrow[2].text.size(), 200u);
    // What is left must fit in the box width less the width of the time columns.
    EXPECT_LT(textwidth(longrow[2].text, skinsettings[skinline::dailytextstyle].style),
              box().width - textwidth("88:881 XX"));
}

TEST_F(listrows, GeneralRows)
{
    day &today = daytable[selectedday];
    today.general[0].text = "Holiday";
    // A special event is drawn bold in the item colour; a high priority is drawn plain in the
    // emphasis colour.
    today.general[0].specialevent = 1;
    today.general[1].text = "Pay rent";
    today.general[1].highpriority = 1;
    // rowof sets list, so the second row below is laid out from the same list without refilling.
    std::vector<listrowpiece> pieces = rowof("generalreminders", 0);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].text, "Holiday");
    EXPECT_EQ(pieces[0].style, fontbold);
    EXPECT_EQ(pieces[0].colour, colour(skinline::itemcolour));
    pieces = layoutlistrow(list, 1);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].style, 0);
    EXPECT_EQ(pieces[0].colour, colour(skinline::emphasiscolour));
    EXPECT_EQ(pieces[0].x, tx());
    EXPECT_EQ(pieces[0].y, ty(1));
}

TEST_F(listrows, ToDoRows)
{
    todotable[0] = {1, 0, 0, 1, 1, 0, 0, "Home", ""};
    todotable[1] = {1, 1, 1, 0, 0, 0, 0, "Paint fence", "Home"};
    todotable[2] = {1, 0, 0, 1, 0, 0, 0, "Work", ""};
    todotable[3] = {1, 0, 0, 0, 0, 1, 0, "Buy milk", ""};
    refreshlist("todos");
    list = findlistbox("todos");
    // Row pitch, from one row place's top to the next.
    const int p = box().rowheight + box().rowgap;

    struct todocase {
        int row;
        std::int16_t image; // folder icon, or -1
        int textx;
        const char *text;
        std::uint32_t textcolour;
        std::uint8_t style;
    };
    // Rows 0 and 1 through 2 are indented to 30 pixels inside the box whether or not they carry a
    // folder icon; row 3 starts at the usual text place in the emphasis colour.
    const todocase cases[] = {
        {0, 89, box().x + 30, "Home", colour(skinline::itemcolour), 0},
        {1, -1, box().x + 30, "Paint fence", colour(skinline::itemcolour), fontstrikeout},
        {2, 88, box().x + 30, "Work", colour(skinline::itemcolour), 0},
        {3, -1, tx(), "Buy milk", colour(skinline::emphasiscolour), 0},
    };
    for (const todocase &c : cases) {
        const std::vector<listrowpiece> pieces = layoutlistrow(list, c.row);
        // The text is the last piece; an icon, when there is one, comes first.
        const listrowpiece &text = pieces.back();
        ASSERT_EQ(pieces.size(), c.image >= 0 ? 2u : 1u) << c.row;
        if (c.image >= 0) {
            EXPECT_EQ(pieces[0].image, c.image);
            EXPECT_EQ(pieces[0].x, box().x + 3);
            // Icons sit 3 pixels in and 6 down from the box, one row pitch apart.
            EXPECT_EQ(pieces[0].y, box().y + 6 + c.row * p);
        }
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.x, c.textx) << c.row;
        EXPECT_EQ(text.colour, c.textcolour) << c.row;
        EXPECT_EQ(text.style, c.style) << c.row;
    }
    // Selection turns row 3's emphasis colour into the selected-text colour.
    listboxes[list].selected = 3;
    EXPECT_EQ(layoutlistrow(list, 3).back().colour, colour(skinline::selectedtextcolour));
}

TEST_F(listrows, ContactRows)
{
    personalcontacttable[0].firstname = "Ann";
    personalcontacttable[0].surname = "Lee";
    personalcontacttable[0].homephone = "555 1234";
    personalcontacttable[0].mobilephone = "0400 111";
    businesscontacttable[0].companyname = "Acme";
    businesscontacttable[0].phone = "555 9999";
    businesscontacttable[0].contact1name = "Bea";

    struct column {
        int offset;
        const char *text;
    };
    struct contactcase {
        const char *list;
        std::vector<column> columns;
    };
    // Columns stand 0, 180 and 290 pixels after the text start: personal rows join first name and
    // surname with a space, then home and mobile phones; business rows show company, phone and
    // first contact.
    const contactcase cases[] = {
        {"personalcontacts", {{0, "Ann Lee"}, {180, "555 1234"}, {290, "0400 111"}}},
        {"businesscontacts", {{0, "Acme"}, {180, "555 9999"}, {290, "Bea"}}},
    };
    for (const contactcase &c : cases) {
        const std::vector<listrowpiece> pieces = rowof(c.list, 0);
        ASSERT_EQ(pieces.size(), c.columns.size()) << c.list;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].x, tx() + c.columns[i].offset) << c.list;
            EXPECT_EQ(pieces[i].text, c.columns[i].text) << c.list;
        }
    }
}

TEST_F(listrows, BillRows)
{
    struct billcase {
        money balance;
        billdate due;
        std::uint32_t duecolour;
    };
    // Balances are money scaled by moneyscale; 1234 units and a half show as "1,234.50", as
    // checked at the end.
    const billcase cases[] = {
        {1234 * moneyscale + moneyscale / 2, {20, 5, 2026}, colour(skinline::itemcolour)}, // due later
        {100, {15, 5, 2026}, colour(skinline::emphasiscolour)},                            // 0.01 owing, due today
        {0, {15, 5, 2026}, colour(skinline::itemcolour)},                                  // paid
        {100, {14, 5, 2026}, colour(skinline::emphasiscolour)},                            // overdue
    };
    for (const billcase &c : cases) {
        bill &record = billtable[0];
        // The record is cleared before each case so no field of the previous case carries over.
        resetbillrecord(0);
        record.inuse = 1;
        record.name = "Electricity and gas for the whole house";
        record.billtype = payasyougobill;
        record.currentbalance = c.balance;
        // The received date lays out as "1st Jan" in two pieces, the second starting where "1"
        // ends.
        record.receiveddate = {1, 0, 2026};
        record.duedate = c.due;
        // A paid bill is shown in the paid-bills view, any other in the current-bills view.
        billlistmode = c.balance == 0 ? view::paidbills : view::currentbills;
        const std::vector<listrowpiece> pieces = rowof("bills", 0);
        // Six pieces: the name, the balance, and the received and due dates in two pieces each.
        ASSERT_EQ(pieces.size(), 6u);
        EXPECT_EQ(pieces[0].x, tx());
        // The long name is cut with dots before the balance column 140 pixels on.
        EXPECT_EQ(pieces[0].text.substr(pieces[0].text.size() - 3), "...");
        EXPECT_EQ(pieces[1].x, tx() + 140);
        EXPECT_EQ(pieces[1].text, "$" + formatmoney(c.balance));
        EXPECT_EQ(pieces[2].x, tx() + 240);
        EXPECT_EQ(pieces[2].text + pieces[3].text, "1st Jan");
        EXPECT_EQ(pieces[3].x, tx() + 240 + textwidth("1"));
        EXPECT_EQ(pieces[4].x, tx() + 320);
        EXPECT_EQ(pieces[4].text + pieces[5].text, listdatetext(c.due.day, c.due.month));
        // The due date takes the emphasis colour only when something is owed and the bill is due
        // that day or overdue; a zero balance keeps the item colour on the same date.
        EXPECT_EQ(pieces[4].colour, c.duecolour) << c.balance << " due " << c.due.day;
        EXPECT_EQ(pieces[5].colour, c.duecolour);
    }
    EXPECT_EQ(formatmoney(1234 * moneyscale + moneyscale / 2), "1,234.50");
    // Puts the current-bills view back for later tests.
    billlistmode = view::currentbills;
}

TEST_F(listrows, TransactionRows)
{
    bill &record = billtable[1];
    record.inuse = 1;
    record.name = "Card";
    struct transactioncase {
        std::int16_t type;
        money amount;
        const char *amounttext; // nullptr: no amount column
        const char *details;
    };
    // Payments and credits are shown negative, type 1 positive, an interest rate with a percent
    // sign, 199000 as 19.90; a notice shows no amount.
    const transactioncase cases[] = {
        {paymenttransaction, 25 * moneyscale, "$-25.00", "Paid"},
        {1, 25 * moneyscale, "$25.00", "Fee"},
        {interestratetransaction, 199000, "%19.90", "Rate"},
        {credittransaction, 5 * moneyscale, "$-5.00", "Refund"},
        {noticetransaction, moneyunset, nullptr, "Due"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        transaction &entry = record.transactions[i];
        entry.transactiontype = cases[i].type;
        entry.amount = cases[i].amount;
        entry.date = {2, 5, 2026};
        // A notice has no running balance, so its row has no balance column.
        entry.runningbalance = cases[i].type == noticetransaction ? moneyunset : 100 * moneyscale;
        entry.details = cases[i].details;
    }
    // The transaction list shows the transactions of the bill at selectedrecord, billtable[1]
    // here.
    selectedrecord = 1;
    refreshlist("billtransactions");
    list = findlistbox("billtransactions");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::vector<listrowpiece> pieces = layoutlistrow(list, int(i));
        const transactioncase &c = cases[i];
        // Pieces are taken by column: amount at the text start, date at 110, balance at 190 and
        // details at 300 pixels on.
        const listrowpiece *amount = pieceat(pieces, tx());
        ASSERT_EQ(amount != nullptr, c.amounttext != nullptr) << i;
        if (amount) {
            EXPECT_EQ(amount->text, c.amounttext);
        }
        ASSERT_NE(pieceat(pieces, tx() + 110), nullptr);
        EXPECT_EQ(pieceat(pieces, tx() + 110)->text, "2");
        const listrowpiece *balance = pieceat(pieces, tx() + 190);
        EXPECT_EQ(balance != nullptr, c.type != noticetransaction) << i;
        if (balance) {
            EXPECT_EQ(balance->text, "$100.00");
        }
        ASSERT_NE(pieceat(pieces, tx() + 300), nullptr);
        EXPECT_EQ(pieceat(pieces, tx() + 300)->text, c.details);
        // Transaction rows use the skin's transaction style.
        EXPECT_EQ(pieces.front().style, skinsettings[skinline::transactionstyle].style);
    }

    // Details that do not fit end in dots.
    record.transactions[0].details = "Payment received with thanks, reference 0042";
    // Long details are cut with dots so they end before the box's right side.
    const std::string details = pieceat(layoutlistrow(list, 0), tx() + 300)->text;
    EXPECT_EQ(details.substr(details.size() - 3), "...");
    EXPECT_LT(textwidth(details, skinsettings[skinline::transactionstyle].style), box().width - 305);
}

TEST_F(listrows, StatementLinesMarkBoldPassages)
{
    bill &record = billtable[0];
    record.inuse = 1;
    record.name = "Loan";
    record.transactions[0] = {};
    record.transactions[0].transactiontype = statementtransaction;
    // Each "#" toggles bold and is not shown; the last one is never closed, so bold runs to the
    // end of the line.
    record.transactions[0].details = "#Statement for June# paid #in full";
    record.transactions[1] = {};
    record.transactions[1].transactiontype = statementtransaction;
    record.transactions[1].details = "Balance carried";
    selectedrecord = 0;
    refreshlist("billtransactions");
    list = findlistbox("billtransactions");

    const std::vector<listrowpiece> heading = layoutlistrow(list, 0);
    EXPECT_EQ(alltext(heading), "Statement for June paid in full");
    // Pieces are laid end to end from the text start; a bold piece moves the next one a pixel less
    // than its measured width.
    int x = tx();
    for (const listrowpiece &piece : heading) {
        // Every piece of a statement line with bold passages takes the emphasis colour; the plain
        // line below keeps the item colour.
        EXPECT_EQ(piece.colour, colour(skinline::emphasiscolour));
        const bool isbold = (piece.style & fontbold) != 0;
        EXPECT_EQ(piece.x, x) << piece.text;
        x += textwidth(piece.text, piece.style) - (isbold ? 1 : 0);
    }
    // One flag per character of the shown text: 18 bold for "Statement for June", 6 plain for "
    // paid ", 7 bold for "in full", so each character is its own piece.
    const std::string boldness = "1111111111111111110000001111111";
    for (std::size_t i = 0; i < heading.size(); ++i)
        EXPECT_EQ((heading[i].style & fontbold) != 0, boldness[i] == '1') << i << " " << heading[i].text;

    // The unclosed "#" of the line above does not carry over.
    const std::vector<listrowpiece> plain = layoutlistrow(list, 1);
    EXPECT_EQ(alltext(plain), "Balance carried");
    for (const listrowpiece &piece : plain) {
        EXPECT_FALSE(piece.style & fontbold);
        EXPECT_EQ(piece.colour, colour(skinline::itemcolour));
    }
}

TEST_F(listrows, SearchResultsHighlightTheMatch)
{
    searchresult &result = searchresulttable[0];
    result.kind = 3;
    result.weekday = 0;
    result.day = 15;
    result.month = 5;
    result.displaytext = "Birthday";
    result.text = "Birthday";
    // Start 3 and end 6 pick "rth" out of "Birthday", its third to fifth characters: positions
    // count from 1 and the end lies one past the match.
    result.matchstart = 3;
    result.matchend = 6;
    searchresult &daily = searchresulttable[1];
    daily = result;
    daily.kind = 1;
    daily.time = 930;
    // -1 for both marks no match, so the text is not split.
    daily.matchstart = -1;
    daily.matchend = -1;

    // The match and the pieces of the word around it are each drawn whole,
    // from where the text before them ends, so the word keeps its spacing.
    std::vector<listrowpiece> pieces = rowof("searchresults", 0);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].text, "Mon 15th Jun");
    EXPECT_EQ(pieces[0].x, tx());
    const char *const runs[3] = {"Bi", "rth", "day"};
    std::string before = "Mon 15th Jun ";
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(pieces[i].text, runs[i - 1]);
        EXPECT_EQ(pieces[i].colour, i == 2 ? colour(skinline::emphasiscolour) : colour(skinline::itemcolour)) << i;
        EXPECT_EQ(pieces[i].x, tx() + textwidth(before)) << i;
        before += runs[i - 1];
    }
    pieces = layoutlistrow(list, 1);
    // A daily result shows its time after the date, all in one piece.
    EXPECT_EQ(pieces[0].text, "Mon 15th Jun 9:30 am");

    // Running text stops at the list's width.
    result.displaytext = std::string(300, 'x');
    result.matchstart = result.matchend = -1;
    pieces = layoutlistrow(list, 0);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_LT(pieces[1].text.size(), 300u);
    EXPECT_LT(textwidth("Mon 15th Jun " + pieces[1].text), box().width);
    // The cut may stop at most 10 pixels short of the box width.
    EXPECT_GE(textwidth("Mon 15th Jun " + pieces[1].text + "x"), box().width - 10);
}

TEST_F(listrows, ReminderLogRows)
{
    reminderpopup &daily = reminderlog[0];
    daily.inuse = 1;
    // A daily reminder shows its date and 3:30 pm before its text; its urgent mark makes every
    // piece bold in the emphasis colour.
    daily.kind = dailyreminderkind;
    daily.weekday = 0;
    daily.day = 15;
    daily.month = 5;
    daily.time = 1530;
    daily.text = "Call";
    daily.urgentmark = 1;
    daily.active = 1; // waiting to pop up: no state word
    reminderpopup &message = reminderlog[1];
    message.inuse = 1;
    message.kind = 2000;
    message.text = "Hi";
    // Turning both filter elements on lists daily and general logs alike.
    for (const char *filter : {"showdailyreminderlogs", "showgeneralreminderlogs"})
        skinelements[findskinelement(filter)].state = 1;
    std::vector<listrowpiece> pieces = rowof("reminderlogs", 0);
    // The time and the text adjoin with no space between them when no state word is shown.
    EXPECT_EQ(alltext(pieces), "Mon 15th Jun 3:30 pmCall");
    for (const listrowpiece &piece : pieces) {
        EXPECT_EQ(piece.colour, colour(skinline::emphasiscolour));
        EXPECT_EQ(piece.style, fontbold);
    }
    // Its state leads the text once it has one.
    daily.state = reminderdone;
    EXPECT_EQ(alltext(layoutlistrow(list, 0)), "Mon 15th Jun 3:30 pm[Done] Call");
    pieces = layoutlistrow(list, 1);
    // The second entry shows only its text, at the text start, plain in the item colour.
    EXPECT_EQ(alltext(pieces), "Hi");
    EXPECT_EQ(pieces[0].x, tx());
    EXPECT_EQ(pieces[0].colour, colour(skinline::itemcolour));
    EXPECT_EQ(pieces[0].style, 0);
}

// Drawn: three rows in fifteen places, every place with its background, the
// selected row's band, no thumb until the rows overflow.
TEST_F(listrows, DrawnRowsBackgroundsBandAndThumb)
{
    for (int i = 0; i < 3; ++i)
        todotable[i].text = "item " + std::to_string(i);
    refreshlist("todos");
    list = findlistbox("todos");
    const listbox &todos = box();
    // This list has one background per row place, so the checks below can read its image.
    ASSERT_EQ(todos.rowbackgrounds, 1);
    ASSERT_FALSE(todos.rowbackground1.empty());
    const int p = todos.rowheight + todos.rowgap;
    // The thumb stands left of the arrow column's offset by the up arrow's width, and starts below
    // the up arrow.
    const int thumbx = todos.x + todos.arrowxoffset + 1 - skinimagewidth(imageslot::uparrow);
    const int thumby = todos.y + skinimageheight(imageslot::uparrow);
    // The canvas is filled with an odd colour first, so any pixel left undrawn can be told apart.
    const std::uint32_t marker = makecolour(7, 8, 9);

    programformimage.fill(marker);
    listboxes[list].selected = 1;
    drawlistrows(list);
    // The right end of each row place, where no text reaches.
    const int bx = todos.width - 3;
    for (int k = 0; k < todos.visiblerows; ++k) {
        // Places alternate the two background images, even places taking the first.
        const canvas &background = k % 2 == 0 ? todos.rowbackground1 : todos.rowbackground2;
        // Row places start 5 pixels below the box top and 1 pixel in from its left.
        const int y = todos.y + 5 + k * p;
        // The selected row's place is filled with the selection colour instead of its background.
        if (k == 1)
            EXPECT_EQ(programformimage.pixel(todos.x + 1 + bx, y + 1), colour(skinline::selectioncolour));
        else
            EXPECT_EQ(programformimage.pixel(todos.x + 1 + bx, y + 1), background.pixel(bx, 1)) << k;
    }
    // Three rows do not overflow the list, so the thumb's place keeps the marker.
    EXPECT_EQ(programformimage.pixel(thumbx + 2, thumby + 2), marker);

    // The selected row's text is drawn in the selected-text colour, the others
    // in the row colour. Text is smoothed, so the ink of a row is taken as the
    // pixel that differs most from what lies under it.
    auto distance = [](std::uint32_t a, std::uint32_t b) {
        // Sums the differences of the three lowest colour bytes, ignoring the top byte.
        int sum = 0;
        for (int shift : {0, 8, 16})
            sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
        return sum;
    };
    // Scans the first 60 pixels of row k's text line; what lies under is the selection colour for
    // the selected row, else the background pixel at the same place within the row place.
    auto ink = [&](int k) {
        const canvas &background = k % 2 == 0 ? todos.rowbackground1 : todos.rowbackground2;
        std::uint32_t strongest = 0;
        int farthest = 0;
        for (int y = ty(k); y < ty(k) + todos.rowheight; ++y)
            for (int x = tx(); x < tx() + 60; ++x) {
                const std::uint32_t under = k == 1 ? colour(skinline::selectioncolour)
                                                   : background.pixel(x - todos.x - 1, y - todos.y - 5 - k * p);
                const std::uint32_t drawn = programformimage.pixel(x, y);
                if (distance(drawn, under) > farthest) {
                    farthest = distance(drawn, under);
                    strongest = drawn;
                }
            }
        // No differing pixel at all means the place holds no text.
        return farthest > 0 ? strongest : invalidcolour;
    };
    const std::uint32_t selectedink = ink(1), plainink = ink(0);
    ASSERT_NE(selectedink, invalidcolour);
    ASSERT_NE(plainink, invalidcolour);
    // The selected row's ink is nearer the selected-text colour, and the plain row's nearer the
    // item colour.
    EXPECT_LT(distance(selectedink, colour(skinline::selectedtextcolour)),
              distance(selectedink, colour(skinline::itemcolour)));
    EXPECT_LT(distance(plainink, colour(skinline::itemcolour)),
              distance(plainink, colour(skinline::selectedtextcolour)));
    EXPECT_EQ(ink(3), invalidcolour); // a place without a row shows its background only

    // Forty rows overflow the visible places, so the refill gives the list a thumb.
    for (int i = 3; i < 40; ++i)
        todotable[i].text = "item " + std::to_string(i);
    refreshlist("todos");
    ASSERT_FALSE(box().thumb.empty());
    programformimage.fill(marker);
    drawlistrows(list);
    // The thumb is drawn at its rounded position below the up arrow.
    const int y = thumby + int(std::lround(box().thumbposition));
    EXPECT_EQ(programformimage.pixel(thumbx + 2, y + 2), box().thumb.pixel(2, 2));

    // While a reload runs nothing is drawn.
    programformimage.fill(marker);
    // Painting is turned back on right after, so later drawing is not left suspended.
    paintingsuspended = 1;
    drawlistrows(list);
    paintingsuspended = 0;
    // The first row place, 6 below the box top, still shows the marker.
    EXPECT_EQ(programformimage.pixel(todos.x + 1 + bx, todos.y + 6), marker);
}

TEST_F(listrows, FolderIconIsTheSkinsImage)
{
    todotable[0] = {1, 0, 0, 1, 1, 0, 0, "Home", ""};
    refreshlist("todos");
    list = findlistbox("todos");
    programformimage.fill(makecolour(7, 8, 9));
    drawlistrows(list);
    int compared = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x) {
            // Row 0 is expected to show image 89 of the skin's image list at 3 in and 6 down;
            // transparent pixels are skipped because the row's background shows through there.
            const std::uint32_t icon = skinimagelist.pixel(89, x, y);
            if (icon == transparentcolour)
                continue;
            ASSERT_EQ(programformimage.pixel(box().x + 3 + x, box().y + 6 + y), icon) << x << "," << y;
            ++compared;
        }
    // At least one opaque pixel must have been compared, so an all-transparent image cannot pass
    // unchecked.
    EXPECT_GT(compared, 0);
}

// However long a row's text, it stops before the list's right edge, where the
// tick column stands, and does not run under it.
TEST_F(listrows, RowTextsStopBeforeTheTickColumn)
{
    const std::string narrow(300, 'i'); // narrow letters: the most characters a row can hold
    // Each list gets as many narrow letters as it would take to reach its right side.
    daytable[selectedday].daily[7].text = narrow.substr(0, 95);
    daytable[selectedday].general[0].text = narrow.substr(0, 70);
    todotable[0] = {1, 0, 0, 0, 0, 0, 0, narrow.substr(0, 80), ""};
    searchresult &result = searchresulttable[0];
    result.kind = 3;
    result.day = 15;
    result.month = 5;
    result.displaytext = narrow;
    result.text = narrow;
    // A match in the middle also puts highlighted pieces to the test.
    result.matchstart = 20;
    result.matchend = 30;
    reminderpopup &entry = reminderlog[0];
    entry.inuse = 1;
    entry.kind = 2000;
    entry.text = narrow;
    for (const char *filter : {"showdailyreminderlogs", "showgeneralreminderlogs"})
        skinelements[findskinelement(filter)].state = 1;
    struct rowcase {
        const char *list;
        int row;
    };
    for (const rowcase c : {rowcase{"dailyreminders", 7}, rowcase{"generalreminders", 0}, rowcase{"todos", 0},
                            rowcase{"searchresults", 0}, rowcase{"reminderlogs", 0}}) {
        const std::vector<listrowpiece> pieces = rowof(c.list, c.row);
        ASSERT_FALSE(pieces.empty()) << c.list;
        for (const listrowpiece &piece : pieces)
            EXPECT_LE(piece.x + textwidth(piece.text, piece.style), box().x + box().width)
                << c.list << " " << piece.text;
    }
}

} // namespace
