#include "profiles/fileselectorwindow.h"

#include "bills/transactionarchive.h"
#include "platform/clock.h"
#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/system.h"
#include "platform/userfolders.h"
#include "platform/volumes.h"
#include "profiles/editions.h"
#include "profiles/fileselector.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/profileshost.h"
#include "skin/drawelements.h"
#include "skin/drawmywindows.h"
#include "skin/drawtextfields.h"
#include "skin/drawtextitems.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/hittest.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/windowlayout.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

fileselectorstate fileselectorkept;
std::string &fileselectorfolder = fileselectorkept.fileselectorfolder;
mywindowid::id &fileselectorreopen = fileselectorkept.fileselectorreopen;

namespace
{

constexpr const char *filelistname = "filelist";
constexpr const char *directorylistname = "directorylist";
constexpr int listx = 38;
constexpr int listy = 60;
constexpr int listwidth = 150;
constexpr int listgap = 25;
constexpr int drivewidth = 325; // the drive's name, with the menu's arrow after it
constexpr int listrows = 10;
constexpr int listrowheight = 12;
constexpr int listrowgap = 3;
constexpr int namelength = 40;
constexpr int buttongap = 100;

std::string &currenttitle = fileselectorkept.currenttitle;
// The boxes the window opens over itself: the drive menu, the message and the prompt.
constexpr mywindowid::id selectorboxes[] = {mywindowid::driveselector, mywindowid::fileselectormessage,
                                            mywindowid::fileselectorprompt};
std::vector<selectordrive> &drivemenu = fileselectorkept.drivemenu;
std::vector<std::string> &folderpaths = fileselectorkept.folderpaths;

// What a mode lists and where its choice goes: the profile modes hand the
// name to their accept steps, the others to a field of the preferences
// (the preference itself changes only when the preferences are accepted).
struct selectormode {
    const char *title;
    const char *button; // the preferences' "Select" that opens it
    const char *field;  // the preference field that takes the choice
    const char *extension;
    std::uint8_t sounds; // listed from the program's own Sounds folder
};
constexpr selectormode selectormodes[] = {
    {loadprofiletitle, nullptr, nullptr, ".pro", 0},
    {newprofiletitle, nullptr, nullptr, ".pro", 0},
    {saveprofileastitle, nullptr, nullptr, ".pro", 0},
    {startupprofiletitle, "selectstartupprofile", "startupprofile", ".pro", 0},
    {normalsoundtitle, "selectnormalsound", "normalsound", ".wav", 1},
    {urgentsoundtitle, "selecturgentsound", "urgentsound", ".wav", 1},
    {highprioritysoundtitle, "selecthighprioritysound", "highprioritysound", ".wav", 1},
    {randomsoundtitle, "selectrandomsound", "randomsound", ".wav", 1},
    {timersoundtitle, "selecttimersound", "timersound", ".wav", 1},
    {loadtransactiontitle, nullptr, nullptr, ".trn", 0},
};

const selectormode &modeof(const std::string &title)
{
    for (const selectormode &mode : selectormodes)
        if (title == mode.title)
            return mode;
    return selectormodes[0];
}

bool takesname(const std::string &title)
{
    return title == newprofiletitle || title == saveprofileastitle || title == loadtransactiontitle;
}

bool selectorboxisopen()
{
    return std::find(std::begin(selectorboxes), std::end(selectorboxes), openmywindow) != std::end(selectorboxes);
}

// A field of this window is being typed into.
bool typingselectorfield()
{
    return editedtextfield != noid && editedtextfield < textfieldcount &&
           textfields[editedtextfield].formid == form::fileselector;
}

void setitem(std::string_view name, std::string_view text)
{
    if (const std::int16_t item = findtextitem(name); item >= 0)
        textitems[item].text = text;
}

void setfieldenabled(std::string_view name, std::uint8_t enabled)
{
    if (const std::int16_t field = findtextfield(name); field >= 0)
        textfields[field].disabled = enabled ? 0 : 1;
}

void setfieldshown(std::string_view name, std::uint8_t shown)
{
    if (const std::int16_t field = findtextfield(name); field >= 0)
        textfields[field].shown = shown;
}

std::vector<std::string> filesshown()
{
    std::vector<std::string> names =
        listfiles(fileselectorfolder, modeof(currenttitle).extension).value_or(std::vector<std::string>{});
    std::sort(names.begin(), names.end());
    return names;
}

void refillfilelist(const std::string &selectname)
{
    const std::int16_t list = findlistbox(filelistname);
    if (list < 0)
        return;
    clearlist(list, 1);
    listboxes[list].selected = noid;
    const std::vector<std::string> names = filesshown();
    for (std::size_t index = 0; index < names.size() && index < listboxrowcount; ++index) {
        addlistitem(list, std::uint16_t(index), names[index]);
        if (names[index] == selectname)
            listboxes[list].selected = std::uint16_t(index);
    }
    updatelistscrollbar(list);
}

// The folder list: the drive's root, the folders down to the shown one and
// its sub-folders; the row standing for selectpath is selected.
void refilldirectorylist(const std::string &selectpath)
{
    const std::int16_t list = findlistbox(directorylistname);
    if (list < 0)
        return;
    clearlist(list, 1);
    listbox &box = listboxes[list];
    box.selected = noid;
    folderpaths.clear();
    const selectordrive &drive = drivemenu[driveoffolder(drivemenu, fileselectorfolder)];
    const std::vector<folderrow> rows =
        folderrows(drive, fileselectorfolder, listsubfolders(fileselectorfolder).value_or(std::vector<std::string>{}),
                   listboxrowcount);
    for (const folderrow &row : rows) {
        const std::int16_t before = box.count;
        addlistitem(list, row.indentlevel, row.text);
        if (box.count == before)
            continue;
        box.rows[before].indentlevel = row.indentlevel;
        if (row.path == selectpath)
            box.selected = std::uint16_t(before);
        folderpaths.push_back(row.path);
    }
    updatelistscrollbar(list);
    settextfieldtext("driveletter", drive.name);
}

// Both lists from their first rows again, the selected rows kept in view.
void scrollliststotop()
{
    for (const char *name : {directorylistname, filelistname})
        if (const std::int16_t list = findlistbox(name); list >= 0) {
            listboxes[list].toprow = 0;
            updatelistscrollbar(list);
        }
}

// Shows another folder: both lists are filled from it.
void showfolder(const std::string &folder, const std::string &selectpath)
{
    fileselectorfolder = folder;
    refilldirectorylist(selectpath);
    refillfilelist(textfieldtext("filename"));
}

void showselectormessage(const std::string &title, const std::string &text)
{
    parkeditbox(form::fileselector);
    openmywindow = mywindowid::fileselectormessage;
    mywindows[mywindowid::fileselectormessage].title = title;
    setitem("fileselectorgeneralmessage", text);
    showmywindow(mywindowid::fileselectormessage);
}

// The prompt box of the window asks Yes or No, or, with its left button
// captioned "OK" and centred and the other hidden, only tells.
void showselectorprompt(const std::string &title, const std::string &text, bool question)
{
    parkeditbox(form::fileselector);
    openmywindow = mywindowid::fileselectorprompt;
    mywindows[mywindowid::fileselectorprompt].title = title;
    setitem("fileselectorpromptmessage", text);
    showmywindow(mywindowid::fileselectorprompt);
    const std::int16_t yes = findskinelement("fileselectorpromptwindowyes");
    if (yes >= 0) {
        const int boxwidth = mywindows[mywindowid::fileselectorprompt].width;
        const int width = mainparts::imagew(imageslot::largerectangle);
        skinelements[yes].caption = question ? "Yes" : "OK";
        skinelements[yes].x = std::int16_t(question ? boxwidth - 60 - width : (boxwidth - width) / 2);
    }
    if (!question)
        hideskinelement("fileselectorpromptwindowno");
    // Telling, the box's one button is its OK, which Enter and Esc answer;
    // asking, Esc is its No.
    mainparts::setescapebutton(mywindowid::fileselectorprompt,
                               question ? "fileselectorpromptwindowno" : "fileselectorpromptwindowyes");
}

void askoverwrite()
{
    showselectorprompt("WARNING", overwriteprofiletext, true);
}

void reopenmywindow()
{
    if (fileselectorreopen != noid) {
        openmywindow = fileselectorreopen;
        showmywindow(fileselectorreopen);
    }
    fileselectorreopen = noid;
}

// The name as the field holds it: a listed file's own letters, or a typed
// name, in small letters when Enter or a press stored it and as typed when
// Esc ended the typing.
std::string chosenname()
{
    return textfieldtext("filename");
}

void report(selectoroutcome outcome)
{
    switch (outcome) {
    case selectoroutcome::done:
        break;
    case selectoroutcome::refused:
        showselectormessage("WARNING", selectormessage);
        break;
    case selectoroutcome::askoverwrite:
        askoverwrite();
        break;
    case selectoroutcome::failed:
        showselectormessage("Error", selectormessage.empty() ? "The profile could not be saved" : selectormessage);
        break;
    }
}

void acceptsaveas(bool overwrite)
{
    const std::string name = chosenname();
    if (name.empty())
        return;
    setbusycursor(true);
    const selectoroutcome outcome = acceptsaveprofileas(fileselectorfolder, name, currentdatetime().year, overwrite);
    setbusycursor(false);
    if (outcome == selectoroutcome::done) {
        closefileselector();
        profileshost.refreshmainwindow();
        return;
    }
    report(outcome);
}

// "Load Transaction File": a file of the active profile opens in the
// viewer; another profile's file is refused.
void accepttransactionfile()
{
    const std::string name = chosenname();
    if (name.empty())
        return;
    std::string file;
    switch (accepttransactionfilename(fileselectorfolder, name, filesshown(), file)) {
    case transactionfileoutcome::notlisted:
        showselectormessage("WARNING", selectormessage);
        return;
    case transactionfileoutcome::otherprofile:
        showselectorprompt("Message", selectormessage, false);
        return;
    case transactionfileoutcome::unreadable:
        showselectormessage(transactionloaderrortitle, selectormessage);
        return;
    case transactionfileoutcome::accepted:
        break;
    }
    setbusycursor(true);
    // After the close, which leaves no box of the main window open.
    closefileselector();
    openmywindow = mywindowid::purgedtransactions;
    showmywindow(mywindowid::purgedtransactions);
    const bool read = loadtransactionfile(file);
    // What was read shows, also when the rest could not be.
    profileshost.refreshlist("purgedtransactions");
    setbusycursor(false);
    profileshost.refreshmainwindow();
    if (!read)
        showsystemmessage(transactionloaderrortitle, transactionloaderror);
}

// OK, Enter in the name, or a double click on a file: the mode's accept step.
// A profile refused by its version is told apart by how it was chosen.
void acceptmode(bool doubleclick = false)
{
    const std::string name = chosenname();
    const selectormode &mode = modeof(currenttitle);
    if (mode.field) {
        if (name.empty())
            return;
        const std::vector<std::string> names = filesshown();
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            showselectormessage("WARNING", "Please choose a file from the list");
            return;
        }
        if (!mode.sounds && !filecompatible(fileselectorfolder, name)) {
            showselectormessage(incompatibleprofiletitle, incompatibleprofileusetext);
            return;
        }
        if (!mode.sounds)
            startupprofilefolder = fileselectorfolder;
        settextfieldtext(mode.field, name);
        closefileselector();
        profileshost.refreshmainwindow();
        return;
    }
    if (currenttitle == saveprofileastitle) {
        acceptsaveas(false);
    } else if (currenttitle == newprofiletitle) {
        if (name.empty())
            return;
        setbusycursor(true);
        const selectoroutcome outcome = acceptnewprofile(fileselectorfolder, name, currentdatetime().year);
        setbusycursor(false);
        if (outcome == selectoroutcome::done)
            reopenmywindow();
        report(outcome);
    } else if (currenttitle == loadprofiletitle) {
        if (name.empty())
            return;
        // An accepted name must be one of the files shown.
        const std::vector<std::string> names = filesshown();
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            showselectormessage("WARNING", "Please choose a profile from the list");
            return;
        }
        if (!filecompatible(fileselectorfolder, name)) {
            showselectormessage(incompatibleprofiletitle,
                                doubleclick ? incompatibleprofileusetext : incompatibleprofiletext);
            return;
        }
        setbusycursor(true);
        const selectoroutcome outcome = acceptloadprofile(fileselectorfolder, name);
        setbusycursor(false);
        if (outcome == selectoroutcome::done)
            reopenmywindow();
        report(outcome);
    } else if (currenttitle == loadtransactiontitle) {
        accepttransactionfile();
    }
}

