/*
 * Opens the general message box and the prompt box inside the main window. While the profile is
 * locked, or while a message with its OK still stands, it holds them instead in a queue of waiting
 * boxes and reopens them one at a time in the order raised. The queue, the prompt id and the
 * message text's kept look all live in messageboxeskept. keepwaiting is the only way a box enters
 * the queue, so its merging of repeats applies on every path. A table of Yes and No handlers by
 * prompt id sits beside that state, and two mywindows, the options menu and the drive selector,
 * are defined field by field at the end.
 */
#include "skin/messageboxes.h"

#include "platform/system.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/hooks.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include <string>
#include <utility>

// The references below name fields of messageboxeskept; resetmessageboxesstate assigns a fresh
// value to that same object, so they stay bound and read the reset values.
messageboxesstate messageboxeskept;
prompt::id &promptid = messageboxeskept.promptid;
std::uint32_t &generalmessagecolour = messageboxeskept.generalmessagecolour;
std::uint8_t &generalmessagestyle = messageboxeskept.generalmessagestyle;

void resetmessageboxesstate()
{
    messageboxeskept = messageboxesstate{};
}

namespace
{

// Left inset of the items in both mywindows defined below.
constexpr std::int16_t menuitemx = 10;

void emptyitems(mywindow &box)
{
    // Every item slot is cleared, not just the first itemcount, so no name from an earlier
    // definition survives past the new itemcount.
    for (std::string &item : box.items)
        item.clear();
}

void settextitem(std::string_view name, std::string_view text)
{
    // A text item the skin lacks leaves the call doing nothing.
    const std::int16_t item = findtextitem(name);
    if (item >= 0)
        textitems[item].text = text;
}

// Where the contents of a mywindow start below its top.
int contentstop()
{
    // Example: a top section 24 pixels high and a firstitemy setting of 8 give 32.
    return skinbitmaps.mywindowtopsection.height() + skinsettings[skinline::firstitemy].number;
}

} // namespace

namespace
{

// Wiring, not state: the program's reset leaves it.
promptanswerset promptanswertable[maxpromptanswers];
// Slots below promptanswercount are in use; an id already present is overwritten in place, so the
// count grows only for new ids.
int promptanswercount = 0;

} // namespace

bool setpromptanswers(const promptanswerset &answers)
{
    // The id is looked for first, so registering the same prompt twice replaces its handlers
    // rather than taking a second slot.
    for (int index = 0; index < promptanswercount; ++index)
        if (promptanswertable[index].promptid == answers.promptid) {
            promptanswertable[index] = answers;
            return true;
        }
    if (promptanswercount == maxpromptanswers)
        registrationtablefull("prompt answers");
    promptanswertable[promptanswercount++] = answers;
    return true;
}

const promptanswerset *findpromptanswers(prompt::id id)
{
    // The answer points into the static table; a later setpromptanswers for the same id changes
    // what it points at.
    for (int index = 0; index < promptanswercount; ++index)
        if (promptanswertable[index].promptid == id)
            return &promptanswertable[index];
    return nullptr;
}

namespace
{

bool profilelocked()
{
    // With no hook set the profile counts as unlocked, and boxes show at once.
    return skinhooks.profilelocked && skinhooks.profilelocked();
}

// Kept to open once the profile is unlocked. A message already waiting is
// not kept twice (an autosave that fails every few minutes while the user is
// away is told once); a question of the same id stands in for the one before.
void keepwaiting(const waitingbox &box)
{
    std::vector<waitingbox> &waiting = messageboxeskept.waitingboxes;
    // Only entries with the same question value are compared. Example: two messages with equal
    // title and text leave one entry, while the same text under another title is kept twice.
    for (waitingbox &kept : waiting) {
        if (kept.question != box.question)
            continue;
        if (box.question != prompt::none) {
            kept = box;
            return;
        }
        if (kept.title == box.title && kept.text == box.text)
            return;
    }
    // Once maxwaitingboxes entries wait, a new box is not kept at all.
    if (waiting.size() < maxwaitingboxes)
        waiting.push_back(box);
}

std::string textitemtext(std::string_view name)
{
    const std::int16_t item = findtextitem(name);
    // An unknown item reads as empty text.
    return item >= 0 ? textitems[item].text : std::string();
}

bool okshown()
{
    const std::int16_t ok = findskinelement("generalmessagewindowok");
    // True only when the box's OK exists and is shown, which is how a message with its OK is told
    // from one shown without it.
    return ok >= 0 && skinelements[ok].shown == 1;
}

} // namespace

