/*
 * Runs the bill windows: the new-bill editor, the transaction editor and quick payment, the delete
 * and purge questions, the sort menu and the detailed-info pages. registerbillwindows wires them
 * to skin elements, fields, menus and prompts. Form contents travel through newbillform and
 * transactionform, read from and written to the skin by table-driven helpers, while engine
 * functions validate, build and replay. A change is first made on a copy of the bill, so a refused
 * one leaves the table and undo history alone. Only then is an undo point saved, the copy moved
 * in, events logged, the table sorted and the lists refreshed.
 */
#include "bills/billwindows.h"

#include "bills/billdatepicks.h"

#include "bills/billdetails.h"
#include "bills/billengine.h"
#include "bills/billforms.h"
#include "bills/billlistpresses.h"
#include "bills/billshost.h"
#include "bills/billsort.h"
#include "bills/moneymath.h"
#include "skin/elementactions.h"
#include "skin/errorlog.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/textareas.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include <string>
#include <utility>
#include <vector>

// Day and month pairs, in the order the form reads them: newbilldates holds received, due, payment
// and interest-free at 2*n and 2*n+1; transactiondates holds the entry date at 0-1 and the new
// payment date at 2-3.
std::uint16_t newbilldates[8] = {};
std::uint16_t transactiondates[4] = {};
// Each hook keeps its do-nothing default until the shell fills it in.
billshostset billshost;

namespace
{

constexpr const char *attentiontitle = "Attention!";
constexpr const char *whoopstitle = "Whoops!";

// The bill the transaction editor was opened for, and the bill and entry a
// delete question is about: found again by what they are when the answer
// comes, since a timer may have replayed or moved them under the question.
billidentity editorbill;
// The slot a bill had when remembered, given to findbill as a hint; -1 when none.
std::int16_t editorbillhint = -1;
// The open transaction editor came from a notice's Paid: what it records is kept at once.
bool editorkeptatonce = false;
billidentity questionbill;
std::int16_t questionbillhint = -1;
transaction questionentry;
int questionentryhint = -1;
billidentity purgebill;
std::int16_t purgebillhint = -1;

// A missing element reads as 0, the same as one that is off.
std::uint8_t elementstate(const char *name)
{
    const std::int16_t element = findskinelement(name);
    return element >= 0 && skinelements[element].state != 0 ? 1 : 0;
}

void setelementstate(const char *name, std::uint8_t state)
{
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].state = state;
}

void settextitem(const char *name, const std::string &text)
{
    const std::int16_t item = findtextitem(name);
    if (item >= 0)
        textitems[item].text = text;
}

void clearselection(const char *list)
{
    const std::int16_t box = findlistbox(list);
    if (box >= 0)
        listboxes[box].selected = noid;
}

// The text being typed is committed before a form is read, so the read sees it, and the edit box
// leaves the editor's field.
void endediting()
{
    commitedittextfield(0);
    parkeditbox(form::mainwindow);
}

void placeeditboxon(const char *name)
{
    const std::int16_t field = findtextfield(name);
    if (field >= 0)
        placeeditboxoverfield(std::uint16_t(field), 6, 0);
}

newbillform readnewbillform()
{
    newbillform form;
    // Each part pairs a field with a member pointer of the form, so adding a field means adding a
    // table entry, not code here.
    for (const formtextpart &part : newbilltextparts)
        form.*part.newbill = textfieldtext(part.field);
    for (const formflagpart &part : newbillflagparts)
        form.*part.newbill = elementstate(part.element);
    pickeddate *dates[4] = {&form.received, &form.due, &form.payment, &form.interestfree};
    for (int date = 0; date < 4; ++date)
        *dates[date] = {std::int16_t(newbilldates[2 * date]), std::int16_t(newbilldates[2 * date + 1])};
    return form;
}

void writenewbillform(const newbillform &form)
{
    for (const formtextpart &part : newbilltextparts)
        settextfieldtext(part.field, form.*part.newbill);
    for (const formflagpart &part : newbillflagparts)
        setelementstate(part.element, form.*part.newbill);
}

