// The bills' boxes on the main window, laid out as forms on text areas: the
// transaction and new-bill editors, bill information, repayment guide and
// purged transactions.
#include "bills/billdefinitions.h"

#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"
#include "skin/windowlayout.h"

#include <string>

using namespace mainparts;

namespace
{

// Tab groups: the fields of one box form one Tab cycle.
constexpr std::int32_t transactiontab = 16;
// The new bill's areas all share this group, so Tab runs through its nested areas as one cycle.
constexpr std::int32_t newbilltab = 20;
// Shared by both halves of the guide and their frequency areas; the information and purged boxes
// pass 0 instead.
constexpr std::int32_t repaymentguidetab = 57;

// -- Bills ---------------------------------------------------------------------

// Keeps a field that flowed past the right side of its area's frame inside it:
// frames in a mywindow keep the same distance from both sides of the box.
void keepinsideframe(std::string_view fieldname, std::string_view areaname)
{
    // Nothing moves when the field or area is missing or the area's window id is past
    // mywindowcount.
    const std::int16_t field = findtextfield(fieldname);
    const std::int16_t area = findtextarea(areaname);
    if (field < 0 || area < 0 || textareas[area].mywindowid >= mywindowcount)
        return;
    const mywindow &box = mywindows[textareas[area].mywindowid];
    // The frame starts 5 left of the area, and the right side mirrors it. Example: box x 100,
    // width 300, area x 140 gives leftside 35 and rightside 264; with the margin of 4 a field
    // ending past 260 moves left, so one at x 230, width 50 goes to x 210.
    const int leftside = textareas[area].x - 5 - box.x;
    const int rightside = box.width - leftside - 1;
    const int margin = 4;
    textfield &entry = textfields[field];
    if (entry.x + entry.width > rightside - margin)
        entry.x = std::int16_t(rightside - margin - entry.width);
}

void definetransactionareas()
{
    const std::uint32_t itemcolour = skincolourline(skinline::itemcolour);
    // A one-column, 24-row frame holding everything else; the Type area sits 10 further in and
    // each kind 10 further again.
    const areawriter outer =
        formarea(mywindowid::transactioneditor, "transaction1", 15, 10, 1, 24, 600, 5, transactiontab);
    outer.run("Bill Name", fontbold);
    const areawriter kinds =
        formarea(mywindowid::transactioneditor, "transaction2", 25, 25, 1, 20, 233, 5, transactiontab);
    kinds.run("Type", fontbold);

    // Each kind is its own area with a heading option that picks it. The y values leave 30 plus 20
    // per row: the one-row payment at 45 is followed by the three-row charge at 95, then credit at
    // 185 (95 plus 30 plus 60).
    auto kind = [](std::string_view name, int y, int rows, std::string_view option, std::string_view heading) {
        const areawriter area = formarea(mywindowid::transactioneditor, name, 35, y, 1, rows, 600, 5, transactiontab);
        area.headingoption(option);
        area.run(heading);
        return area;
    };
    const areawriter payment = kind("transaction3", 45, 1, "transactionpayment", "Payment");
    payment.caption("Amount $", 0, 0);
    // The payment, charge and credit amounts use the same decimalfield settings.
    payment.field("transactionpaymentamount", "0.00", 0, 0, decimalfield(100, 8, 99999));

    const areawriter charge = kind("transaction4", 95, 3, "transactioncharge", "Charge");
    charge.option("transactionchargewithinterest", 0, 0);
    charge.caption("Subject to interest", 0, 0);
    charge.option("transactionchargewithoutinterest", 0, 1);
    charge.caption("Flat fee", 0, 1);
    charge.caption("Amount $", 0, 2);
    charge.field("transactionchargeamount", "0.00", 0, 2, decimalfield(100, 8, 99999));

    const areawriter credit = kind("transaction5", 185, 1, "transactioncredit", "Credit");
    credit.caption("Amount $", 0, 0);
    credit.field("transactioncreditamount", "0.00", 0, 0, decimalfield(100, 8, 99999));

    const areawriter rate = kind("transaction6", 235, 1, "transactioninterestchange", "Interest Rate Change");
    rate.caption("New Rate", 0, 0);
    // Starts at 22.00, the same default as the new bill's interest rate.
    rate.field("transactioninterestrate", "22.00", 0, 0, decimalfield(50, 5, 100));
    rate.caption("%", 0, 0);

    const areawriter duedate = kind("transaction7", 285, 1, "transactionpaymentdatechange", "Payment Due Date Change");
    // This readout is the label writebillpickeddate rewrites for the new payment date, and the
    // Select button's name is the opener registered for that pick.
    duedate.text("transactionpaymentchangedate", "30th September", 0, 0, itemcolour);
    duedate.push("transactionnewpaymentdate", "Select", 0, 0);
    duedate.field("transactionpaymentchangeyear", currentyeartext(), 0, 0, yearfield());
    // The readout, button and year together overflow this one-row frame, so the year field is
    // pulled back inside it.
    keepinsideframe("transactionpaymentchangeyear", "transaction7");

    const areawriter minimum = kind("transaction8", 335, 2, "transactionminpaymentchange", "Min Repayment Change");
    minimum.option("transactionminpaymentpercent", 0, 0);
    minimum.caption("New % of Balance", 0, 0);
    // The option and its field share one name, as the fixed-amount pair below does.
    minimum.field("transactionminpaymentpercent", "0.00", 0, 0, decimalfield(50, 5, 100));
    minimum.caption("%", 0, 0);
    minimum.option("transactionminpaymentamount", 0, 1);
    minimum.caption("New Fixed Amount", 0, 1);
    minimum.field("transactionminpaymentamount", "0.00", 0, 1, decimalfield(70, 8, 99999));

    const areawriter period =
        kind("transaction9", 405, 1, "transactionrepaymentperiodchange", "Repayment Period Change");
    period.caption("New Period", 0, 0);
    // Period in years, with the same settings as the interest and percentage fields.
    period.field("transactionrepaymentperiodyears", "0.00", 0, 0, decimalfield(50, 5, 100));
    period.caption("years", 0, 0);

    // Rows 21 and 22 of the Type area fall below the kind areas; this push opens the calendar for
    // the transaction date and the text beside it is that pick's label.
    kinds.push("transactiondate", "Made", 0, 21);
    kinds.text("transactiondate", "30th September", 0, 21, itemcolour);
    kinds.field("transactionyear", currentyeartext(), 0, 21, yearfield(), 1);
    kinds.caption("Details", 0, 22);
    // writebillpickeddate puts "EXT " and the new payment date here when a pay-as-you-go bill's
    // payment date changes.
    kinds.field("transactiondetails", "", 0, 22, plainfield(180, 25));
}

void definenewbillareas()
{
    const std::uint32_t itemcolour = skincolourline(skinline::itemcolour);
    // Each new-bill area is one column, 600 wide, in the new bill's Tab group; only position and
    // row count vary.
    auto area = [](std::string_view name, int x, int y, int rows) {
        return formarea(mywindowid::newbill, name, x, y, 1, rows, 600, 5, newbilltab);
    };
    // A date readout, its "Select" button and its year field, one after another.
    auto dateline = [&](const areawriter &in, int line, std::string_view readout, std::string_view button,
                        std::string_view year) {
        // Each readout name matches a label in the date picks' targets and each button name
        // matches a registered opener, so a Select press writes back into the readout beside it.
        in.text(readout, "30th Jan", 0, line, itemcolour);
        in.push(button, "Select", 0, line);
        in.field(year, currentyeartext(), 0, line, yearfield());
    };

    // The outer 24-row frame; the nested areas sit 10 or 20 further in.
    const areawriter details = area("newbilltype", 15, 10, 24);
    details.run("Details", fontbold);
    details.caption("Name", 0, 0);
    details.field("newbillname", "New Bill", 0, 0, plainfield(335, 40));
    details.caption("Received:", 0, 1);
    dateline(details, 1, "newbillreceiveddate", "newbillselectreceiveddate", "newbillreceivedyear");
    details.caption("Opening/Current Balance $", 0, 2);
    details.field("newbillamount", "0.00", 0, 2, decimalfield(100, 8, 99999));

    // Pay as you go and regular payments are each chosen by their area's heading option.
    const areawriter payasyougo = area("newbilltype2", 25, 90, 1);
    payasyougo.headingoption("newbillpayasyougo");
    payasyougo.run("Pay as you go (eg Electricity, Car Service, Layby)");
    payasyougo.caption("Due:", 0, 0);
    dateline(payasyougo, 0, "newbillduedate", "newbillselectduedate", "newbilldueyear");

    const areawriter regular = area("newbilltype3", 25, 145, 17);
    regular.headingoption("newbillregularpayments");
    regular.run("Regular Payments (eg Credit Card, Bank Loan)");
    const char *const frequencies[4][2] = {{"newbillweeklypayments", "Weekly"},
                                           {"newbillfortnightlypayments", "Fortnightly"},
                                           {"newbillmonthlypayments", "Monthly"},
                                           {"newbillquarterlypayments", "Quarterly"}};
    // One option and caption per row, rows 0 to 3, in the order of the table.
    for (int line = 0; line < 4; ++line) {
        regular.option(frequencies[line][0], 0, line);
        regular.caption(frequencies[line][1], 0, line);
    }

    // Nested at x 35 inside the regular-payments area, below its four frequency rows.
    const areawriter interest = area("newbilltype4", 35, 245, 4);
    interest.run("Interest Rate");
    interest.field("newbillinterestrate", "22.00", 0, 0, decimalfield(50, 5, 100));
    interest.caption("% p.a.", 0, 0);
    interest.option("newbillsimpleinterest", 0, 1);
    interest.caption("Simple Rate (eg Hire Purchase)", 0, 1);
    interest.option("newbillcompoundinterest", 0, 2);
    interest.caption("Compounded Rate (eg Credit Card, Charge Card)", 0, 2);
    // Row 3 holds the check box, its caption and the interest-free end date with its Select button
    // and year.
    interest.check("newbillinterestfreeperiod", 0, 3);
    interest.caption("% Free Period? Ends:", 0, 3);
    dateline(interest, 3, "newbillinterestfreedate", "newbillselectinterestfreedate", "newbillinterestfreeyear");

    // Rows 10 to 12 of the regular area lie below the nested interest area.
    regular.caption("Credit Limit: $", 0, 10);
    regular.field("newbillcreditlimit", "0.00", 0, 10, decimalfield(100, 8, 99999));
    regular.caption("First/Next Payment:", 0, 11);
    dateline(regular, 11, "newbillpaymentdate", "newbillselectpaymentdate", "newbillpaymentyear");
    regular.check("newbillfixedrepaymentperiod", 0, 12);
    regular.caption("Fixed Repayment Period", 0, 12);
    regular.field("newbillrepaymentperiod", "0.00", 0, 12, decimalfield(50, 5, 100));
    regular.caption("years", 0, 12);

    const areawriter minimum = area("newbilltype5", 35, 430, 2);
    minimum.run("Min Regular Payment");
    minimum.run(" (Fees & Charges $");
    // The fees field sits inside the heading, between its two runs of text.
    minimum.headingfield("newbillregularfeesandcharges", "0.00", decimalfield(50, 6, 99999));
    minimum.run(")");
    // Percentage on row 0 (default 2.00) and fixed amount on row 1.
    minimum.option("newbillpaymentpercent", 0, 0);
    minimum.field("newbillpaymentpercent", "2.00", 0, 0, decimalfield(50, 5, 100));
    minimum.caption("% of Balance", 0, 0);
    minimum.option("newbillpaymentfixedamount", 0, 1);
    minimum.field("newbillpaymentfixedamount", "0.00", 0, 1, decimalfield(50, 6, 99999));
    minimum.caption("Fixed Amount", 0, 1);
}

// A caption and the name of the text item that shows its value.
struct inforow {
    const char *caption;
    const char *item;
};

void defineinfoarea(mywindowid::id mywindowid, std::string_view name, int y, int columnwidth, std::string_view heading,
                    const inforow *rows, int count)
{
    // Two columns (caption, then value) with one row per entry and Tab group 0; count has to match
    // the rows array.
    const areawriter area = formarea(mywindowid, name, 15, y, 2, count, columnwidth, 5, 0);
    area.run(heading, fontbold);
    for (int line = 0; line < count; ++line) {
        area.caption(rows[line].caption, 0, line);
        // Every value starts as "New Bill" until the item's text is set.
        area.text(rows[line].item, "New Bill", 1, line, skincolourline(skinline::itemcolour));
    }
}

void definebillinfoareas()
{
    const inforow details[] = {{"Bill:", "billinfodetails"},
                               {"Type:", "billinfobilltype"},
                               {"Opening Balance:", "billinfoopeningbalance"},
                               {"Current Balance:", "billinfocurrentbalance"},
                               {"Original Balance:", "billinfooriginalbalance"},
                               {"Original Principal:", "billinfooriginalprinciple"},
                               {"Credit Limit:", "billinfocreditlimit"},
                               {"Received Date:", "billinforeceiveddate"},
                               {"Arrears To Date:", "billinfoarrears"}};
    const inforow interest[] = {{"Interest Type:", "billinfointeresttype"},
                                {"Current Rate:", "billinfointerestrate"},
                                {"Paying % ATM?:", "billinfopayinginterest"},
                                {"Interest Free Period?:", "billinfoifp"},
                                {"IFP Expired?:", "billinfoifpexpired"},
                                {"IFP Expiry Date:", "billinfoifpexpirydate"},
                                {"Interest Paid To Date:", "billinfointerestpaid"},
                                {"Total Interest Payable:", "billinfointerestonprinciple"}};
    const inforow fees[] = {{"Regular Fees & Charges:", "billinforegularfeesandcharges"},
                            {"Fees & Charges To Date:", "billinfofeesandchargestodate"}};
    const inforow repayments[] = {{"Due By / Next Payment Due By:", "billinfoduedate"},
                                  {"Min Payment Type:", "billinfominpaymenttype"},
                                  {"Fixed Repayment Period?:", "billinfofixedrepaymentperiod"},
                                  {"Repayment Period:", "billinforepaymentperiod"},
                                  {"Remaining Period:", "billinforemainingperiod"},
                                  {"Expected Repayment Date:", "billinfoexpectedrepaymentdate"},
                                  {"Payment Frequency:", "billinfopaymentfrequency"},
                                  {"# Total Repayments:", "billinfonumrepaymentstomake"},
                                  {"# Repayments Made:", "billinfonumrepaymentsmade"},
                                  {"# Repayments Should Have Made:", "billinfonumrepaymentsshouldhavemade"},
                                  {"# Partial Repayments:", "billinfonumpartialrepayments"},
                                  {"# Missed Repayments:", "billinfonummissedrepayments"},
                                  {"# Repayments Remaining:", "billinfonumrepaymentsremaining"},
                                  {"Total Repayments To Date:", "billinforepaymentstodate"}};
    // The counts 9, 8, 2 and 14 are the lengths of the arrays above; the second and third general
    // areas take their y from stacked() instead of a fixed number.
    defineinfoarea(mywindowid::billinfogeneral, "billinfodetails", 30, 170, "Details", details, 9);
    defineinfoarea(mywindowid::billinfogeneral, "billinfointerest", stacked(), 170, "Interest", interest, 8);
    defineinfoarea(mywindowid::billinfogeneral, "billinfofeesandcharges", stacked(), 170, "Fees & Charges", fees, 2);
    defineinfoarea(mywindowid::billinforepayments, "billinforepayments", 30, 200, "Repayments", repayments, 14);
}

// One half of the repayment guide: the mode's heading with its amount field,
// the nested frequency area, and the five result lines.
void defineguidehalf(std::string_view mode, std::string_view outername, int outery, std::string_view innername,
                     int innery, std::string_view headingtext, bool years, const char *const results[5])
{
    // For example "amount" gives "repaymentguideamount", so the names below become
    // "repaymentguideamountselect", "repaymentguideamountgo", "repaymentguideamountstartdate" and
    // "repaymentguideamountstartyear".
    const std::string prefix = "repaymentguide" + std::string(mode);
    // Two columns of 220 and 11 rows: the heading and frequency area take the top, and the five
    // results take rows 6 to 10.
    const areawriter outer =
        formarea(mywindowid::repaymentguide, outername, 15, outery, 2, 11, 220, 5, repaymentguidetab);
    outer.headingoption(prefix + "select");
    outer.run(headingtext, fontbold);
    outer.headingfield(prefix, "0.00", decimalfield(50, 8, 99999));
    // Only the period half, whose field holds a number of years.
    if (years)
        outer.run("years", fontbold);
    outer.headingpush(prefix + "go", "Go!");

    const areawriter frequency =
        formarea(mywindowid::repaymentguide, innername, 25, innery, 1, 4, 600, 5, repaymentguidetab);
    frequency.run("Payment Freq");
    frequency.run("(Starting:");
    // The start readout and the Select push share the "startdate" name; that name is the opener
    // registered for the guide's start pick.
    frequency.headingtext(prefix + "startdate", "31st Sep", 0, skincolourline(skinline::textcolour));
    // The year typed here is what guideyear reads back when a start day is picked.
    frequency.headingfield(prefix + "startyear", "2006", numberfield(50, 4, 2000, 2100));
    frequency.headingpush(prefix + "startdate", "Select");
    frequency.run(")");
    const char *const frequencies[4][2] = {
        {"weeklypayments", "Weekly"},
        {"fortnightlypayments", "Fortnightly"},
        {"monthlypayments", "Monthly"},
        {"quarterlypayments", "Quarterly"},
    };
    for (int line = 0; line < 4; ++line) {
        frequency.option(prefix + frequencies[line][0], 0, line);
        frequency.caption(frequencies[line][1], 0, line);
    }

    // The first caption follows the mode: the period half works out the repayment, the amount half
    // how long it takes.
    const char *const resultcaptions[5] = {years ? "Repayment amount required:" : "Will take:", "Total amount paid:",
                                           "Expected repayment date:", "Total interest paid:", "Total Fees & Charges:"};
    for (int line = 0; line < 5; ++line) {
        outer.caption(resultcaptions[line], 0, 6 + line);
        // Result values start as "0.00" in column 1, beside their captions in column 0.
        outer.text(results[line], "0.00", 1, 6 + line, skincolourline(skinline::itemcolour));
    }
}

void definerepaymentguideareas()
{
    // Same order as the result captions: period or repayment, total paid, date, interest, fees.
    const char *const amountresults[5] = {"repaymentguideamountperiod", "repaymentguideamounttotalrepayments",
                                          "repaymentguideamountrepaymentdate", "repaymentguideamounttotalinterest",
                                          "repaymentguideamountfeesandcharges"};
    const char *const periodresults[5] = {"repaymentguideperiodrepayments", "repaymentguideperiodtotalrepayments",
                                          "repaymentguideperiodrepaymentdate", "repaymentguideperiodtotalinterest",
                                          "repaymentguideperiodfeesandcharges"};
    // Each half's frequency area sits 20 below its heading and 10 further in: 10 and 30 here, 265
    // and 285 for the period half.
    defineguidehalf("amount", "repaymentguide", 10, "repaymentguide2", 30, "Making repayments of $", false,
                    amountresults);
    defineguidehalf("period", "repaymentguide3", 265, "repaymentguide4", 285, "To pay balance in", true, periodresults);
}

void definepurgedtransactionsarea()
{
    // Two columns of 100 and two rows: bill and date range, both shown as text items.
    const areawriter area = formarea(mywindowid::purgedtransactions, "purge1", 15, 10, 2, 2, 100, 5, 0);
    area.run("Details", fontbold);
    area.caption("Bill:", 0, 0);
    area.text("purgedtransactionsbill", "New Bill", 1, 0, skincolourline(skinline::itemcolour));
    area.caption("Date Range:", 0, 1);
    area.text("purgedtransactionsdate", "New Bill", 1, 1, skincolourline(skinline::itemcolour));
}

} // namespace

