// The file selector window on the default skin, driven through its presses:
// the File menu opens it in its mode; a typed name is refused with a message
// when it is not plain or already taken in any case; Save Profile As writes
// under the new name (asking before it overwrites); New and Load save the
// open profile before switching; a save with global preferences that cannot
// be written tells only that.
#include "clickon.h"
#include "realskin.h"
#include "wavefixture.h"

#include "bills/bills.h"
#include "bills/transactionarchive.h"
#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/soundplayer.h"
#include "platform/volumes.h"
#include "profiles/editions.h"
#include "profiles/fileselector.h"
#include "profiles/fileselectorwindow.h"
#include "profiles/globalprefs.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "profiles/profileshost.h"
#include "shell/menucommands.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include "skinload.h"
#include "testfolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace
{

int reloads = 0;

void click(const char *name)
{
    const auto at = pixelofelement(name);
    ASSERT_TRUE(at) << "no pixel of " << name;
    fileselectorformimageMouseDown(mousebutton::left, at->x, at->y);
    ASSERT_EQ(pressedelementname, name);
    fileselectorformimageMouseUp(mousebutton::left, at->x, at->y);
}

// A press and release on an element that opens a menu, which it does not
// hold pressed.
void openmenu(const char *name)
{
    const auto at = pixelofelement(name);
    ASSERT_TRUE(at) << "no pixel of " << name;
    fileselectorformimageMouseDown(mousebutton::left, at->x, at->y);
    fileselectorformimageMouseUp(mousebutton::left, at->x, at->y);
}

// A press on the name field and the name typed into the edit box.
void typeintoname(const std::string &typed)
{
    const std::int16_t field = findtextfield("filename");
    ASSERT_GE(field, 0);
    const textfield &record = textfields[field];
    fileselectorformimageMouseDown(mousebutton::left, record.x + 5, record.y + 5);
    fileselectorformimageMouseUp(mousebutton::left, record.x + 5, record.y + 5);
    ASSERT_EQ(editedtextfield, field) << "the name field takes typing";
    seteditboxtext(form::fileselector, typed);
}

// The name typed, then OK.
void typeandaccept(const std::string &typed)
{
    typeintoname(typed);
    click("acceptfileselector");
}

// A point on a visible row of a list.
skinpoint rowpoint(int row, const char *list)
{
    const listbox &box = listboxes[findlistbox(list)];
    return {std::int16_t(box.x + 10), std::int16_t(box.y + 5 + (row - box.toprow) * (box.rowheight + box.rowgap) + 2)};
}

void clickrow(int row, const char *list = "filelist", mousebutton button = mousebutton::left)
{
    const skinpoint at = rowpoint(row, list);
    fileselectorformimageMouseDown(button, at.x, at.y);
    fileselectorformimageMouseUp(button, at.x, at.y);
}

// As the window reports a double click: press, release, double click, release.
void doubleclickrow(int row, const char *list)
{
    clickrow(row, list);
    const skinpoint at = rowpoint(row, list);
    fileselectorhandlers().doubleclick(mousebutton::left, at.x, at.y);
    fileselectorformimageMouseUp(mousebutton::left, at.x, at.y);
}

bool typingname()
{
    return editedtextfield != noid && editedtextfield == findtextfield("filename");
}

std::vector<std::string> rows(const char *list = "filelist")
{
    const listbox &box = listboxes[findlistbox(list)];
    std::vector<std::string> texts;
    for (int row = 0; row < box.count; ++row)
        texts.push_back(box.rows[std::size_t(row)].text);
    return texts;
}

std::string selectedrow(const char *list)
{
    const listbox &box = listboxes[findlistbox(list)];
    return box.selected < box.count ? box.rows[box.selected].text : std::string();
}

int rowof(const std::string &text, const char *list)
{
    const std::vector<std::string> texts = rows(list);
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : int(found - texts.begin());
}

std::string item(const char *name)
{
    return textitems[findtextitem(name)].text;
}

} // namespace

class fileselectorwindow : public realskin
{
  protected:
    fs::path folder;
    void (*savedreload)() = nullptr;

    void SetUp() override
    {
        realskin::SetUp();
        if (!formexists(form::fileselector)) {
            createform(form::fileselector, "test", fileselectorhandlers());
            createeditbox(form::fileselector, {});
        }
        folder = maketestfolder("selectorwindow");
        profilefolder = folder.string();
        datafolder = folder.string();
        tempprofileactive = 0;
        activeprofilefile = "home.pro";
        activedatafile = "home.d26";
        ASSERT_TRUE(saveprofilepreferences(activeprofilefile));
        openmywindow = noid;
        reloads = 0;
        savedreload = profileshost.reloadprofile;
        profileshost.reloadprofile = [] { ++reloads; };
    }
    void TearDown() override
    {
        hideform(form::fileselector);
        setvolumesource({});
        profileshost.reloadprofile = savedreload;
        fs::remove_all(folder);
    }

    // As the menu opens it, without the modal loop.
    static void open(const char *title)
    {
        preparefileselector(title);
        showform(form::fileselector);
    }
};

TEST_F(fileselectorwindow, thefilemenuopensthewindowinitsmode)
{
    const struct {
        const char *caption, *title;
    } modes[] = {
        {"New Profile", newprofiletitle}, {"Load Profile", loadprofiletitle}, {"Save Profile As", saveprofileastitle}};
    for (const auto &[caption, title] : modes) {
        // The modal loop runs until Cancel is pressed inside it.
        static std::string seen;
        seen.clear();
        runlater([] {
            seen = item("fileselectortitle");
            click("cancelfileselector");
        });
        processmenuitem(mywindowid::fileoptions, 0, caption);
        EXPECT_EQ(seen, title);
        EXPECT_FALSE(formvisible(form::fileselector)) << title;
    }
    EXPECT_EQ(activeprofilefile, "home.pro") << "Cancel changes nothing";
    EXPECT_EQ(reloads, 0);
}