transactionform readtransactionform()
{
    transactionform form;
    for (const formtextpart &part : transactiontextparts)
        form.*part.entry = textfieldtext(part.field);
    for (const formflagpart &part : transactionflagparts)
        form.*part.entry = elementstate(part.element);
    form.date = {std::int16_t(transactiondates[0]), std::int16_t(transactiondates[1])};
    form.newpayment = {std::int16_t(transactiondates[2]), std::int16_t(transactiondates[3])};
    return form;
}

void writetransactionform(const transactionform &form)
{
    for (const formtextpart &part : transactiontextparts)
        settextfieldtext(part.field, form.*part.entry);
    for (const formflagpart &part : transactionflagparts)
        setelementstate(part.element, form.*part.entry);
}

// Every picked date of an editor is today, its labels "Today".
void picktoday(std::uint16_t *dates, int count, std::initializer_list<const char *> labels)
{
    const billdate today = billshost.today();
    // count is a number of pairs: 2 fills all four words of transactiondates.
    for (int date = 0; date < count; ++date) {
        dates[2 * date] = std::uint16_t(today.day);
        dates[2 * date + 1] = std::uint16_t(today.month);
    }
    for (const char *label : labels)
        settextitem(label, "Today");
}

void follow(const std::int16_t (&newindex)[billcount])
{
    billshost.followbills(newindex, billcount);
}

// An entry moves its bill's balance and so its place in the list: the bill
// chosen in the lists stays chosen where it went.
void sortbillsfollowingselection()
{
    // A selection counts only if it is in range and in use. Its identity is taken before sorting
    // and found again afterwards, with the old slot as the hint.
    const bool selected = selectedrecord < billcount && billtable[selectedrecord].inuse;
    const billidentity chosen = selected ? identifybill(billtable[selectedrecord]) : billidentity{};
    sortbills();
    if (selected) {
        const std::int16_t found = findbill(chosen, std::int16_t(selectedrecord));
        if (found >= 0)
            selectedrecord = std::uint16_t(found);
    }
}

// What the user is told of the bills that a new day's replay would take past
// what money holds: the bill (or how many) in the title, the text short
// enough for the box whatever the name.
void tellnewdayoverflow(const std::vector<std::string> &names)
{
    if (names.size() == 1)
        showgeneralmessage("\"" + names.front() + "\" stays as it was",
                           "A new day would take its balance beyond what can be kept", 1);
    else
        showgeneralmessage(std::to_string(names.size()) + " bills stay as they were",
                           "A new day would take their balances beyond what can be kept", 1);
}

// What the list's fill asks for once an engine has run for the bill in the slot.
void applylimit(const billengineresult &result, std::int16_t slot)
{
    // An askpurge answer is remembered by identity, since the question waits for the user.
    // archivenow archives straight away and logs only when the host reports that something was
    // written.
    if (result.limit == transactionlimit::askpurge) {
        purgebill = identifybill(billtable[slot]);
        purgebillhint = slot;
        showpromptmessage(transactionlimittitle(billtable[slot]), transactionlimitquestion, prompt::purgetransactions);
    } else if (result.limit == transactionlimit::archivenow && billshost.archiveoldtransactions(slot)) {
        billshost.logarchived(slot);
    }
}

// What a replay found for the first time goes into the reminder log, before
// the table is sorted: the entries then follow their bill. A regular bill's
// notices of the payment dates it has passed are settled.
void logbillevents(std::int16_t slot, const std::vector<billevent> &events)
{
    // Notices are settled before the new events are logged.
    if (billtable[slot].billtype == regularpaymentsbill)
        billshost.settlenotices(slot);
    for (const billevent &event : events) {
        if (event.kind == billeventkind::missedpayment)
            billshost.logmissedpayment(slot, event.date, billeventlogtext(billtable[slot], event));
        else if (event.kind == billeventkind::interestfreeended)
            billshost.loginterestfreeend(slot);
    }
}

void refreshbilllists()
{
    billshost.refreshlist("bills");
    billshost.refreshlist("billtransactions");
}

// The new-bill editor.