// A file's row, pressed with any button, names the file (and plays a sound).
void filerowpress(std::int16_t list, std::uint16_t row, std::uint8_t, std::int16_t, std::int16_t)
{
    const listbox &box = listboxes[list];
    settextfieldtext("filename", box.rows[row].text);
    if (modeof(currenttitle).sounds)
        playprogramsound(box.rows[row].text);
}

// A folder's row, pressed with any button, is only chosen: the double click opens it.
void folderrowpress(std::int16_t, std::uint16_t, std::uint8_t, std::int16_t, std::int16_t) {}

// Up and Down walk the file list: the first row when none is selected, and
// no further than either end.
void stepfilelist(int step)
{
    const std::int16_t list = findlistbox(filelistname);
    if (list < 0 || listboxes[list].count == 0)
        return;
    listbox &box = listboxes[list];
    int row = box.selected == noid || box.selected >= box.count ? 0 : box.selected + step;
    row = std::clamp(row, 0, box.count - 1);
    box.selected = std::uint16_t(row);
    scrolllisttorow(list, std::int16_t(row));
    updatelistscrollbar(list);
    settextfieldtext("filename", box.rows[row].text);
    if (modeof(currenttitle).sounds)
        playprogramsound(box.rows[row].text);
}

bool driveselectoropen()
{
    return openmywindow == mywindowid::driveselector && mywindows[mywindowid::driveselector].visible;
}