TEST_F(fileselectorwindow, theshownfolderlistsitsprofilesandarowpressfillsthename)
{
    writefileatomic((folder / "work.pro").string(), "x");
    writefileatomic((folder / "notes.txt").string(), "x");
    open(loadprofiletitle);
    EXPECT_EQ(fileselectorfolder, folder.string());
    EXPECT_EQ(rows(), (std::vector<std::string>{"home.pro", "work.pro"}));
    EXPECT_EQ(textfieldtext("filename"), "home.pro");
    clickrow(1);
    EXPECT_EQ(textfieldtext("filename"), "work.pro");
    // A press below the last file or folder leaves both lists as they were.
    const std::uint16_t folderrow = listboxes[findlistbox("directorylist")].selected;
    ASSERT_LT(listboxes[findlistbox("directorylist")].count + 1, listboxes[findlistbox("directorylist")].visiblerows);
    clickrow(5);
    clickrow(listboxes[findlistbox("directorylist")].count + 1, "directorylist");
    EXPECT_EQ(listboxes[findlistbox("filelist")].selected, 1);
    EXPECT_EQ(listboxes[findlistbox("directorylist")].selected, folderrow);
    EXPECT_EQ(textfieldtext("filename"), "work.pro");
}

// The second press of a quick double press reaches the window as a double
// click alone; it is a press as well: on a scroll arrow it scrolls again.
TEST_F(fileselectorwindow, thesecondpressofadoubleclickisapresstoo)
{
    for (int k = 0; k < 14; ++k)
        writefileatomic((folder / ("p" + std::to_string(k) + ".pro")).string(), "x");
    open(loadprofiletitle);
    const auto arrow = pixelofelement("filelistscrolldown");
    ASSERT_TRUE(arrow);
    const listbox &box = listboxes[findlistbox("filelist")];
    fileselectorformimageMouseDown(mousebutton::left, arrow->x, arrow->y);
    fileselectorformimageMouseUp(mousebutton::left, arrow->x, arrow->y);
    EXPECT_EQ(box.toprow, 1);
    fileselectorhandlers().doubleclick(mousebutton::left, arrow->x, arrow->y);
    fileselectorformimageMouseUp(mousebutton::left, arrow->x, arrow->y);
    EXPECT_EQ(box.toprow, 2);
}

// A row takes any button, as the left one: a file's row chooses it and names
// it, a folder's row is chosen, and a row without a name changes nothing;
// nor does a folder's row while a sound is chosen, as its folder is fixed.
TEST_F(fileselectorwindow, arowpressedwithanybuttonchoosesitandanemptyrownothing)
{
    writefileatomic((folder / "work.pro").string(), "x");
    const std::string savedprogramfolder = programfolder;
    programfolder = folder.string();
    fs::create_directories(folder / "Sounds" / "more");
    writebytes((folder / "Sounds" / "bell.wav").string(), pcmwave());
    writebytes((folder / "Sounds" / "chime.wav").string(), pcmwave());
    setaudiooutputdisabled(true);
    settextfieldtext("normalsound", "bell.wav");
    const struct {
        const char *kind, *title, *list;
        bool empty; // a row below the last
        bool fixed; // a row of the sounds' folder list
    } rowkinds[] = {
        {"file row", loadprofiletitle, "filelist", false, false},
        {"folder row", loadprofiletitle, "directorylist", false, false},
        {"empty file row", loadprofiletitle, "filelist", true, false},
        {"empty folder row", loadprofiletitle, "directorylist", true, false},
        {"sound's row", normalsoundtitle, "filelist", false, false},
        {"folder row while a sound is chosen", normalsoundtitle, "directorylist", false, true},
        {"empty folder row while a sound is chosen", normalsoundtitle, "directorylist", true, true},
    };
    for (const mousebutton button : {mousebutton::left, mousebutton::right, mousebutton::middle}) {
        for (const auto &[kind, title, list, empty, fixed] : rowkinds) {
            SCOPED_TRACE(testing::Message() << kind << ", button " << int(button));
            open(title);
            const bool sounds = title == normalsoundtitle;
            pressedlistname = "none yet";
            const std::int16_t files = findlistbox("filelist");
            const std::int16_t folders = findlistbox("directorylist");
            const std::uint16_t fileselected = listboxes[files].selected;
            const std::uint16_t folderselected = listboxes[folders].selected;
            ASSERT_EQ(fileselected, 0) << "the open profile, or the sound set, starts chosen";
            // The second file, or the folder row above the shown one.
            const int row = empty                                  ? listboxes[findlistbox(list)].count + 1
                            : std::string_view(list) == "filelist" ? 1
                                                                   : 0;
            ASSERT_LT(row, listboxes[findlistbox(list)].visiblerows);
            ASSERT_NE(row, std::string_view(list) == "filelist" ? fileselected : folderselected);
            clickrow(row, list, button);
            if (empty || fixed) {
                EXPECT_EQ(pressedlistname, "none yet");
                EXPECT_EQ(listboxes[files].selected, fileselected);
                EXPECT_EQ(listboxes[folders].selected, folderselected);
            } else {
                EXPECT_EQ(pressedlistname, list);
                EXPECT_EQ(listboxes[findlistbox(list)].selected, row);
                const std::int16_t other = std::string_view(list) == "filelist" ? folders : files;
                EXPECT_EQ(listboxes[other].selected, other == files ? fileselected : folderselected);
            }
            const bool named = !empty && std::string_view(list) == "filelist";
            EXPECT_EQ(textfieldtext("filename"),
                      named ? (sounds ? "chime.wav" : "work.pro") : (sounds ? "bell.wav" : "home.pro"));
            EXPECT_EQ(fileselectorfolder, sounds ? (folder / "Sounds").string() : folder.string());
            EXPECT_TRUE(formvisible(form::fileselector));
            EXPECT_EQ(reloads, 0) << "a single press loads nothing";
            click("cancelfileselector");
        }
    }
    programfolder = savedprogramfolder;
    setaudiooutputdisabled(false);
    audiounavailable = 0;
}

