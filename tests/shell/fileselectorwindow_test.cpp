// The file selector window on the default skin, driven through its presses:
// the File menu opens it in its mode; a typed name is refused with a message
// when it is not plain or already taken in any case; Save Profile As writes
// under the new name (asking before it overwrites); New and Load save the
// open profile before switching.
#include "realskin.h"

#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "profiles/editions.h"
#include "profiles/fileselector.h"
#include "profiles/fileselectorwindow.h"
#include "profiles/profilesaving.h"
#include "profiles/profileshost.h"
#include "shell/menucommands.h"
#include "shell/pressdispatch.h"
#include "shell/releasedispatch.h"
#include "skin/formids.h"
#include "skin/hittest.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include "skinload.h"

#include <filesystem>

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

// A press on the name field, the name typed into the edit box, then OK.
void typeandaccept(const std::string &typed)
{
    const std::int16_t field = findtextfield("filename");
    ASSERT_GE(field, 0);
    const textfield &record = textfields[field];
    fileselectorformimageMouseDown(mousebutton::left, record.x + 5, record.y + 5);
    fileselectorformimageMouseUp(mousebutton::left, record.x + 5, record.y + 5);
    ASSERT_EQ(editedtextfield, field) << "the name field takes typing";
    seteditboxtext(form::fileselector, typed);
    click("acceptfileselector");
}

void clickrow(int row)
{
    const listbox &box = listboxes[findlistbox("filelist")];
    const int y = box.y + 5 + row * (box.rowheight + box.rowgap) + 2;
    fileselectorformimageMouseDown(mousebutton::left, box.x + 10, y);
    fileselectorformimageMouseUp(mousebutton::left, box.x + 10, y);
}

std::vector<std::string> rows()
{
    const listbox &box = listboxes[findlistbox("filelist")];
    std::vector<std::string> texts;
    for (int row = 0; row < box.count; ++row)
        texts.push_back(box.rows[std::size_t(row)].text);
    return texts;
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
        folder = fs::temp_directory_path() /
                 ("orvane-selectorwindow-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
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
    } modes[] = {{"New Profile", newprofiletitle},
                 {"Load Profile", loadprofiletitle},
                 {"Save Profile As", saveprofileastitle}};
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
        {newprofiletitle, "HOME", profileexiststext},       {newprofiletitle, "../x", notplainnametext},
        {newprofiletitle, "a/b", notplainnametext},         {newprofiletitle, ".pro", notplainnametext},
        {saveprofileastitle, "..\\x", notplainnametext},    {saveprofileastitle, ".hidden", notplainnametext},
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
        std::uint16_t page;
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
