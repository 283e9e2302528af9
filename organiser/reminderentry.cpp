#include "organiser/reminderentry.h"
#include "skin/listpresses.h"

#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderslots.h"
#include "organiser/selection.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/editbox.h"
#include "skin/dates.h"
#include "skin/drawmywindows.h"
#include "skin/drawtextitems.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/listboxes.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/textcode.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <optional>
#include <string>
#include <string_view>

namespace
{

void endediting()
{
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
}

void deselectlist(std::string_view name)
{
    const std::int16_t list = findlistbox(name);
    if (list >= 0)
        listboxes[list].selected = noid;
}

std::string edittext()
{
    const std::int16_t item = findtextitem("reminderediterror");
    return item >= 0 ? textitems[item].text : std::string();
}

// The day an add line names with its day field and month button; nodayrecord
// when the month has no such day.
std::int16_t addlineday(std::string_view dayfield, std::string_view monthbutton)
{
    const std::int32_t dayofmonth = safestrtoint(textfieldtext(dayfield));
    const std::int16_t element = findskinelement(monthbutton);
    const std::int16_t month = element >= 0 ? monthabbrevindex(skinelements[element].caption) : std::int16_t(-1);
    if (month < 0 || dayofmonth < 1 || dayofmonth > monthlengths[month])
        return nodayrecord;
    return finddayrecord(dayofmonth, month);
}

// After a move of the daily editor's reminder: closed when it was stored,
// else the editor shows the refusal and the edit goes on in its text.
void finishdailyedit()
{
    if (edittext().empty()) {
        endediting();
        deselectlist("dailyreminders");
        hidemywindow(mywindowid::dailyeditor);
        return;
    }
    drawmywindow(mywindowid::dailyeditor);
    const std::int16_t field = findtextfield("dailyremindertext");
    if (field >= 0 && editedtextfield == noid)
        placeeditboxoverfield(std::uint16_t(field), 7, 0);
}

void commitdailyedit(int minutes)
{
    movedailyreminder(minutes);
    finishdailyedit();
}

void refusegeneralduplicate()
{
    showgeneralmessage(attentiontitle, generalexiststext, 1);
    deselectlist("generalreminders");
    organiserhost.refreshlist("generalreminders");
}

// The general editor's text into its slot, unless another slot of the day has it.
void commitgeneraledit(bool closefirst)
{
    if (organiserhost.currentview() == view::todos) {
        committodoeditor();
        return;
    }
    if (organiserhost.currentview() != view::general)
        return;
    const std::string text = textfieldtext("generalremindertext");
    const reminderchange room = generalreminderroom(selectedday, std::int16_t(selectedrecord), text);
    if (room == reminderchange::clash) {
        // Closed before the message, so that the message's OK does not return to it.
        if (closefirst)
            hidemywindow(openmywindow);
        refusegeneralduplicate();
        return;
    }
    if (room != reminderchange::stored)
        return;
    saveundosnapshot("add/update general reminder");
    storegeneralreminder();
}

// The general add line's text goes to the day it names, into the day's first
// free slot. A full day takes nothing: the Add button says so, Enter does not.
// The day typed is the day shown, refused or not, so that a refusal is seen
// beside what refused it.
void addgeneralfromline(bool tellfull)
{
    settextfieldtext("generalremindertext", textfieldtext("generalremindertext2"));
    const std::int16_t target = addlineday("generalreminderdate", "generalremindermonth");
    if (target == nodayrecord)
        return;
    selectedday = target;
    switch (generalreminderroom(target, -1, textfieldtext("generalremindertext"))) {
    case reminderchange::clash:
        previousmywindow = noid;
        refusegeneralduplicate();
        break;
    case reminderchange::full:
        if (tellfull)
            showgeneralmessage(attentiontitle, maxlimittext, 1);
        organiserhost.refreshlist("generalreminders");
        break;
    case reminderchange::stored:
        saveundosnapshot("add general reminder");
        selectedrecord = std::uint16_t(firstfreegeneralslot(target));
        storegeneralreminder();
        break;
    default:
        break;
    }
    organiserhost.setweekdays();
}

void adddailyfromline()
{
    settextfieldtext("dailyremindertext", textfieldtext("dailyremindertext2"));
    const std::int16_t target = addlineday("dailyreminderdate", "dailyremindermonth");
    if (target == nodayrecord)
        return;
    selectedday = target;
    adddailyreminderslot();
    organiserhost.setweekdays();
}

template <int k> void partialselector()
{
    partialselectorrelease(k);
}

constexpr releaseaction partialselectoractions[] = {
    {"partialselector0", releaserule::unclosed, partialselector<0>},
    {"partialselector1", releaserule::unclosed, partialselector<1>},
    {"partialselector2", releaserule::unclosed, partialselector<2>},
    {"partialselector3", releaserule::unclosed, partialselector<3>},
    {"partialselector4", releaserule::unclosed, partialselector<4>},
    {"partialselector5", releaserule::unclosed, partialselector<5>},
    {"partialselector6", releaserule::unclosed, partialselector<6>},
    {"partialselector7", releaserule::unclosed, partialselector<7>},
    {"partialselector8", releaserule::unclosed, partialselector<8>},
    {"partialselector9", releaserule::unclosed, partialselector<9>},
    {"partialselector10", releaserule::unclosed, partialselector<10>},
    {"partialselector11", releaserule::unclosed, partialselector<11>},
};

} // namespace