void closedriveselector()
{
    hidemywindow(mywindowid::driveselector);
    if (openmywindow == mywindowid::driveselector)
        openmywindow = noid;
    highlightedmywindowitem = noid;
}

// Built again from the volumes mounted now each time it opens.
void opendriveselector()
{
    drivemenu = selectordrives(mountedvolumes(), userhomelocation());
    std::vector<std::string> names;
    for (const selectordrive &drive : drivemenu)
        names.push_back(drive.name);
    setupdriveselector(names);
    openmywindow = mywindowid::driveselector;
    highlightedmywindowitem = noid;
    showmywindow(mywindowid::driveselector);
    mywindowopenedflag = 1;
}

// A press while the drive menu is open: an item moves both lists to that
// drive's root; anywhere else the menu closes.
void drivemenupress(std::int16_t x, std::int16_t y)
{
    const std::uint16_t item = mywindowitemat(mywindowid::driveselector, x, y);
    const mywindow &menu = mywindows[mywindowid::driveselector];
    const bool inside = x >= menu.x && x < menu.x + menu.width && y >= menu.y && y < menu.y + menu.height;
    if (item != noid && item < drivemenu.size()) {
        const std::string root = drivemenu[item].root;
        closedriveselector();
        showfolder(root, root);
        scrollliststotop();
    } else if (!inside) {
        closedriveselector();
    }
}