// Another button than the left ends the typing of a name only on a row that
// it chooses, and presses none of the window's buttons.
TEST_F(fileselectorwindow, anotherbuttonendsthetypingonlyonarowandpressesnobutton)
{
    writefileatomic((folder / "work.pro").string(), "x");
    open(saveprofileastitle);
    typeintoname("Typed");
    clickrow(listboxes[findlistbox("filelist")].count + 1, "filelist", mousebutton::right);
    EXPECT_TRUE(typingname()) << "a press on no row leaves the typing on";
    const auto ok = pixelofelement("acceptfileselector");
    ASSERT_TRUE(ok);
    for (const mousebutton button : {mousebutton::right, mousebutton::middle}) {
        fileselectorformimageMouseDown(button, ok->x, ok->y);
        EXPECT_TRUE(pressedelementname.empty());
        fileselectorformimageMouseUp(button, ok->x, ok->y);
    }
    EXPECT_TRUE(formvisible(form::fileselector));
    EXPECT_FALSE(fs::exists(folder / "typed.pro")) << "OK answers the left button only";
    EXPECT_EQ(activeprofilefile, "home.pro");
    // On a file's row the typed name is stored (in small letters, as any
    // press stores it) and the row's name then takes its place.
    clickrow(1, "filelist", mousebutton::right);
    EXPECT_FALSE(typingname());
    EXPECT_FALSE(editboxshown(form::fileselector));
    EXPECT_EQ(textfieldtext("filename"), "work.pro");
    click("acceptfileselector");
    EXPECT_TRUE(mywindows[mywindowid::fileselectorprompt].visible) << "OK asks before it overwrites work.pro";
}

TEST_F(fileselectorwindow, saveprofileaswritesunderthetypednameinsmallletters)
{
    profileoptions.dailypreevent = 44;
    open(saveprofileastitle);
    typeandaccept("Other");
    EXPECT_FALSE(formvisible(form::fileselector));
    EXPECT_EQ(activeprofilefile, "other.pro");
    EXPECT_TRUE(fs::exists(folder / "other.pro"));
    EXPECT_TRUE(fs::exists(folder / "other.d26"));
    EXPECT_EQ(reloads, 0) << "the open profile stays open under its new name";
    EXPECT_EQ(profileoptions.dailypreevent, 44);
}

// A listed name is chosen with its own letters, whatever their case; a typed
// name is stored in small letters when Enter or a press stores it.
TEST_F(fileselectorwindow, anameischosenasthefileiscalledandatypedoneinsmallletters)
{
    enum class how { row, doubleclick, typedenter, typedpress };
    const struct {
        const char *title;
        how chosen;
        const char *name;     // the row's text, or what is typed
        const char *expected; // where the choice went: the mode's field, else the open profile
    } cases[] = {
        {loadprofiletitle, how::row, "Work.pro", "Work.pro"},
        {loadprofiletitle, how::doubleclick, "Work.pro", "Work.pro"},
        {startupprofiletitle, how::row, "Work.pro", "Work.pro"},
        {normalsoundtitle, how::row, "Bell.wav", "Bell.wav"},
        {timersoundtitle, how::row, "Bell.wav", "Bell.wav"},
        {saveprofileastitle, how::row, "Work.pro", "Work.pro"},
        {saveprofileastitle, how::typedenter, "Notes.PRO", "notes.pro"},
        {newprofiletitle, how::typedpress, "Fresh", "fresh.pro"},
    };
    const std::string savedprogramfolder = programfolder;
    programfolder = folder.string();
    fs::create_directories(folder / "Sounds");
    writebytes((folder / "Sounds" / "Bell.wav").string(), pcmwave());
    writebytes((folder / "Sounds" / "chime.wav").string(), pcmwave());
    setaudiooutputdisabled(true);
    startupprofilefolder = folder.string();
    for (const auto &c : cases) {
        fs::copy_file(folder / "home.pro", folder / "Work.pro", fs::copy_options::overwrite_existing);
        activeprofilefile = "home.pro";
        activedatafile = "home.d26";
        settextfieldtext("startupprofile", "");
        settextfieldtext("normalsound", "");
        settextfieldtext("timersound", "");
        open(c.title);
        const int row = rowof(c.name, "filelist");
        switch (c.chosen) {
        case how::row:
            ASSERT_GE(row, 0) << c.name;
            clickrow(row);
            click("acceptfileselector");
            break;
        case how::doubleclick:
            ASSERT_GE(row, 0) << c.name;
            doubleclickrow(row, "filelist");
            break;
        case how::typedenter:
            typeintoname(c.name);
            fileselectoreditboxKeyDown(keyenter);
            break;
        case how::typedpress:
            typeandaccept(c.name);
            break;
        }
        // Onto a taken name Save Profile As asks first.
        if (mywindows[mywindowid::fileselectorprompt].visible)
            click("fileselectorpromptwindowyes");
        EXPECT_FALSE(mywindows[mywindowid::fileselectormessage].visible)
            << c.title << " " << c.name << ": " << item("fileselectorgeneralmessage");
        const char *modefield = c.title == startupprofiletitle ? "startupprofile"
                                : c.title == normalsoundtitle  ? "normalsound"
                                : c.title == timersoundtitle   ? "timersound"
                                                               : nullptr;
        EXPECT_EQ(modefield ? textfieldtext(modefield) : activeprofilefile, c.expected) << c.title << " " << c.name;
        EXPECT_TRUE(modefield || fs::exists(folder / c.expected)) << c.expected;
        hideform(form::fileselector); // as the reload's end does
    }
    EXPECT_FALSE(fs::exists(folder / "work.pro")) << "the file chosen is written, not one in small letters beside it";
    programfolder = savedprogramfolder;
    setaudiooutputdisabled(false);
}