void showgeneralmessage(std::string_view title, std::string_view message, std::uint8_t showok)
{
    // Only a message with its OK waits; with showok 0 it shows even while locked.
    if (showok && profilelocked()) {
        keepwaiting({prompt::none, std::string(title), std::string(message)});
        return;
    }
    // A message over a message keeps the box to come back to; remembering the
    // message itself would make its OK reopen it for ever.
    if (openmywindow != mywindowid::generalmessage)
        previousmywindow = openmywindow;
    openmywindow = mywindowid::generalmessage;
    settextitem("generalmessage", message);
    mywindows[mywindowid::generalmessage].title = title;
    showmywindow(mywindowid::generalmessage);
    // The OK's shown flag is set after showmywindow, which marks every non-scroll-arrow element of
    // the box shown; set before, a showok of 0 would be overwritten.
    const std::int16_t ok = findskinelement("generalmessagewindowok");
    if (ok >= 0)
        skinelements[ok].shown = showok;
}

void showgeneralmessageafter(std::string_view title, std::string_view message)
{
    // A message over a message would take the place of the one the user has
    // not read yet.
    if (openmywindow == mywindowid::generalmessage && okshown()) {
        keepwaiting({prompt::none, std::string(title), std::string(message)});
        return;
    }
    showgeneralmessage(title, message, 1);
}

void locatefolder(const std::string &folder)
{
    // The lambda shows the error with its OK and repaints only when the repaint hook is set.
    opendesktopfile(folder, [] {
        showgeneralmessage(locateerrortitle, nofolderprogramtext, 1);
        if (skinhooks.repaintmainwindow)
            skinhooks.repaintmainwindow();
    });
}

void keepgeneralmessagelook()
{
    const std::int16_t item = findtextitem("generalmessage");
    if (item < 0)
        return;
    // These kept values are what waitstandingboxes compares against to spot a highlighted message,
    // and what restoregeneralmessagelook writes back.
    generalmessagecolour = textitems[item].colour;
    generalmessagestyle = textitems[item].fontstyle;
}

void restoregeneralmessagelook()
{
    const std::int16_t item = findtextitem("generalmessage");
    if (item < 0)
        return;
    textitems[item].colour = generalmessagecolour;
    textitems[item].fontstyle = generalmessagestyle;
}

void showhighlightedmessage(std::string_view title, std::string_view message, std::uint32_t colour)
{
    if (profilelocked()) {
        // Locked, the colour travels with the waiting box, and openwaitingbox applies it by
        // calling this function again.
        keepwaiting({prompt::none, std::string(title), std::string(message), true, colour});
        return;
    }
    // The text's own look was taken by the skin load: a highlighted message
    // over another keeps the plain look to go back to.
    const std::int16_t item = findtextitem("generalmessage");
    if (item >= 0) {
        textitems[item].colour = colour;
        textitems[item].fontstyle = fontbold;
    }
    showgeneralmessage(title, message, 1);
}

void showpromptmessage(std::string_view title, std::string_view message, prompt::id id)
{
    if (profilelocked()) {
        keepwaiting({id, std::string(title), std::string(message)});
        return;
    }
    // Set before the box shows, so its Yes and No act on this question.
    promptid = id;
    openmywindow = mywindowid::prompt;
    mywindows[mywindowid::prompt].title = title;
    settextitem("promptmessage", message);
    showmywindow(mywindowid::prompt);
}

bool boxeswaiting()
{
    return !messageboxeskept.waitingboxes.empty();
}

bool openwaitingbox()
{
    std::vector<waitingbox> &waiting = messageboxeskept.waitingboxes;
    if (waiting.empty() || profilelocked())
        return false;
    // The front is copied before the erase: the show calls below take its title and text as views,
    // which a reference into the erased slot would leave dangling.
    const waitingbox box = waiting.front();
    waiting.erase(waiting.begin());
    // Each show call checks the lock again; as it was just found unlocked, none of them puts the
    // box back in the queue.
    if (box.question != prompt::none)
        showpromptmessage(box.title, box.text, box.question);
    else if (box.highlighted)
        showhighlightedmessage(box.title, box.text, box.colour);
    else
        showgeneralmessage(box.title, box.text, 1);
    return true;
}