void dailyremindertextenter(std::uint16_t)
{
    commitedittextfield(0);
    commitdailyedit(safestrtoint(textfieldtext("partialmins")));
    organiserhost.refreshmainwindow();
}

void generalremindertextenter(std::uint16_t)
{
    commitedittextfield(0);
    commitgeneraledit(false);
    organiserhost.refreshmainwindow();
}

void generalremindertext2enter(std::uint16_t)
{
    commitedittextfield(0);
    addgeneralfromline(false);
    organiserhost.refreshmainwindow();
}

void dailyremindertext2enter(std::uint16_t)
{
    commitedittextfield(0);
    adddailyfromline();
    organiserhost.refreshmainwindow();
}

namespace
{

// The hour fields of a reminder's time, each with its AM/PM button.
struct hourfield {
    std::string_view name;
    std::string_view ampm;
};
constexpr hourfield hourfields[] = {{"dailyreminderhour", "dailyreminderampm"}};

// An hour typed on a 24-hour clock is put as the field's hour and its half of
// the day, before the field's bounds are applied.
void readtypedhour(std::uint16_t field)
{
    const form::id form = textfields[field].formid;
    std::int32_t typed = 0;
    if (!wholetextinteger(editboxtext(form), typed))
        return;
    const std::optional<twelvehour> hour = twelvehourofclockhour(typed);
    if (!hour)
        return;
    seteditboxtext(form, std::to_string(hour->hour));
    for (const hourfield &entry : hourfields)
        if (entry.name == textfields[field].name)
            if (const std::int16_t button = findskinelement(entry.ampm); button >= 0)
                skinelements[button].caption = hour->pm ? "PM" : "AM";
}

} // namespace

void reminderfieldescape(std::uint16_t)
{
    commitedittextfield(0);
    endediting();
    organiserhost.refreshmainwindow();
}

void adddailyreminderrelease()
{
    if (openmywindow != noid)
        return;
    adddailyfromline();
}

void addgeneralreminderrelease()
{
    if (openmywindow != noid)
        return;
    addgeneralfromline(true);
}

void partialselectorrelease(int k)
{
    if (openmywindow != mywindowid::dailyeditor || k < 0 || k > 11)
        return;
    endediting();
    const int minutes = 5 * k;
    settextfieldtext("partialmins", minutes < 10 ? "0" + std::to_string(minutes) : std::to_string(minutes));
    commitdailyedit(minutes);
}