void definebillsortmenu(int belowheading)
{
    // Placed 8 right of the skin's timer menu; y is belowheading minus 192 plus the large
    // rectangle's height, so with belowheading 300 and a 40-high image it is 148. Eight choices,
    // each field in ascending and descending order.
    definemywindow(mywindowid::billsort, form::mainwindow, "Sort By", skinnumberline(skinline::timermenux) + 8,
                   belowheading - 192 + imageh(imageslot::largerectangle), 130, 190,
                   {"Received Date <", "Received Date >", "Due Date <", "Due Date >", "Balance <", "Balance >",
                    "Details <", "Details >"});
}

void definebillboxes()
{
    // Every box is centred across this width and sits 5 from the top.
    const int w = mainwidth();
    struct record {
        mywindowid::id id;
        const char *title;
        int width, height, y;
    };
    const record records[] = {
        {mywindowid::transactioneditor, "New Transaction Details", 300, 575, 5},
        {mywindowid::newbill, "New Bill", 420, 580, 5},
        {mywindowid::billinfogeneral, "Detailed Bill Info - General", 400, 580, 5},
        {mywindowid::billinforepayments, "Detailed Bill Info - Repayments", 400, 400, 5},
        {mywindowid::repaymentguide, "Repayment Guide", 400, 580, 5},
        {mywindowid::purgedtransactions, "Purged Transactions History", 450, 465, 5},
    };
    // definebillbuttons and keepinsideframe read these boxes from mywindows, so they need defining
    // first.
    for (const record &box : records)
        definemywindow(box.id, form::mainwindow, box.title, centreoffset(std::int16_t(w), std::int16_t(box.width)),
                       box.y, box.width, box.height);
}