// Esc in the name field keeps the typing as typed, capitals and all, so OK
// adds ".pro" to "X.PRO"; Enter and a press on OK store it in small letters.
TEST_F(fileselectorwindow, atypednamekeptbyeschasitscapitalsandonekeptotherwiseissmall)
{
    const struct {
        std::uint16_t key; // Esc or Enter in the field; none: OK pressed while typing
        const char *profile, *data;
    } cases[] = {
        {keyescape, "X.PRO.pro", "X.PRO.d26"},
        {keyenter, "x.pro", "x.d26"},
        {0, "x.pro", "x.d26"},
    };
    for (const auto &c : cases) {
        activeprofilefile = "home.pro";
        activedatafile = "home.d26";
        open(saveprofileastitle);
        typeintoname("X.PRO");
        if (c.key == keyescape) {
            fileselectoreditboxKeyDown(keyescape);
            ASSERT_TRUE(formvisible(form::fileselector)) << "Esc in the field leaves the window open";
            EXPECT_EQ(textfieldtext("filename"), "X.PRO");
            click("acceptfileselector");
        } else if (c.key == keyenter) {
            fileselectoreditboxKeyDown(keyenter);
        } else {
            click("acceptfileselector");
        }
        EXPECT_FALSE(formvisible(form::fileselector)) << c.profile;
        EXPECT_EQ(activeprofilefile, c.profile);
        EXPECT_EQ(activedatafile, c.data);
        // The profile's files (its reminder log aside): no other name is written.
        std::vector<std::string> written;
        for (const auto &entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".pro" || entry.path().extension() == ".d26")
                written.push_back(entry.path().filename().string());
        std::vector<std::string> expected{c.data, c.profile, "home.pro"};
        std::sort(written.begin(), written.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(written, expected) << "nothing beside the name chosen";
        fs::remove(folder / c.profile);
        fs::remove(folder / c.data);
    }
}

TEST_F(fileselectorwindow, saveprofileasontoatakennameasksfirst)
{
    writefileatomic((folder / "other.pro").string(), "x");
    open(saveprofileastitle);
    typeandaccept("OTHER");
    ASSERT_TRUE(mywindows[mywindowid::fileselectorprompt].visible);
    EXPECT_EQ(item("fileselectorpromptmessage"), overwriteprofiletext);
    click("fileselectorpromptwindowno");
    EXPECT_FALSE(mywindows[mywindowid::fileselectorprompt].visible);
    EXPECT_EQ(activeprofilefile, "home.pro");
    EXPECT_EQ(readwholefile((folder / "other.pro").string(), 100), std::optional<std::string>("x"));

    click("acceptfileselector");
    ASSERT_TRUE(mywindows[mywindowid::fileselectorprompt].visible);
    click("fileselectorpromptwindowyes");
    EXPECT_EQ(activeprofilefile, "other.pro");
    EXPECT_NE(readwholefile((folder / "other.pro").string(), 100000), std::optional<std::string>("x"));
    EXPECT_FALSE(formvisible(form::fileselector));
}

TEST_F(fileselectorwindow, anunplainortakennameisrefusedwithamessage)
{
    const struct {
        const char *title, *typed, *message;
    } cases[] = {
        {newprofiletitle, "HOME", profileexiststext},    {newprofiletitle, "../x", notplainnametext},
        {newprofiletitle, "a/b", notplainnametext},      {newprofiletitle, ".pro", notplainnametext},
        {saveprofileastitle, "..\\x", notplainnametext}, {saveprofileastitle, ".hidden", notplainnametext},
    };
    for (const auto &c : cases) {
        open(c.title);
        typeandaccept(c.typed);
        ASSERT_TRUE(mywindows[mywindowid::fileselectormessage].visible) << c.typed;
        EXPECT_EQ(item("fileselectorgeneralmessage"), c.message) << c.typed;
        click("fileselectorgeneralmessageok");
        EXPECT_FALSE(mywindows[mywindowid::fileselectormessage].visible);
        EXPECT_TRUE(formvisible(form::fileselector)) << "the window stays for another name";
        EXPECT_EQ(activeprofilefile, "home.pro");
        click("cancelfileselector");
    }
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(rows(), (std::vector<std::string>{"home.pro"})) << "nothing was written";
}

TEST_F(fileselectorwindow, newandloadsavetheopenprofilebeforeswitching)
{
    open(newprofiletitle);
    typeandaccept("Fresh");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(activeprofilefile, "fresh.pro");
    EXPECT_TRUE(fs::exists(folder / "home.d26")) << "the open profile was saved first";
    EXPECT_TRUE(fs::exists(folder / "fresh.pro"));
    EXPECT_TRUE(fs::exists(folder / "fresh.d26"));
    hideform(form::fileselector); // as the reload's end does

    fs::remove(folder / "fresh.d26");
    open(loadprofiletitle);
    ASSERT_EQ(rows(), (std::vector<std::string>{"fresh.pro", "home.pro"}));
    clickrow(1);
    click("acceptfileselector");
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(activeprofilefile, "home.pro");
    EXPECT_TRUE(fs::exists(folder / "fresh.d26")) << "the open profile was saved first";
}

// The preferences' "Select" buttons open the selector over their page, list
// their files and put the chosen one into the field; the page comes back.
TEST_F(fileselectorwindow, thepreferencesselectbuttonsfilltheirfield)
{
    const struct {
        mywindowid::id page;
        const char *button, *field, *title, *extension;
    } cases[] = {
        {mywindowid::reminderpreferences, "selectnormalsound", "normalsound", normalsoundtitle, ".wav"},
        {mywindowid::reminderpreferences, "selecttimersound", "timersound", timersoundtitle, ".wav"},
        {mywindowid::globalpreferences, "selectstartupprofile", "startupprofile", startupprofiletitle, ".pro"},
    };
    writefileatomic((folder / "work.pro").string(), "x");
    startupprofilefolder = folder.string();
    for (const auto &c : cases) {
        openmywindow = c.page;
        showmywindow(c.page);
        settextfieldtext(c.field, "");
        static std::string seen, chosen;
        static std::vector<std::string> listed;
        seen.clear();
        chosen.clear();
        runlater([] {
            seen = item("fileselectortitle");
            listed = rows();
            if (listed.empty()) {
                click("cancelfileselector");
                return;
            }
            clickrow(int(listed.size()) - 1);
            chosen = textfieldtext("filename");
            click("acceptfileselector");
        });
        const auto at = pixelofelement(c.button);
        ASSERT_TRUE(at) << c.button;
        programformimageMouseDown(mousebutton::left, at->x, at->y);
        programformimageMouseUp(mousebutton::left, at->x, at->y);
        EXPECT_EQ(seen, c.title);
        ASSERT_FALSE(listed.empty()) << c.button;
        for (const std::string &name : listed)
            EXPECT_TRUE(name.ends_with(c.extension)) << name;
        EXPECT_EQ(chosen, listed.back());
        EXPECT_EQ(textfieldtext(c.field), chosen) << c.button;
        EXPECT_FALSE(formvisible(form::fileselector));
        EXPECT_EQ(openmywindow, c.page) << "the page comes back";
        hidemywindow(c.page);
        openmywindow = noid;
    }
    EXPECT_EQ(startupprofilefolder, folder.string());
}

// A profile written by a newer program is refused where a profile is chosen:
// by OK or a double click in Load, and as the start-up profile.
TEST_F(fileselectorwindow, aprofileofanewerversionisrefused)
{
    writefileatomic((folder / "newer.pro").string(), encodefiletext("1.2") + "\r\n");
    const auto expectrefused = [](const char *text) {
        ASSERT_TRUE(mywindows[mywindowid::fileselectormessage].visible);
        EXPECT_EQ(mywindows[mywindowid::fileselectormessage].title, incompatibleprofiletitle);
        EXPECT_EQ(item("fileselectorgeneralmessage"), text);
        click("fileselectorgeneralmessageok");
        EXPECT_FALSE(mywindows[mywindowid::fileselectormessage].visible);
        EXPECT_TRUE(formvisible(form::fileselector)) << "the window stays for another choice";
    };
    open(loadprofiletitle);
    ASSERT_EQ(rows(), (std::vector<std::string>{"home.pro", "newer.pro"}));
    clickrow(1);
    click("acceptfileselector");
    expectrefused(incompatibleprofiletext);
    const listbox &box = listboxes[findlistbox("filelist")];
    fileselectorformimageDblClick(box.x + 10, box.y + 5 + (box.rowheight + box.rowgap) + 2);
    expectrefused(incompatibleprofileusetext);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(activeprofilefile, "home.pro");
    click("cancelfileselector");

    startupprofilefolder = folder.string();
    settextfieldtext("startupprofile", "home.pro");
    open(startupprofiletitle);
    clickrow(1);
    click("acceptfileselector");
    expectrefused(incompatibleprofileusetext);
    EXPECT_EQ(textfieldtext("startupprofile"), "home.pro");
    clickrow(0);
    click("acceptfileselector");
    EXPECT_FALSE(formvisible(form::fileselector)) << "this program's own version passes";
    EXPECT_EQ(textfieldtext("startupprofile"), "home.pro");
}

// "Load Transactions" on a bill lists the profile folder's transaction
// files; one of another profile is refused, one of this profile opens in the
// viewer with the bill's name, and a damaged one keeps what was read.
TEST_F(fileselectorwindow, loadtransactionsopensafileoftheprofileintheviewer)
{
    const auto trn = [](const std::string &owner, int entries, const std::string &tail = {}) {
        std::string text = encodefiletext(owner) + "\r\n1st Jan 2026\r\n31st Mar 2026\r\n";
        for (int n = 0; n < entries; ++n)
            text += encodefiletext("Paid " + std::to_string(n)) + "\r\n" + encodefiletext("12.5") + "\r\n" +
                    encodefiletext("100") + "\r\n" + (n == 0 ? "TRUE" : "FALSE") + "\r\n" + std::to_string(n + 1) +
                    " 0 2026 -1 -1 -1 0\r\n";
        return text + tail;
    };
    const std::string own = "home Power Old Transactions 1st Jan 2026-31st Mar 2026.trn";
    const std::string other = "home Gas Old Transactions 1st Jan 2026-31st Mar 2026.trn";
    const std::string damaged = "home Water Old Transactions 1st Jan 2026-31st Mar 2026.trn";
    writefileatomic((folder / own).string(), trn("home.pro", 2));
    writefileatomic((folder / other).string(), trn("home2.pro", 1));
    writefileatomic((folder / damaged).string(), trn("home.pro", 1, "bad\r\n"));
    billtable[3].inuse = 1;
    billtable[3].name = "Power";
    // As a right press on the bill's row leaves them.
    selectedrecord = 3;
    optionmenucontext = menucontext::bill;

    static std::string seen;
    static std::vector<std::string> listed;
    static bool refused = false;
    runlater([] {
        seen = item("fileselectortitle");
        listed = rows();
        EXPECT_EQ(textfieldtext("filename"), "");
        // Rows by name: other (Gas), own (Power), damaged (Water).
        clickrow(0);
        EXPECT_EQ(textfieldtext("filename"), listed[0]);
        click("acceptfileselector");
        refused = mywindows[mywindowid::fileselectorprompt].visible &&
                  mywindows[mywindowid::fileselectorprompt].title == "Message" &&
                  item("fileselectorpromptmessage") == otherownertransactiontext;
        const std::int16_t yes = findskinelement("fileselectorpromptwindowyes");
        EXPECT_EQ(skinelements[yes].caption, "OK");
        EXPECT_EQ(skinelements[findskinelement("fileselectorpromptwindowno")].shown, 0);
        click("fileselectorpromptwindowyes");
        EXPECT_FALSE(mywindows[mywindowid::fileselectorprompt].visible);
        EXPECT_TRUE(formvisible(form::fileselector));
        // Telling, its one button is its OK, which Enter and Esc answer too.
        for (const std::uint16_t key : {keyenter, keyescape}) {
            click("acceptfileselector");
            EXPECT_TRUE(mywindows[mywindowid::fileselectorprompt].visible);
            fileselectorFormKeyDown(key);
            EXPECT_FALSE(mywindows[mywindowid::fileselectorprompt].visible) << key;
            EXPECT_TRUE(formvisible(form::fileselector));
        }
        clickrow(1);
        click("acceptfileselector");
    });
    processmenuitem(mywindowid::optionsmenu, menucontext::bill, "Load Transactions");
    EXPECT_EQ(seen, loadtransactiontitle);
    EXPECT_EQ(listed, (std::vector<std::string>{other, own, damaged}));
    EXPECT_TRUE(refused);
    EXPECT_FALSE(formvisible(form::fileselector));
    EXPECT_EQ(openmywindow, mywindowid::purgedtransactions);
    EXPECT_TRUE(mywindows[mywindowid::purgedtransactions].visible);
    EXPECT_EQ(item("purgedtransactionsbill"), "Power");
    EXPECT_EQ(item("purgedtransactionsdate"), "1st Jan 2026 to 31st Mar 2026");
    EXPECT_EQ(listboxes[findlistbox("purgedtransactions")].count, 2);
    EXPECT_EQ(purgedtransactiontable[0].details, "Paid 0");
    EXPECT_EQ(purgedtransactiontable[0].generated, 1);
    EXPECT_EQ(purgedtransactiontable[1].date.day, 2);
    EXPECT_EQ(purgedtransactiontable[1].date.month, 0);
    EXPECT_EQ(lastsystemmessage(), "");

    clearlastsystemmessage();
    optionmenucontext = menucontext::bill;
    runlater([] {
        clickrow(2);
        click("acceptfileselector");
    });
    processmenuitem(mywindowid::optionsmenu, menucontext::bill, "Load Transactions");
    EXPECT_EQ(lastsystemmessage(), std::string(transactionloaderrortitle) + ": " + transactionloaderror);
    EXPECT_TRUE(mywindows[mywindowid::purgedtransactions].visible);
    EXPECT_EQ(listboxes[findlistbox("purgedtransactions")].count, 1) << "what was read shows";
    EXPECT_EQ(purgedtransactiontable[0].details, "Paid 0");

    const auto at = pixelofelement("purgedtransactionsok");
    ASSERT_TRUE(at);
    programformimageMouseDown(mousebutton::left, at->x, at->y);
    programformimageMouseUp(mousebutton::left, at->x, at->y);
    EXPECT_FALSE(mywindows[mywindowid::purgedtransactions].visible);
}

// The folder list starts at the drive's root (here a volume of the test's
// own), goes down to the shown folder and lists its sub-folders; a double
// click on a sub-folder shows it, one on the root row goes back up.
TEST_F(fileselectorwindow, adoubleclickonafoldershowsitandtherootrowleadsbackup)
{
    static std::string root;
    root = folder.string();
    setvolumesource([] { return std::vector<mountedvolume>{{root, "TESTDRIVE", true}}; });
    fs::create_directories(folder / "sub" / "inner");
    fs::create_directories(folder / "zeta" / "alpha");
    writefileatomic((folder / "sub" / "work.pro").string(), "x");
    writefileatomic((folder / "sub" / "notes.txt").string(), "x");

    open(loadprofiletitle);
    EXPECT_EQ(textfieldtext("driveletter"), "TESTDRIVE");
    EXPECT_EQ(rows("directorylist"), (std::vector<std::string>{"TESTDRIVE", "sub", "zeta"}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"home.pro"}));

    doubleclickrow(rowof("sub", "directorylist"), "directorylist");
    EXPECT_EQ(fileselectorfolder, (folder / "sub").string());
    EXPECT_EQ(rows("directorylist"), (std::vector<std::string>{"TESTDRIVE", "sub", "inner"}));
    EXPECT_EQ(selectedrow("directorylist"), "sub") << "the chosen folder's row stays chosen";
    EXPECT_EQ(rows(), (std::vector<std::string>{"work.pro"}));
    EXPECT_TRUE(formvisible(form::fileselector));

    doubleclickrow(rowof("inner", "directorylist"), "directorylist");
    EXPECT_EQ(fileselectorfolder, (folder / "sub" / "inner").string());
    EXPECT_TRUE(rows().empty());

    doubleclickrow(0, "directorylist");
    EXPECT_EQ(fileselectorfolder, folder.string());
    EXPECT_EQ(rows("directorylist"), (std::vector<std::string>{"TESTDRIVE", "sub", "zeta"}));
    EXPECT_EQ(selectedrow("directorylist"), "TESTDRIVE");
    EXPECT_EQ(rows(), (std::vector<std::string>{"home.pro"}));

    // The press that ends the double click on "zeta" does not choose "alpha",
    // which the refilled list now holds under the pointer; the next press
    // chooses its row.
    doubleclickrow(rowof("zeta", "directorylist"), "directorylist");
    ASSERT_EQ(rows("directorylist"), (std::vector<std::string>{"TESTDRIVE", "zeta", "alpha"}));
    EXPECT_EQ(selectedrow("directorylist"), "zeta");
    clickrow(rowof("alpha", "directorylist"), "directorylist");
    EXPECT_EQ(selectedrow("directorylist"), "alpha");
    EXPECT_EQ(fileselectorfolder, (folder / "zeta").string()) << "a single press opens no folder";
    doubleclickrow(0, "directorylist");
    EXPECT_EQ(fileselectorfolder, folder.string());

    // A profile in a sub-folder reached so loads from there.
    doubleclickrow(rowof("sub", "directorylist"), "directorylist");
    doubleclickrow(0, "filelist");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(profilefolder, (folder / "sub").string());
    EXPECT_EQ(activeprofilefile, "work.pro");
}