void newbillrelease()
{
    // Opens only when no other window of the bills is open.
    if (openmywindow != noid)
        return;
    picktoday(newbilldates, 4,
              {"newbillreceiveddate", "newbillduedate", "newbillpaymentdate", "newbillinterestfreedate"});
    openmywindow = mywindowid::newbill;
    showmywindow(mywindowid::newbill);
    placeeditboxon("newbillname");
}

void newbilloption(std::int16_t element)
{
    if (openmywindow != mywindowid::newbill || element < 0)
        return;
    newbillform form = readnewbillform();
    // The press may change the form even when refused, so the form is written back before any
    // message.
    const std::string refusal = newbilloptionpress(form, skinelements[element].name);
    writenewbillform(form);
    if (!refusal.empty())
        showgeneralmessage(whoopstitle, refusal, 1);
}

// The fixed repayment of a simple-interest bill follows its amount and
// period as soon as either is stored.
void newbillfixedamountfollows(std::uint16_t)
{
    if (openmywindow != mywindowid::newbill)
        return;
    newbillform form = readnewbillform();
    // Only a regular simple-interest bill has a fixed repayment worked out from amount and period.
    if (!form.regular || !form.simple)
        return;
    calcnewbillfixedamount(form);
    settextfieldtext("newbillpaymentfixedamount", form.fixedamount);
}

void newbillfieldenter(std::uint16_t)
{
    commitedittextfield(1);
    billshost.refreshmainwindow();
}

void cancelnewbillrelease()
{
    if (openmywindow != mywindowid::newbill)
        return;
    endediting();
    hidemywindow(mywindowid::newbill);
    resetnewbillform();
}

void acceptnewbillrelease()
{
    if (openmywindow != mywindowid::newbill)
        return;
    endediting();
    const newbillform form = readnewbillform();
    const billdate today = billshost.today();
    const std::string message = validatenewbill(form, today);
    if (!message.empty()) {
        showgeneralmessage(attentiontitle, message, 1);
        return;
    }
    // A negative slot means all billcount bills are in use.
    const std::int16_t slot = firstfreebillslot();
    if (slot < 0) {
        // The message's OK comes back to the emptied form.
        resetnewbillform();
        showgeneralmessage(attentiontitle, billtablefulltext, 1);
        return;
    }
    // Made apart from the table: a bill refused takes no undo point, and the
    // message's OK comes back to the form as it was typed.
    bill made;
    billengineresult result;
    if (!addnewbill(form, made, today, result)) {
        showgeneralmessage(attentiontitle, moneyoverflowtext, 1);
        return;
    }
    hidemywindow(mywindowid::newbill);
    // The undo point is saved before the bill enters the table, so undoing removes it.
    billshost.saveundosnapshot("add new bill");
    movebill(billtable[slot], made);
    logbillevents(slot, result.events);
    sortbills();
    resetnewbillform();
    // The list ends on its last rows, where a new bill usually is.
    const std::int16_t list = findlistbox("bills");
    // For example, 12 rows with 8 visible give a remembered row of 5; a list shorter than its box
    // keeps its row.
    if (list >= 0 && listboxes[list].count >= listboxes[list].visiblerows)
        listboxes[list].rememberedrow = std::int16_t(listboxes[list].count + 1 - listboxes[list].visiblerows);
    billshost.refreshlist("bills");
}

// The transaction editor.

void transactionkind(std::int16_t element)
{
    if (openmywindow != mywindowid::transactioneditor || element < 0)
        return;
    // The editor's bill may have been deleted or moved under it; if it is not found, the press
    // does nothing.
    const std::int16_t slot = findbill(editorbill, editorbillhint);
    if (slot < 0)
        return;
    transactionform form = readtransactionform();
    const std::string refusal = transactionkindpress(form, skinelements[element].name, billtable[slot]);
    writetransactionform(form);
    if (!refusal.empty())
        showgeneralmessage(whoopstitle, refusal, 1);
}

void canceltransactionrelease()
{
    if (openmywindow != mywindowid::transactioneditor)
        return;
    endediting();
    // The toolkit's pressed list is cleared of selection so no row stays chosen after a cancel.
    if (!pressedlistname.empty())
        clearselection(pressedlistname.c_str());
    hidemywindow(mywindowid::transactioneditor);
    resettransactioneditor();
}

