#include "shell/promptanswers.h"

#include "organiser/reminderdispatch.h"
#include "organiser/todos.h"
#include "platform/forms.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/deferredactions.h"
#include "shell/menucommands.h"
#include "shell/views.h"
#include "shell/waysout.h"
#include "skin/deferredactionids.h"
#include "skin/messageboxes.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include <string>

namespace
{

// The leaving actions wait this long so that the dimmed window is seen.
constexpr std::uint16_t leavingdelayms = 500;

struct promptanswer {
    prompt::id promptid;
    void (*answer)();
};

void askaboutsaving()
{
    showpromptmessage("Save", "Save active profile before exiting?", prompt::saveprofile);
}

void leavewithoutsavingdata()
{
    stopforleaving();
    scheduledeferredaction(deferredaction::quitsavingpreferences, leavingdelayms);
}

void saveandleave()
{
    // Missing storage is told and logged; the program keeps running.
    if (!profilestorageready(savepath::exitsave))
        return;
    stopforleaving();
    savetemporaryprofileonexit();
    hidemywindow(openmywindow);
    setbusycursor(true);
    if (!istutorialprofile(activeprofilefile)) {
        const std::string name = activeprofilefile.size() >= 4
                                     ? activeprofilefile.substr(0, activeprofilefile.size() - 4)
                                     : activeprofilefile;
        showgeneralmessage("Please Wait", "Saving profile \"" + name + "\"...", 0);
    }
    scheduledeferredaction(deferredaction::quitsavingprofile, leavingdelayms);
}

// Yes to the snoozing reminders: they are answered and shown in the log
// view, and the program stays open. The view to go back to stays the one the
// user left.
void showsnoozingreminders()
{
    settlesnoozedreminders();
    hidemywindow(openmywindow);
    openreminderlogview();
}

// The shell's own questions; a feature's (the delete questions 1, 2, 3 and
// 6, the transaction purge 8, the removable-drive profile 10) come from the
// toolkit's table, where the feature put them.
constexpr promptanswer noanswers[] = {
    {prompt::snoozing, askaboutsaving},
    {prompt::saveprofile, leavewithoutsavingdata},
};
constexpr promptanswer yesanswers[] = {
    {prompt::snoozing, showsnoozingreminders},
    {prompt::saveprofile, saveandleave},
};

} // namespace

void generalmessagewindowokrelease()
{
    hidemywindow(openmywindow);
    restoregeneralmessagelook();
    if (previousmywindow == noid)
        return;
    openmywindow = previousmywindow;
    previousmywindow = noid;
    showmywindow(openmywindow);
    // The editor comes back ready for typing: the to-do editor with the text
    // it opened with, the general reminder editor (the same window) with what
    // was typed.
    if (openmywindow == mywindowid::generaleditor)
        if (const std::int16_t field = findtextfield("generalremindertext"); field >= 0) {
            if (currentview == view::todos)
                textfields[field].text = todoeditoldtext;
            placeeditboxoverfield(std::uint16_t(field), 6, 0);
        }
}

void promptwindownorelease()
{
    hidemywindow(openmywindow);
    // One answer per release: an answer that asks a new question changes the
    // prompt id, which must not select a second answer.
    const prompt::id question = promptid;
    for (const promptanswer &entry : noanswers)
        if (entry.promptid == question) {
            entry.answer();
            return;
        }
    if (const promptanswerset *feature = findpromptanswers(question); feature && feature->no)
        feature->no();
}

void promptwindowescape()
{
    hidemywindow(openmywindow);
    // The way out's questions are left unanswered: the program keeps running
    // and nothing is saved. A feature's No only declines its action.
    const prompt::id question = promptid;
    for (const promptanswer &entry : noanswers)
        if (entry.promptid == question)
            return;
    if (const promptanswerset *feature = findpromptanswers(question); feature && feature->no)
        feature->no();
}

void promptwindowyesrelease()
{
    // A Yes with no answer leaves the question open.
    const prompt::id question = promptid;
    for (const promptanswer &entry : yesanswers)
        if (entry.promptid == question) {
            entry.answer();
            return;
        }
    if (const promptanswerset *feature = findpromptanswers(question); feature && feature->yes)
        feature->yes();
}