// The drive menu is built from the volumes mounted when it opens: the root,
// the home folder and the removable volumes, by name. An item moves both
// lists to that volume's root; Esc or a press outside only closes it.
TEST_F(fileselectorwindow, thedrivemenuliststhevolumesandmovesthelists)
{
    static std::string stick, fixed;
    stick = (folder / "stick").string();
    fixed = (folder / "fixed").string();
    fs::create_directories(folder / "stick" / "backup");
    fs::create_directories(folder / "fixed");
    writefileatomic((folder / "stick" / "away.pro").string(), "x");
    setvolumesource([] { return std::vector<mountedvolume>{{"/", "/", false}, {fixed, "FIXED", false}}; });
    open(saveprofileastitle);
    const auto cancel = pixelofelement("cancelfileselector");
    ASSERT_TRUE(cancel);
    // Plugged in while the window is open: the menu is built when it opens.
    setvolumesource([] {
        return std::vector<mountedvolume>{{"/", "/", false}, {fixed, "FIXED", false}, {stick, "MY STICK", true}};
    });
    openmenu("driveselector");
    const mywindow &menu = mywindows[mywindowid::driveselector];
    ASSERT_TRUE(menu.visible);
    EXPECT_EQ(openmywindow, mywindowid::driveselector);
    EXPECT_EQ(menu.title, "Select A Drive");
    std::vector<std::string> items(menu.items, menu.items + menu.itemcount);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items.front(), "/");
    EXPECT_EQ(items.back(), "MY STICK");
    EXPECT_EQ(std::count(items.begin(), items.end(), "FIXED"), 0) << "a fixed volume is no drive";

    // Esc and a press beside the menu close it and do nothing else.
    fileselectorFormKeyDown(keyescape);
    EXPECT_FALSE(menu.visible);
    EXPECT_EQ(openmywindow, noid);
    openmenu("driveselector");
    ASSERT_TRUE(menu.visible);
    fileselectorformimageMouseDown(mousebutton::left, cancel->x, cancel->y);
    fileselectorformimageMouseUp(mousebutton::left, cancel->x, cancel->y);
    EXPECT_FALSE(menu.visible);
    EXPECT_TRUE(formvisible(form::fileselector)) << "the press only closed the menu";

    // The pointer over the last item highlights it; a press chooses it.
    openmenu("driveselector");
    ASSERT_TRUE(menu.visible);
    const int pitch = skinsettings[skinline::menuitemheight].number + skinsettings[skinline::menuitemgap].number;
    const int x = menu.x + menu.itemx + 5;
    const int y = menu.y + menu.firstitemy + pitch * (menu.itemcount - 1) + 3;
    fileselectorformimageMouseMove(x, y);
    EXPECT_EQ(highlightedmywindowitem, menu.itemcount - 1);
    fileselectorformimageMouseDown(mousebutton::left, x, y);
    fileselectorformimageMouseUp(mousebutton::left, x, y);
    EXPECT_FALSE(menu.visible);
    EXPECT_EQ(openmywindow, noid);
    EXPECT_EQ(fileselectorfolder, stick);
    EXPECT_EQ(textfieldtext("driveletter"), "MY STICK");
    EXPECT_EQ(rows("directorylist"), (std::vector<std::string>{"MY STICK", "backup"}));
    EXPECT_EQ(selectedrow("directorylist"), "MY STICK");
    EXPECT_EQ(rows(), (std::vector<std::string>{"away.pro"}));

    // Saved there, under the typed name.
    typeandaccept("Travel");
    EXPECT_EQ(profilefolder, stick);
    EXPECT_TRUE(fs::exists(folder / "stick" / "travel.pro"));
}