void acceptdailyeditrelease()
{
    if (openmywindow != mywindowid::dailyeditor)
        return;
    endediting();
    commitdailyedit(safestrtoint(textfieldtext("partialmins")));
}

void deletereminderentryrelease()
{
    if (openmywindow != mywindowid::dailyeditor)
        return;
    endediting();
    deleteselecteddailyreminder();
    hidemywindow(mywindowid::dailyeditor);
}

void canceleditorrelease()
{
    // The typing is left unstored; the row that opened the editor is no
    // longer chosen.
    endediting();
    if (const std::int16_t list = pressedlistname.empty() ? std::int16_t(-1) : findlistbox(pressedlistname); list >= 0)
        listboxes[list].selected = noid;
    pressedlistname.clear();
    hidemywindow(openmywindow);
}

void acceptgeneraleditrelease()
{
    if (openmywindow != mywindowid::generaleditor)
        return;
    // Still in the box only while the press left it there; a press elsewhere
    // has stored it in the field already.
    const std::int16_t field = findtextfield("generalremindertext");
    if (field >= 0 && editedtextfield == std::uint16_t(field)) {
        textfields[field].text = editboxtext(form::mainwindow);
        endediting();
    }
    commitgeneraledit(true);
}

void registerreminderreleaseactions()
{
    addreleaseaction({"adddailyreminder", releaserule::always, adddailyreminderrelease});
    addreleaseaction({"addgeneralreminder", releaserule::always, addgeneralreminderrelease});
    for (const releaseaction &entry : partialselectoractions)
        addreleaseaction(entry);
    addreleaseaction({"acceptdailyedit", releaserule::always, acceptdailyeditrelease});
    addreleaseaction({"deletereminderentry", releaserule::unclosed, deletereminderentryrelease});
    addreleaseaction({"acceptgeneraledit", releaserule::always, acceptgeneraleditrelease});
    for (const char *cancel : {"canceldailyedit", "cancelgeneraledit", "canceltodoedit"})
        addreleaseaction({cancel, releaserule::always, canceleditorrelease});
}

void registerreminderentry()
{
    settextfieldactions(
        {.fieldname = "dailyremindertext", .enter = dailyremindertextenter, .escape = reminderfieldescape});
    settextfieldactions({.fieldname = "partialmins", .enter = dailyremindertextenter, .escape = reminderfieldescape});
    settextfieldactions(
        {.fieldname = "generalremindertext", .enter = generalremindertextenter, .escape = reminderfieldescape});
    settextfieldactions(
        {.fieldname = "generalremindertext2", .enter = generalremindertext2enter, .escape = reminderfieldescape});
    settextfieldactions(
        {.fieldname = "dailyremindertext2", .enter = dailyremindertext2enter, .escape = reminderfieldescape});
    for (const hourfield &entry : hourfields)
        settextfieldactions({.fieldname = entry.name, .read = readtypedhour});
    setpromptanswers({.promptid = prompt::deletegeneralreminder,
                      .yes = deletegeneralreminderconfirmed,
                      .no = deletegeneralreminderdeclined});
    // The suffix after the day of the reminders' date follows the day typed.
    setviewsuffixfield(view::daily, "dailyreminderdate");
    setviewsuffixfield(view::general, "generalreminderdate");
}

bool choosereminderoptionmenuitem(std::uint16_t context, std::string_view caption)
{
    if (context != menucontext::daily && context != menucontext::general)
        return false;
    const view::id view = context == menucontext::daily ? view::daily : view::general;
    if (caption == "Set As High Priority" || caption == "Remove High Priority") {
        setselectedreminderpriority(view, caption == "Set As High Priority" ? 1 : 0);
    } else if (caption == "Delete") {
        if (context == menucontext::daily)
            deleteselecteddailyreminder();
        else
            deleteselectedgeneralreminder();
    } else {
        return false;
    }
    organiserhost.refreshmainwindow();
    return true;
}