void accepttransactionrelease()
{
    if (openmywindow != mywindowid::transactioneditor)
        return;
    endediting();
    const std::int16_t slot = findbill(editorbill, editorbillhint);
    // With its bill gone, the editor just closes and nothing is stored.
    if (slot < 0) {
        hidemywindow(mywindowid::transactioneditor);
        return;
    }
    bill &record = billtable[slot];
    const transactionform form = readtransactionform();
    const billdate today = billshost.today();
    std::string message = validatetransaction(form, record, today);
    transaction entry;
    std::uint8_t minpaymentaspercent = 0;
    // Checks run in order and the first message found wins: validation, then type, then a free
    // slot, then balance.
    if (message.empty() && !buildtransaction(form, record, entry, minpaymentaspercent))
        message = "Please select a transaction type";
    if (message.empty() && firstfreetransactionslot(record) < 0)
        message = transactionlistfulltext;
    // A payment needs something owing: a balance of 0, in credit, or unset (negative) is refused.
    if (message.empty() && entry.transactiontype == paymenttransaction && record.currentbalance <= 0)
        message = nopaymenttext;
    // Stored first in a copy of the bill: an entry that takes its balance past
    // what money holds is refused before anything changes, without an undo
    // point, and the message's OK comes back to the editor.
    bill stored = record;
    billengineresult result;
    if (message.empty() && storebilltransaction(stored, entry, today, result) != storeoutcome::stored)
        message = moneyoverflowtext;
    if (!message.empty()) {
        showgeneralmessage(attentiontitle, message, 1);
        return;
    }
    hidemywindow(mywindowid::transactioneditor);
    billshost.saveundosnapshot("bill transaction");
    movebill(record, stored);
    // The percent-or-amount choice comes from the form, not from the engine's copy.
    record.minpaymentaspercent = minpaymentaspercent;
    logbillevents(slot, result.events);
    // The identity is taken after the move and before sorting, so applylimit reaches the same bill
    // in its new slot.
    const billidentity kept = identifybill(record);
    sortbillsfollowingselection();
    refreshbilllists();
    applylimit(result, findbill(kept, slot));
    // exchange also clears the flag, so a later editor opened in another way does not save at
    // once.
    if (std::exchange(editorkeptatonce, false))
        billshost.keeppayment();
}

// The delete questions.

void deletetransactionyes()
{
    // Whatever window is open is closed before the answer is acted on.
    hidemywindow(openmywindow);
    const std::int16_t slot = findbill(questionbill, questionbillhint);
    // The entry is found again by its saved copy, with its old slot as the hint. If the bill or
    // entry is gone, the lists are only refreshed.
    const int entry = slot >= 0 ? findtransaction(billtable[slot], questionentry, questionentryhint) : -1;
    pressedlistname.clear();
    clearselection("billtransactions");
    if (entry < 0) {
        refreshbilllists();
        return;
    }
    // Deleted first from a copy of the bill: a delete that the replay refuses
    // changes nothing and takes no undo point.
    bill &record = billtable[slot];
    bill remaining = record;
    billengineresult result;
    if (!deletebilltransaction(remaining, entry, billshost.today(), result)) {
        showgeneralmessage(attentiontitle, moneyoverflowtext, 1);
        return;
    }
    billshost.saveundosnapshot("delete bill payment");
    movebill(record, remaining);
    logbillevents(slot, result.events);
    const billidentity kept = identifybill(record);
    sortbills();
    // If the bill cannot be found after sorting, the selection falls back to slot 0.
    selectedrecord = std::uint16_t(std::max<std::int16_t>(findbill(kept, slot), 0));
    refreshbilllists();
}

void deletetransactionno()
{
    pressedlistname.clear();
    clearselection("billtransactions");
}

void deletebillyes()
{
    hidemywindow(openmywindow);
    pressedlistname.clear();
    clearselection("bills");
    const std::int16_t slot = findbill(questionbill, questionbillhint);
    if (slot >= 0) {
        billshost.saveundosnapshot("delete bill");
        std::int16_t moved[billcount];
        // moved gets each bill's new slot, and follow passes it to the host so what names bills by
        // slot follows them.
        removeandsortbill(slot, billshost.billsort(), moved);
        follow(moved);
    }
    billshost.showbillsview();
    refreshbilllists();
}