// Choosing a sound: the folder is the program's own and fixed, the drive
// controls are hidden, and Up, Down and a press on a file put its name into
// the field and play it; a file that cannot be played silences the program.
TEST_F(fileselectorwindow, soundsarechoseninthefixedsoundsfolderandplayedonthewayalong)
{
    const std::string savedprogramfolder = programfolder;
    programfolder = folder.string();
    fs::create_directories(folder / "Sounds" / "more");
    writebytes((folder / "Sounds" / "bell.wav").string(), pcmwave());
    writebytes((folder / "Sounds" / "broken.wav").string(), "not a wave");
    writebytes((folder / "Sounds" / "chime.wav").string(), pcmwave());
    setaudiooutputdisabled(true);
    audiounavailable = 0;
    settextfieldtext("normalsound", "");
    open(normalsoundtitle);

    EXPECT_EQ(fileselectorfolder, (folder / "Sounds").string());
    EXPECT_EQ(rows(), (std::vector<std::string>{"bell.wav", "broken.wav", "chime.wav"}));
    EXPECT_EQ(skinelements[findskinelement("driveselector")].shown, 0);
    EXPECT_EQ(textfields[findtextfield("driveletter")].shown, 0);
    const int more = rowof("more", "directorylist");
    ASSERT_GE(more, 0);
    doubleclickrow(more, "directorylist");
    EXPECT_EQ(fileselectorfolder, (folder / "Sounds").string()) << "the folder cannot be changed";
    EXPECT_EQ(selectedrow("directorylist"), "Sounds") << "nor a row of it chosen";
    const auto arrow = pixelofelement("driveselector");
    EXPECT_FALSE(arrow) << "the hidden drive arrow takes no press";

    const struct {
        std::uint16_t key;
        const char *name;
        std::uint8_t unavailable;
    } steps[] = {
        {keyarrowup, "bell.wav", 0},     // none chosen: the first
        {keyarrowup, "bell.wav", 0},     // no further than the first
        {keyarrowdown, "broken.wav", 1}, // cannot be played
        {keyarrowdown, "chime.wav", 1},  // nothing more is tried
        {keyarrowdown, "chime.wav", 1},  // no further than the last
    };
    for (const auto &step : steps) {
        fileselectorFormKeyDown(step.key);
        EXPECT_EQ(textfieldtext("filename"), step.name);
        EXPECT_EQ(selectedrow("filelist"), step.name);
        EXPECT_EQ(audiounavailable, step.unavailable) << step.name;
    }
    audiounavailable = 0;
    clickrow(1);
    EXPECT_EQ(textfieldtext("filename"), "broken.wav");
    EXPECT_EQ(audiounavailable, 1) << "a pressed file is played too";

    // Up and Down belong to the name while it is typed (in the modes that take one).
    click("cancelfileselector");
    programfolder = savedprogramfolder;
    audiounavailable = 0;
    setaudiooutputdisabled(false);
    writefileatomic((folder / "work.pro").string(), "x");
    open(saveprofileastitle);
    EXPECT_EQ(skinelements[findskinelement("driveselector")].shown, 1);
    EXPECT_EQ(textfields[findtextfield("driveletter")].shown, 1);
    const std::int16_t field = findtextfield("filename");
    fileselectorformimageMouseDown(mousebutton::left, textfields[field].x + 5, textfields[field].y + 5);
    fileselectorformimageMouseUp(mousebutton::left, textfields[field].x + 5, textfields[field].y + 5);
    ASSERT_EQ(editedtextfield, field);
    fileselectorFormKeyDown(keyarrowdown);
    EXPECT_EQ(selectedrow("filelist"), "home.pro");
    EXPECT_EQ(textfieldtext("filename"), "home.pro");
}