void waitstandingboxes()
{
    // message holds only for a message with its OK; question also covers a message standing over
    // the prompt, whose previousmywindow then names the prompt.
    const bool message = openmywindow == mywindowid::generalmessage && okshown();
    const bool question = openmywindow == mywindowid::prompt || (message && previousmywindow == mywindowid::prompt);
    // A message over an editor or another box stays with it, to come back to.
    if (message && !question && previousmywindow != noid)
        return;
    // With neither box standing there is nothing to take down.
    if (!message && !question)
        return;
    // In the order they were raised: the question, then the message over it,
    // then what waited behind that message.
    std::vector<waitingbox> behind = std::move(messageboxeskept.waitingboxes);
    messageboxeskept.waitingboxes.clear();
    // Example: a prompt with a message over it and two messages waiting leaves the queue as
    // prompt, message, then those two, each passing keepwaiting's merging again.
    if (question)
        keepwaiting({promptid, mywindows[mywindowid::prompt].title, textitemtext("promptmessage")});
    if (message) {
        const std::int16_t item = findtextitem("generalmessage");
        // Any difference from the kept look marks the standing message highlighted, so it reopens
        // in its colour; the look is then restored for the plain messages behind it.
        const bool highlighted = item >= 0 && (textitems[item].colour != generalmessagecolour ||
                                               textitems[item].fontstyle != generalmessagestyle);
        keepwaiting({prompt::none, mywindows[mywindowid::generalmessage].title, textitemtext("generalmessage"),
                     highlighted, item >= 0 ? textitems[item].colour : 0});
        restoregeneralmessagelook();
    }
    for (const waitingbox &box : behind)
        keepwaiting(box);
    // Both boxes are hidden whichever one stood; hidemywindow also sets openmywindow to none.
    hidemywindow(mywindowid::prompt);
    hidemywindow(mywindowid::generalmessage);
    previousmywindow = noid;
}

void forgetwaitingboxes()
{
    messageboxeskept.waitingboxes.clear();
}

std::string_view okanswerofkey(mywindowid::id box, std::uint16_t key)
{
    // Only Enter and Escape, on a visible box that names an escape button, can qualify.
    if ((key != keyenter && key != keyescape) || box >= mywindowcount || !mywindows[box].visible ||
        mywindows[box].escapebutton.empty())
        return {};
    const std::string &ok = mywindows[box].escapebutton;
    bool okfound = false;
    if (!skinelements.built())
        return {};
    // Every shown, enabled, in-use element of the box must be that button; any other one ends the
    // search with no answer, so a box with a second button is not answered by the key.
    for (const skinelement &element : skinelements) {
        if (element.inuse != 1 || element.mywindowid != box || element.shown != 1 || element.disabled != 0)
            continue;
        if (element.name != ok)
            return {};
        okfound = true;
    }
    if (!okfound)
        return {};
    // A box one types into takes Enter for its field.
    if (textfields.built())
        for (const textfield &field : textfields)
            if (!field.name.empty() && field.mywindowid == box && field.shown)
                return {};
    return ok;
}

void setupoptionsmenu()
{
    mywindow &box = mywindows[mywindowid::optionsmenu];
    box.defined = 1;
    box.visible = 0;
    box.formid = form::mainwindow;
    box.x = skinsettings[skinline::timermenux].number;
    // Example: a heading at y 100 with a 20-pixel font puts the menu at 100 + 60 - 80 = 80.
    box.y = std::int16_t(skinsettings[skinline::headingy].number +
                         3 * skinsettings[skinline::headingfontheight].number - 80);
    box.width = 150;
    box.height = 55;
    box.itemx = menuitemx;
    box.firstitemy = std::int16_t(contentstop());
    box.title = "Options";
    emptyitems(box);
    box.items[0] = "Delete";
    box.itemcount = 1;
    box.selecteditem = noid;
}

void setupdriveselector(std::span<const std::string> drives)
{
    mywindow &box = mywindows[mywindowid::driveselector];
    box.defined = 1;
    box.visible = 0;
    box.formid = form::fileselector;
    box.x = 38;
    box.y = std::int16_t(contentstop() + skinbitmaps.myeditbox.height());
    box.width = std::int16_t(skinimagewidth(imageslot::downarrow) + 325);
    box.title = "Select A Drive";
    box.itemx = menuitemx;
    box.firstitemy = std::int16_t(contentstop());
    emptyitems(box);
    int count = 0;
    // Names are copied until the span ends, the box's item slots run out or an empty name is met.
    while (count < int(drives.size()) && count < mywindowitemcount && !drives[count].empty()) {
        box.items[count] = drives[count];
        ++count;
    }
    box.itemcount = std::int16_t(count);
    // Example: firstitemy 30, item height 18 and gap 2 with three drives give 30 + 60 + 10 = 100.
    box.height = std::int16_t(
        box.firstitemy +
        (skinsettings[skinline::menuitemheight].number + skinsettings[skinline::menuitemgap].number) * count + 10);
}