void deletebillno()
{
    pressedlistname.clear();
    clearselection("bills");
}

void purgeyes()
{
    hidemywindow(openmywindow);
    // A purge bill no longer found gives -1, which archivebilltransactionsnow ignores except for
    // refreshing the lists.
    archivebilltransactionsnow(findbill(purgebill, purgebillhint));
}

void deletebillrelease()
{
    // The icon release works only with no window open; the options-menu command below asks
    // whatever is open.
    if (openmywindow == noid && selectedrecord < billcount)
        askdeletebill(selectedrecord);
}

void deletebillcommand()
{
    if (selectedrecord < billcount)
        askdeletebill(selectedrecord);
}

void deletetransactioncommand()
{
    if (selectedrecord < billcount && pressedtransactionrow < transactioncount)
        askdeletetransaction(selectedrecord, pressedtransactionrow);
}

// The sort menu.

void sortbillspress(std::int16_t)
{
    opensortmenu(mywindowid::billsort, "sortbills");
}

// The mode is a template argument, so each menu item gets a plain function with no captured state.
// The choice is stored through the host before sorting, since sortbills reads it back.
template <int mode> void choosebillsort()
{
    billshost.setbillsort(mode);
    sortbills();
    billshost.refreshlist("bills");
}

// The details.

void showbilldetailedinfo(std::uint16_t bill)
{
    const billdetailtexts page = billdetails(billtable[bill], billshost.today());
    setareacaptiontext("billinfointerest", 6, page.interestcaption);
    for (const auto &[item, text] : page.items)
        settextitem(item, text);
}

void openbillinfo()
{
    // Only a selected bill in use has details to show.
    if (selectedrecord >= billcount || !billtable[selectedrecord].inuse)
        return;
    showbilldetailedinfo(selectedrecord);
    // The general page opens with its own tab lit and the repayments tab plain.
    setelementstate("billinfogeneralgeneral", 1);
    setelementstate("billinfogeneralrepayments", 0);
    openmywindow = mywindowid::billinfogeneral;
    showmywindow(mywindowid::billinfogeneral);
}

void billinforelease()
{
    if (openmywindow == noid)
        openbillinfo();
}

void billinfocommand()
{
    clearselection("bills");
    openbillinfo();
}

void billinfopage(mywindowid::id page)
{
    hidemywindow(openmywindow);
    const bool general = page == mywindowid::billinfogeneral;
    // Each page has its own pair of tab elements, so the page's own tab is lit and its other tab
    // made plain.
    setelementstate(general ? "billinfogeneralgeneral" : "billinforepaymentsrepayments", 1);
    setelementstate(general ? "billinfogeneralrepayments" : "billinforepaymentsgeneral", 0);
    openmywindow = page;
    showmywindow(page);
}

void billinfook()
{
    hidemywindow(openmywindow);
}

} // namespace

void resetnewbillform()
{
    const billdate today = billshost.today();
    // The form's defaults depend on today's date.
    writenewbillform(defaultnewbillform(today));
}

void resettransactioneditor()
{
    const billdate today = billshost.today();
    writetransactionform(defaulttransactionform(today));
    // Both transaction dates start as today, and both labels read "Today".
    picktoday(transactiondates, 2, {"transactiondate", "transactionpaymentchangedate"});
}