TEST_F(fileselectorwindow, escanswersitsboxesandthenclosesthewindowasitscanceldoes)
{
    writefileatomic((folder / "other.pro").string(), "x");
    open(saveprofileastitle);
    typeandaccept("OTHER");
    ASSERT_TRUE(mywindows[mywindowid::fileselectorprompt].visible);
    fileselectorFormKeyDown(keyenter);
    EXPECT_TRUE(mywindows[mywindowid::fileselectorprompt].visible) << "Enter answers no question";
    fileselectorFormKeyDown(keyescape);
    EXPECT_FALSE(mywindows[mywindowid::fileselectorprompt].visible);
    EXPECT_EQ(readwholefile((folder / "other.pro").string(), 100), std::optional<std::string>("x")) << "Esc is not Yes";
    // The message's one button is its OK, which Enter and Esc answer alike.
    for (const std::uint16_t key : {keyenter, keyescape}) {
        typeandaccept("../x");
        ASSERT_TRUE(mywindows[mywindowid::fileselectormessage].visible);
        fileselectorFormKeyDown(key);
        EXPECT_FALSE(mywindows[mywindowid::fileselectormessage].visible) << key;
        EXPECT_TRUE(formvisible(form::fileselector));
    }
    // Typing in the name field, Esc only ends the typing: the name is kept as
    // typed and the window stays. Esc again, on the window, is its Cancel.
    typeintoname("Never");
    fileselectoreditboxKeyDown(keyescape);
    EXPECT_TRUE(formvisible(form::fileselector));
    EXPECT_EQ(editedtextfield, noid);
    EXPECT_FALSE(editboxshown(form::fileselector));
    EXPECT_EQ(textfieldtext("filename"), "Never");
    fileselectorFormKeyDown(keyescape);
    EXPECT_FALSE(formvisible(form::fileselector));
    EXPECT_EQ(activeprofilefile, "home.pro");
    EXPECT_FALSE(fs::exists(folder / "never.pro"));
    EXPECT_FALSE(fs::exists(folder / "Never.pro"));
    // On the window, Esc is Cancel too.
    open(loadprofiletitle);
    fileselectorFormKeyDown(keyescape);
    EXPECT_FALSE(formvisible(form::fileselector));
    EXPECT_EQ(reloads, 0);
}