void definebillareas()
{
    // Each box's areas are laid out in turn; they share no state beyond the skin's tables.
    definetransactionareas();
    definenewbillareas();
    definebillinfoareas();
    definerepaymentguideareas();
    definepurgedtransactionsarea();
}

void definebillbuttons()
{
    const int htop = mywindowtopheight();
    // A button's y is the box height less the gap: the transaction editor's Cancel and Accept sit
    // at 575 minus 25, that is 550.
    auto bottom = [](std::uint16_t id, int above) { return mywindows[id].height - above; };

    addpair(mywindowid::transactioneditor, "canceltransaction", "Cancel", "accepttransaction", "Accept",
            bottom(mywindowid::transactioneditor, 25), 50);
    addpair(mywindowid::newbill, "cancelnewbill", "Cancel", "acceptnewbill", "OK", bottom(mywindowid::newbill, 25));
    // Escape presses each editor's Cancel.
    setescapebutton(mywindowid::transactioneditor, "canceltransaction");
    setescapebutton(mywindowid::newbill, "cancelnewbill");

    // The bill information pages switch with plain push buttons.
    const char *const infoprefixes[2] = {"billinfogeneral", "billinforepayments"};
    const mywindowid::id infoids[2] = {mywindowid::billinfogeneral, mywindowid::billinforepayments};
    // Both information pages get the same three tabs at indices 0 to 2, named after the page, such
    // as "billinfogeneralrepayments", so each page can switch to the other or to the guide.
    for (int page = 0; page < 2; ++page) {
        const std::string prefix = infoprefixes[page];
        addtab(infoids[page], prefix + "general", "GEN", 0, htop + 5, togglepush);
        addtab(infoids[page], prefix + "repayments", "REPAY", 1, htop + 5, togglepush);
        addtab(infoids[page], prefix + "repaymentguide", "GUIDE", 2, htop + 5, togglepush);
        // OK 30 above the bottom: 550 on the 580-high general page, 370 on the 400-high repayments
        // page.
        addcentredpush(infoids[page], prefix + "ok", "OK", bottom(infoids[page], 30));
        setescapebutton(infoids[page], prefix + "ok");
    }

    // The guide's OK sits at 550 and the purged history's at 435.
    addcentredpush(mywindowid::repaymentguide, "repaymentguideok", "OK", bottom(mywindowid::repaymentguide, 30));
    addcentredpush(mywindowid::purgedtransactions, "purgedtransactionsok", "OK",
                   bottom(mywindowid::purgedtransactions, 30));
    setescapebutton(mywindowid::repaymentguide, "repaymentguideok");
    setescapebutton(mywindowid::purgedtransactions, "purgedtransactionsok");
}