// amounttext turns the current balance into the text of the payment amount. keptatonce marks an
// editor opened from a notice's Paid, whose payment is kept as soon as it is stored.
void openquickpayment(std::uint16_t index, std::string (*amounttext)(money), bool keptatonce)
{
    if (index >= billcount)
        return;
    const bill &record = billtable[index];
    // A pay-as-you-go bill that owes nothing has nothing to pay: paid, or in
    // credit, it does not open.
    if (!record.inuse || record.name.empty() || !iscurrentbill(record))
        return;
    // The bill is remembered by identity with its slot as the hint, so accept and kind presses
    // find it even after it moves.
    editorbill = identifybill(record);
    editorbillhint = std::int16_t(index);
    editorkeptatonce = keptatonce;
    openmywindow = mywindowid::transactioneditor;
    setlastareatextrun("transaction1", record.name);
    resettransactioneditor();
    settextfieldtext("transactioninterestrate", moneyshorttext(record.interestrate));
    // A regular bill's minimum payment is filled as a percent or as a fixed amount, following its
    // flag; its repayment period is filled only when set.
    if (record.billtype == regularpaymentsbill) {
        if (record.minpaymentaspercent)
            settextfieldtext("transactionminpaymentpercent", moneyshorttext(record.minpaymentpercent));
        else
            settextfieldtext("transactionminpaymentamount", moneyshorttext(record.fixedpayment));
        if (record.repaymentperiod != moneyunset)
            settextfieldtext("transactionrepaymentperiodyears", moneyshorttext(record.repaymentperiod));
    }
    showmywindow(mywindowid::transactioneditor);
    // The amount is set after the window is shown and then takes the edit box, ready to change.
    settextfieldtext("transactionpaymentamount", amounttext(record.currentbalance));
    placeeditboxon("transactionpaymentamount");
}

void askdeletetransaction(std::uint16_t bill, std::uint16_t slot)
{
    // Empty details mark a free slot, so only a used entry is asked about.
    if (bill >= billcount || slot >= transactioncount || billtable[bill].transactions[slot].details.empty())
        return;
    questionbill = identifybill(billtable[bill]);
    questionbillhint = std::int16_t(bill);
    // A copy of the entry is kept so the answer can find it by content if slots shift.
    questionentry = billtable[bill].transactions[slot];
    questionentryhint = slot;
    showpromptmessage("Delete", "Delete this transaction?", prompt::deletetransaction);
}

void askdeletebill(std::uint16_t bill)
{
    if (bill >= billcount || !billtable[bill].inuse)
        return;
    questionbill = identifybill(billtable[bill]);
    questionbillhint = std::int16_t(bill);
    showpromptmessage("Delete", "Delete this bill?", prompt::deletebill);
}

void archivebilltransactionsnow(std::int16_t bill)
{
    // Only a bill in use whose old transactions the host actually archived is logged; the lists
    // are refreshed either way.
    if (bill >= 0 && bill < billcount && billtable[bill].inuse && billshost.archiveoldtransactions(bill))
        billshost.logarchived(bill);
    refreshbilllists();
}

void sortbills()
{
    std::int16_t newindex[billcount];
    sortbillrecords(billshost.billsort(), newindex);
    // Sorting moves bills, so the host's records by slot follow them with the new indexes.
    follow(newindex);
}

int runnewdaybillreplays()
{
    // A table never built holds no bills to replay.
    if (!billtable.built())
        return 0;
    const std::vector<newdaybillreplay> replays = replaybillsfornewday(billshost.today());
    bool asked = false;
    std::vector<std::string> refused;
    for (const newdaybillreplay &done : replays) {
        bill &record = billtable[done.bill];
        if (done.replay.overflow) {
            // The bill stays as its last replay that fitted left it. The
            // next days' replays stop at the same sum: the user hears of it
            // once, not every day.
            if (!record.overflowtold) {
                record.overflowtold = 1;
                writeerrorlog("Bill \"" + record.name + "\" not brought up to today: its balance would go " +
                              "beyond what can be kept");
                refused.push_back(record.name.str());
            }
            continue;
        }
        // A replay that fits arms overflowtold again, so a later overflow is reported.
        record.overflowtold = 0;
        logbillevents(done.bill, done.replay.events);
        // One question at a time: a second full list asks at its next change.
        if (done.limit == transactionlimit::askpurge && asked)
            continue;
        billengineresult result;
        result.limit = done.limit;
        applylimit(result, done.bill);
        asked = asked || done.limit == transactionlimit::askpurge;
    }
    // After any question of a list nearly full: the message's OK comes back to it.
    if (!refused.empty())
        tellnewdayoverflow(refused);
    // With no bill replayed, nothing is sorted or refreshed.
    if (replays.empty())
        return 0;
    sortbillsfollowingselection();
    refreshbilllists();
    // The count is how many bills the new day replayed, overflowing ones included.
    return int(replays.size());
}