// The list of the window whose rows lie under the point; -1 when none.
std::int16_t selectorlistat(int x, int y)
{
    for (const char *name : {directorylistname, filelistname}) {
        const std::int16_t list = findlistbox(name);
        if (list < 0)
            continue;
        const listbox &box = listboxes[list];
        if (x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height)
            return list;
    }
    return -1;
}

// A row that names a file or folder under the point; list -1 when the point
// lies on no list, on a list whose rows take no presses, or on a row without
// a name.
struct selectorrow {
    std::int16_t list = -1;
    std::int16_t row = -1;
};
selectorrow namedrowat(int x, int y)
{
    const std::int16_t list = selectorlistat(x, y);
    if (list < 0)
        return {};
    const listbox &box = listboxes[list];
    if (box.mark != 0)
        return {};
    const std::int16_t row = listrowaty(list, std::int16_t(y));
    if (row < 0 || row >= box.count || box.rows[row].text.empty())
        return {};
    return {list, row};
}

// Stores the name being typed and ends the typing: in small letters, but
// as typed when Esc ends it.
void commitname(bool smallletters = true)
{
    if (!typingselectorfield())
        return;
    std::string typed = editboxtext(form::fileselector);
    if (smallletters)
        std::transform(typed.begin(), typed.end(), typed.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
    textfields[editedtextfield].text = typed;
    parkeditbox(form::fileselector);
    editedtextfield = noid;
}

// The bill transactions' "Load" button and the bill option menu's "Load
// Transactions": the transaction files of the profile folder, for the bill
// selected; the box that was open is not reopened.
void opentransactionselector(bool frommenu)
{
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    if (const std::int16_t bills = findlistbox("bills"); frommenu && bills >= 0)
        listboxes[bills].selected = noid;
    openfileselector(loadtransactiontitle);
}

} // namespace