// With Globalprefs.dat a link into a folder others can write to (read, never
// written), every way that saves the profile and then the global preferences
// saves the profile and says only what failed: no "Save Failed", the refused
// global preferences told once a run and logged each time.
TEST_F(fileselectorwindow, eachsavewiththeglobalpreferencesunwritabletellsonlywhatfailed)
{
    const fs::path shared = folder / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all);
    const std::string global = "FALSE\r\n" + folder.string() + "\r\nhome.pro\r\n";
    std::ofstream((shared / "Globalprefs.dat").string(), std::ios::binary) << global;
    fs::create_symlink(shared / "Globalprefs.dat", folder / "Globalprefs.dat");
    writefileatomic((folder / "work.pro").string(), "x");
    const auto refusallogged = [this] {
        const std::string log = readwholefile((folder / "ErrorLog.txt").string()).value_or("");
        return log.find("Unable to save the global preferences") != std::string::npos;
    };
    const auto preferences = [] {
        processmenuitem(mywindowid::fileoptions, 0, "Preferences");
        skinelements[findskinelement("displaymilitarytime")].state = 1;
        clickon("acceptprofilepreferencesgeneral");
        const std::string saved = readwholefile(joinpath(profilefolder, "home.pro")).value_or("");
        const std::vector<std::string_view> lines = splitfilelines(saved);
        EXPECT_TRUE(lines.size() > 5 && lines[5] == "TRUE") << "military time is saved";
    };
    const struct {
        const char *what;
        std::function<void()> save;
        std::vector<const char *> written;
    } paths[] = {
        {"OK of the preferences", preferences, {"home.pro", "home.d26"}},
        {"the start-up profile's Select, then OK",
         [] {
             processmenuitem(mywindowid::fileoptions, 0, "Preferences");
             clickon("profilepreferencesgeneralglobal");
             runlater([] {
                 clickrow(rowof("work.pro", "filelist"));
                 click("acceptfileselector");
             });
             clickon("selectstartupprofile");
             EXPECT_EQ(textfieldtext("startupprofile"), "work.pro");
             clickon("acceptglobalpreferences");
             EXPECT_EQ(startupprofilefile, "work.pro");
         },
         {"home.pro", "home.d26"}},
        {"Save Profile As while the first run waits",
         [] {
             firstrunpending = 1;
             open(saveprofileastitle);
             typeandaccept("other");
             EXPECT_EQ(startupprofilefile, "other.pro");
         },
         {"other.pro", "other.d26"}},
        {"New Profile while the first run waits",
         [] {
             firstrunpending = 1;
             open(newprofiletitle);
             typeandaccept("fresh");
             EXPECT_EQ(startupprofilefile, "fresh.pro");
         },
         {"home.d26", "fresh.pro", "fresh.d26"}},
        {"Load Profile over a recovered start-up profile",
         [] {
             ASSERT_EQ(goonunderrecoveredname("home", "26"), "home-recovered.pro");
             activedatafile = "home-recovered.d26";
             open(loadprofiletitle);
             clickrow(rowof("work.pro", "filelist"));
             click("acceptfileselector");
             EXPECT_EQ(reloads, 1);
         },
         {"home-recovered.pro", "home-recovered.d26"}},
    };
    for (const auto &path : paths) {
        SCOPED_TRACE(path.what);
        resetglobalprefsstate();
        resetprofilesavingstate();
        profilefolder = startupprofilefolder = folder.string();
        activeprofilefile = startupprofilefile = "home.pro";
        activedatafile = "home.d26";
        firstrunpending = 0;
        profileoptions.displaymilitarytime = 0;
        reloads = 0;
        for (const char *name : path.written)
            if (std::string(name) != "home.pro")
                fs::remove(folder / name);
        ASSERT_TRUE(saveprofilepreferences("home.pro"));
        fs::remove(folder / "ErrorLog.txt");

        path.save();
        hideform(form::fileselector); // as the reload's end does
        EXPECT_NE(openmywindow, mywindowid::generalmessage) << mywindows[mywindowid::generalmessage].title;
        EXPECT_NE(openmywindow, mywindowid::fileselectormessage) << item("fileselectorgeneralmessage");
        for (const char *name : path.written)
            EXPECT_TRUE(fs::is_regular_file(folder / name)) << name << " was not saved";
        EXPECT_STREQ(untoldglobalrefusal(), globalrefusedtext);
        EXPECT_EQ(readwholefile((shared / "Globalprefs.dat").string()), global);
        hidemywindow(openmywindow);
        openmywindow = noid;
    }

    // Once told, a refusal later in the run is only logged.
    activeprofilefile = "home.pro";
    activedatafile = "home.d26";
    fs::remove(folder / "ErrorLog.txt");
    preferences();
    EXPECT_NE(openmywindow, mywindowid::generalmessage);
    EXPECT_STREQ(untoldglobalrefusal(), nullptr);
    EXPECT_TRUE(refusallogged());
}