void resetbillwindowsstate()
{
    for (std::uint16_t &word : newbilldates)
        word = 0;
    for (std::uint16_t &word : transactiondates)
        word = 0;
    // Cleared identities and -1 hints leave no editor or question pointing at a bill.
    editorbill = questionbill = purgebill = billidentity{};
    editorbillhint = questionbillhint = purgebillhint = -1;
    editorkeptatonce = false;
    questionentry = transaction{};
    questionentryhint = -1;
}

void registerbillwindows()
{
    registerbilldatepicks();
    addreleaseaction({"newbill", releaserule::unclosed, newbillrelease});
    addreleaseaction({"cancelnewbill", releaserule::always, cancelnewbillrelease});
    addreleaseaction({"acceptnewbill", releaserule::always, acceptnewbillrelease});
    addreleaseaction({"canceltransaction", releaserule::always, canceltransactionrelease});
    addreleaseaction({"accepttransaction", releaserule::always, accepttransactionrelease});
    addreleaseaction({"deletebill", releaserule::unclosed, deletebillrelease});
    addreleaseaction({"billinfo", releaserule::unclosed, billinforelease});
    addreleaseaction(
        {"billinfogeneralrepayments", releaserule::always, [] { billinfopage(mywindowid::billinforepayments); }});
    addreleaseaction(
        {"billinforepaymentsgeneral", releaserule::always, [] { billinfopage(mywindowid::billinfogeneral); }});
    addreleaseaction({"billinfogeneralok", releaserule::always, billinfook});
    addreleaseaction({"billinforepaymentsok", releaserule::always, billinfook});
    // Storing either the amount or the period updates the fixed repayment.
    for (const char *field : {"newbillamount", "newbillrepaymentperiod"})
        settextfieldactions({.fieldname = field,
                             .commit = newbillfixedamountfollows,
                             .commitaftercorrection = 1,
                             .enter = newbillfieldenter});
    for (const formflagpart &part : newbillflagparts)
        addpressaction({part.element, nullptr, pressrule::always, newbilloption});
    for (const formflagpart &part : transactionflagparts)
        addpressaction({part.element, nullptr, pressrule::always, transactionkind});
    addpressaction({"sortbills", nullptr, pressrule::nomywindow, sortbillspress});
    // Each item's caption comes from billsortcaptions at mode minus 1, so choosebillsort<n> sets
    // mode n.
    addmenucommand({mywindowid::billsort, anymenucontext, billsortcaptions[0], choosebillsort<1>});
    addmenucommand({mywindowid::billsort, anymenucontext, billsortcaptions[1], choosebillsort<2>});
    addmenucommand({mywindowid::billsort, anymenucontext, billsortcaptions[2], choosebillsort<3>});
    addmenucommand({mywindowid::billsort, anymenucontext, billsortcaptions[3], choosebillsort<4>});
    addmenucommand({mywindowid::billsort, anymenucontext, billsortcaptions[4], choosebillsort<5>});
    addmenucommand({mywindowid::billsort, anymenucontext, billsortcaptions[5], choosebillsort<6>});
    addmenucommand({mywindowid::billsort, anymenucontext, billsortcaptions[6], choosebillsort<7>});
    addmenucommand({mywindowid::billsort, anymenucontext, billsortcaptions[7], choosebillsort<8>});
    addmenucommand({mywindowid::optionsmenu, menucontext::bill, "Delete", deletebillcommand});
    addmenucommand({mywindowid::optionsmenu, menucontext::bill, "Detailed Info", billinfocommand});
    addmenucommand({mywindowid::optionsmenu, menucontext::transaction, "Delete", deletetransactioncommand});
    setpromptanswers({prompt::deletetransaction, deletetransactionyes, deletetransactionno});
    setpromptanswers({prompt::deletebill, deletebillyes, deletebillno});
    // The purge question has no action for No: the transactions stay as they are.
    setpromptanswers({prompt::purgetransactions, purgeyes, nullptr});
}