void buildfileselectorwindow()
{
    using namespace mainparts;
    // Made when the window is first drawn: most runs never open it.
    fileselectorformimage = canvas();
    skinbitmaps.fileselectorbackground = canvas();
    setformsize(form::fileselector, fileselectorwidth, fileselectorheight);

    addtextitem(form::fileselector, noid, "fileselectortitle", "", 5,
                std::int16_t(skinsettings[skinline::titley].number), 0, 0, skinsettings[skinline::titlecolour].colour,
                skinsettings[skinline::titlefontheight].style, skinsettings[skinline::titlefontheight].number);
    // The drive's name and the arrow that opens the drive menu, level with
    // the first item of a mywindow, so that the menu opens just below them.
    const std::int16_t drivey =
        std::int16_t(skinbitmaps.mywindowtopsection.height() + skinsettings[skinline::firstitemy].number);
    addtextfield(form::fileselector, noid, "driveletter", listx, drivey, drivewidth, "C:", namelength, -1, -1, 1, 0, 0,
                 1);
    addskinelement(form::fileselector, noid, "driveselector", anchorplain, std::int16_t(listx + drivewidth), drivey,
                   imageslot::downarrow, noimage, 0, 1, togglepush, "");
    addlistbox(form::fileselector, noid, noid, noid, directorylistname, listx, listy, listwidth, listrows,
               listrowheight, listrowgap, 1, 0, 0, 1);
    addlistbox(form::fileselector, noid, noid, noid, filelistname, listx + listwidth + listgap, listy, listwidth,
               listrows, listrowheight, listrowgap, 1, 0, 0, 1);
    const int listbottom = listy + (listrowheight + listrowgap) * listrows + 10;
    addtextfield(form::fileselector, noid, "filename", listx, std::int16_t(listbottom + 10),
                 std::int16_t(listwidth + 194), "", namelength, -1, -1, 1, 0, 0, 1);

    const std::int16_t width = imagew(imageslot::largerectangle);
    const int y = fileselectorheight - 30 - imageh(imageslot::largerectangle) / 2;
    const char *names[] = {"cancelfileselector", "acceptfileselector"};
    const char *captions[] = {"Cancel", "OK"};
    for (int k = 0; k < 2; ++k)
        addskinelement(form::fileselector, noid, names[k], anchorplain,
                       centreditemposition(2, std::int16_t(k + 1), width, buttongap, fileselectorwidth, 0),
                       std::int16_t(y), imageslot::largerectangle, noimage, 0, 1, togglepush, captions[k]);
}

void drawfileselectorwindow()
{
    if (paintingsuspended)
        return;
    makeframedwindowpictures(skinbitmaps.fileselectorbackground, fileselectorformimage, fileselectorwidth,
                             fileselectorheight);
    canvas &picture = fileselectorformimage;
    if (picture.empty())
        return;
    picture.draw(0, 0, skinbitmaps.fileselectorbackground);
    picture.font.name = skinsettings[skinline::fontname].text;
    drawformtextfields(form::fileselector);
    for (int item = 0; item < textitemcount; ++item) {
        const textitem &record = textitems[item];
        if (!record.name.empty() && record.formid == form::fileselector && record.mywindowid == noid &&
            !record.text.empty())
            drawtextitem(std::int16_t(item));
    }
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &part = skinelements[index];
        if (part.inuse == 1 && part.shown == 1 && part.formid == form::fileselector && part.mywindowid == noid)
            drawskinelement(std::int16_t(index), 0);
    }
    picture.pen = {skinsettings[skinline::listframecolour].colour, 1};
    for (int list = 0; list < listboxcount; ++list) {
        const listbox &box = listboxes[list];
        if (!box.inuse || box.formid != form::fileselector)
            continue;
        // Round the rows' bands, which start 5 pixels down and 1 in.
        const int left = box.x, top = box.y + 4, right = box.x + box.width;
        const int bottom = box.y + 5 + box.visiblerows * (box.rowheight + box.rowgap);
        picture.line(left, top, right, top);
        picture.line(right, top, right, bottom);
        picture.line(right, bottom, left, bottom);
        picture.line(left, bottom, left, top);
        if (mywindowlistpainter)
            mywindowlistpainter(std::int16_t(list));
    }
    for (const mywindowid::id box : selectorboxes)
        if (mywindows[box].visible)
            drawmywindow(box);
    repaintform(form::fileselector);
}

void preparefileselector(const std::string &title)
{
    fileselectorreopen = noid;
    if (openmywindow != noid) {
        fileselectorreopen = openmywindow;
        hidemywindow(openmywindow);
        openmywindow = noid;
    }
    currenttitle = title;
    setitem("fileselectortitle", title);
    const selectormode &mode = modeof(title);
    fileselectorfolder = mode.sounds                                   ? programfolder + "/Sounds"
                         : mode.field && !startupprofilefolder.empty() ? startupprofilefolder
                                                                       : profilefolder;
    const std::string startname = mode.field                      ? textfieldtext(mode.field)
                                  : title == loadtransactiontitle ? std::string()
                                                                  : activeprofilefile;
    settextfieldtext("filename", startname);
    setfieldenabled("filename", takesname(title) ? 1 : 0);
    for (const mywindowid::id box : selectorboxes)
        hidemywindow(box);
    drivemenu = selectordrives(mountedvolumes(), userhomelocation());
    refilldirectorylist(title == loadprofiletitle ? startupprofilefolder : fileselectorfolder);
    refillfilelist(startname);
    // The sounds come from the program's own folder only.
    if (mode.sounds)
        hideskinelement("driveselector");
    else
        showskinelement("driveselector");
    setfieldshown("driveletter", mode.sounds ? 0 : 1);
    // The sounds' folder cannot be left: there the folder list's rows take
    // neither a press nor a double click (its slider still scrolls it).
    if (const std::int16_t list = findlistbox(directorylistname); list >= 0)
        listboxes[list].mark = mode.sounds ? 1 : 0;
    moveforminside(form::fileselector,
                   formleft(form::mainwindow) + formwidth(form::mainwindow) / 2 - fileselectorwidth / 2,
                   formtop(form::mainwindow) + 150);
    profileshost.refreshmainwindow();
    drawfileselectorwindow();
}

void openfileselector(const std::string &title)
{
    preparefileselector(title);
    showformmodal(form::fileselector);
    profileshost.showmainwindow();
    profileshost.refreshmainwindow();
}

void closefileselector()
{
    parkeditbox(form::fileselector);
    if (typingselectorfield())
        editedtextfield = noid;
    for (const mywindowid::id box : selectorboxes)
        hidemywindow(box);
    if (selectorboxisopen())
        openmywindow = noid;
    reopenmywindow();
    setfieldenabled("filename", 0);
    if (formexists(form::fileselector) && formvisible(form::fileselector))
        hideform(form::fileselector);
}

namespace
{

// A row chooses its file or folder whatever the button; the window's other
// parts, and the rows while a box of the window is open, answer the left
// button only.
void otherbuttonpress(std::int16_t x, std::int16_t y, mousebutton button)
{
    if (selectorboxisopen() || namedrowat(x, y).list < 0)
        return;
    // The name typed is stored as any press stores it, before a file's name replaces it.
    commitname();
    listrowclickandoptionmenus(form::fileselector, x, y, button == mousebutton::right ? 1 : 0);
    drawfileselectorwindow();
}

} // namespace

void fileselectorformimageMouseDown(mousebutton button, int x, int y)
{
    pressedelementname.clear();
    const bool skiprow = skiprowpressonce != 0;
    skiprowpressonce = 0;
    if (paintingsuspended)
        return;
    const std::int16_t px = std::int16_t(std::clamp(x, -32768, 32767));
    const std::int16_t py = std::int16_t(std::clamp(y, -32768, 32767));
    if (button != mousebutton::left) {
        otherbuttonpress(px, py, button);
        return;
    }
    mywindowopenedflag = 0;
    if (driveselectoropen()) {
        drivemenupress(px, py);
        drawfileselectorwindow();
        return;
    }
    const bool boxopen =
        mywindows[mywindowid::fileselectormessage].visible || mywindows[mywindowid::fileselectorprompt].visible;
    // The name typed is stored in small letters, whatever the press goes on to do.
    commitname();
    if (!boxopen) {
        focusmaintextfield(form::fileselector, px, py);
        grablistscrollthumb(form::fileselector, px, py);
        if (draggedlistbox == noid) {
            if (!skiprow)
                listrowclickandoptionmenus(form::fileselector, px, py, 0);
            scrolllistonclick(form::fileselector, px, py);
        }
    }
    std::string name;
    getskinelementat(form::fileselector, px, py, 0, name);
    const std::int16_t index = findskinelement(name);
    // While a message or the question is open only its own buttons answer.
    const std::uint16_t answering = boxopen ? openmywindow : std::uint16_t(noid);
    if (!name.empty() && index >= 0 && skinelements[index].mywindowid == answering) {
        if (name == "driveselector") {
            opendriveselector();
        } else {
            pressedelementname = name;
            skinelements[index].state = 1;
        }
        for (const char *listname : {directorylistname, filelistname}) {
            const std::int16_t list = findlistbox(listname);
            if (list >= 0 && name == std::string(listname) + "scrollup")
                scrolllistup(list, 1);
            else if (list >= 0 && name == std::string(listname) + "scrolldown")
                scrolllistdown(list, 1);
        }
    }
    drawfileselectorwindow();
}

void fileselectorformimageMouseUp(mousebutton, int, int)
{
    releaselistthumbs();
    const std::string released = pressedelementname;
    pressedelementname.clear();
    const std::int16_t index = findskinelement(released);
    if (released.empty() || index < 0) {
        drawfileselectorwindow();
        return;
    }
    skinelements[index].state = 0;
    if (released == "fileselectorgeneralmessageok") {
        hidemywindow(mywindowid::fileselectormessage);
        openmywindow = noid;
    } else if (released == "fileselectorpromptwindowno") {
        hidemywindow(mywindowid::fileselectorprompt);
        openmywindow = noid;
    } else if (released == "fileselectorpromptwindowyes") {
        hidemywindow(mywindowid::fileselectorprompt);
        openmywindow = noid;
        if (skinelements[index].caption != "OK")
            acceptsaveas(true);
    } else if (released == "cancelfileselector") {
        closefileselector();
        return;
    } else if (released == "acceptfileselector") {
        commitname();
        acceptmode();
    }
    drawfileselectorwindow();
}

void fileselectorformimageDblClick(int x, int y)
{
    pressedelementname.clear();
    if (selectorboxisopen())
        return;
    const auto [list, row] = namedrowat(x, y);
    if (list < 0)
        return;
    const listbox &box = listboxes[list];
    if (box.name == directorylistname) {
        if (std::size_t(row) >= folderpaths.size())
            return;
        const std::uint16_t source = box.rows[row].sourceindex;
        const std::string text = box.rows[row].text;
        showfolder(folderpaths[std::size_t(row)], {});
        // The chosen folder's row is selected again, wherever it now stands.
        listbox &refilled = listboxes[list];
        for (std::int16_t k = 0; k < refilled.count; ++k)
            if (refilled.rows[k].text == text && refilled.rows[k].sourceindex == source)
                refilled.selected = std::uint16_t(k);
        scrollliststotop();
        // The press that ends the double click leaves the rows alone, so the
        // folder's row stays chosen whatever row of the new list now lies
        // under the pointer.
        skiprowpressonce = 1;
        drawfileselectorwindow();
        return;
    }
    settextfieldtext("filename", box.rows[row].text);
    acceptmode(true);
    drawfileselectorwindow();
}

void fileselectoreditboxKeyDown(std::uint16_t key)
{
    if (!typingselectorfield())
        return;
    if (key == keyenter) {
        commitname();
        if (takesname(currenttitle))
            acceptmode();
        drawfileselectorwindow();
    } else if (key == keyescape) {
        // Esc only ends the typing, which the name keeps as typed (capitals
        // too, so "X.PRO" is saved as "X.PRO.pro"); the window stays open
        // and a second Esc, on the window, is its Cancel.
        commitname(false);
        drawfileselectorwindow();
    }
}

void fileselectorformimageMouseMove(int x, int y)
{
    profileshost.resetidle();
    const std::int16_t px = std::int16_t(std::clamp(x, -32768, 32767));
    const std::int16_t py = std::int16_t(std::clamp(y, -32768, 32767));
    bool redraw = false;
    if (driveselectoropen()) {
        const std::uint16_t item = mywindowitemat(mywindowid::driveselector, px, py);
        redraw = item != highlightedmywindowitem;
        highlightedmywindowitem = item;
    }
    if (draglistthumb(py) || redraw)
        drawfileselectorwindow();
}

namespace
{

// Esc leaves the open question as its No does, else the window as its Cancel.
void leavefileselectorbykey()
{
    if (mywindows[mywindowid::fileselectorprompt].visible)
        pressedelementname = "fileselectorpromptwindowno";
    else
        pressedelementname = "cancelfileselector";
    fileselectorformimageMouseUp(mousebutton::left, 0, 0);
}

// Enter and Esc answer the window's message as its OK does, and its prompt
// box when that only tells. True when they did.
bool keyanswersselectormessage(std::uint16_t key)
{
    std::string_view ok = okanswerofkey(mywindowid::fileselectormessage, key);
    if (ok.empty())
        ok = okanswerofkey(mywindowid::fileselectorprompt, key);
    if (ok.empty())
        return false;
    pressedelementname = ok;
    fileselectorformimageMouseUp(mousebutton::left, 0, 0);
    return true;
}

} // namespace

void fileselectorFormKeyDown(std::uint16_t key)
{
    if (keyanswersselectormessage(key))
        return;
    if (key == keyescape && driveselectoropen()) {
        closedriveselector();
    } else if (key == keyescape) {
        leavefileselectorbykey();
        return;
    } else if (key == keyarrowup || key == keyarrowdown) {
        // While the name is typed, the keys belong to the edit box.
        if (typingselectorfield())
            return;
        stepfilelist(key == keyarrowup ? -1 : 1);
    } else {
        return;
    }
    drawfileselectorwindow();
}

formhandlers fileselectorhandlers()
{
    formhandlers handlers;
    handlers.show = [] {
        updatelistscrollbar(findlistbox(directorylistname));
        updatelistscrollbar(findlistbox(filelistname));
        drawfileselectorwindow();
    };
    handlers.press = fileselectorformimageMouseDown;
    handlers.release = fileselectorformimageMouseUp;
    // The window hears the second press of a double click only as the double
    // click: that is the double click (of the left button) and then the press
    // it also is, unless the double click took the window away or opened a
    // box over it.
    handlers.doubleclick = [](mousebutton button, int x, int y) {
        if (button == mousebutton::left) {
            fileselectorformimageDblClick(x, y);
            if (!formvisible(form::fileselector) || selectorboxisopen()) {
                skiprowpressonce = 0;
                return;
            }
        }
        fileselectorformimageMouseDown(button, x, y);
    };
    handlers.move = fileselectorformimageMouseMove;
    handlers.keydown = [](int key, bool, bool) {
        profileshost.resetidle();
        if (const int code = virtualkeycode(key); code > 0)
            fileselectorFormKeyDown(std::uint16_t(code));
    };
    handlers.wheel = [](int x, int y, int rows) {
        if (scrolllistatpoint(form::fileselector, std::int16_t(x), std::int16_t(y), rows))
            drawfileselectorwindow();
    };
    // The window manager's close is a Cancel.
    handlers.closerequest = [] { closefileselector(); };
    return handlers;
}

void registerfileselector()
{
    addmenucommand({mywindowid::fileoptions, anymenucontext, "New Profile", [] { openfileselector(newprofiletitle); }});
    addmenucommand(
        {mywindowid::fileoptions, anymenucontext, "Load Profile", [] { openfileselector(loadprofiletitle); }});
    addmenucommand(
        {mywindowid::fileoptions, anymenucontext, "Save Profile As", [] { openfileselector(saveprofileastitle); }});
    addlistrowpress({filelistname, filerowpress, true});
    addreleaseaction({"loadpurgedtransactions", releaserule::unclosed, [] { opentransactionselector(false); }});
    addmenucommand(
        {mywindowid::optionsmenu, menucontext::bill, "Load Transactions", [] { opentransactionselector(true); }});
    addlistrowpress({directorylistname, folderrowpress, true});
    // The preferences' "Select" buttons; the one released names the mode.
    for (const selectormode &mode : selectormodes)
        if (mode.button)
            addreleaseaction({mode.button, releaserule::always, [] {
                                  for (const selectormode &pressed : selectormodes)
                                      if (pressed.button && pressedelementname == pressed.button)
                                          openfileselector(pressed.title);
                              }});
}

void resetfileselectorwindow()
{
    fileselectorkept = fileselectorstate{};
}
