#include "organiser/todos.h"

#include "organiser/selection.h"
#include "organiser/undopoints.h"
#include "platform/editbox.h"
#include "platform/forms.h"
#include "qtapp.h"
#include "shell/menucommands.h"
#include "skin/formids.h"
#include "skin/listpresses.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skinload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct entry {
    const char *text;
    bool folder;
    const char *in; // the folder of an item
};

// Empties the table first, then writes entry i into record i, so records past the list stay blank;
// the list must not exceed the table's size.
void filltodos(const std::vector<entry> &entries)
{
    cleartodos();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        todotable[i].text = entries[i].text;
        todotable[i].isfolder = entries[i].folder;
        todotable[i].folder = entries[i].in;
    }
}

// Reads every record's text in table order and drops only the trailing blanks: a blanked record in
// the middle stays as "", so gaps left by deletion show. For example, records Work, Report, Milk
// with the first two blanked give {"", "", "Milk"}.
std::vector<std::string> texts()
{
    std::vector<std::string> found;
    for (const todoitem &item : todotable)
        found.push_back(item.text.str());
    while (!found.empty() && found.back().empty())
        found.pop_back();
    return found;
}

TEST(todotable, sortputsfoldersinnameorderwiththeiritemsthenthetoplevel)
{
    // Expected order: folders by name, each followed by its items in their original order, then
    // top-level items, then "Lost", whose folder "gone" matches no folder and so goes to the end.
    filltodos({{"Top one", false, ""},
               {"zebra", true, ""},
               {"In zebra", false, "zebra"},
               {"Apple", true, ""},
               {"Top two", false, ""},
               {"In apple", false, "Apple"},
               {"Lost", false, "gone"},
               {"Second in zebra", false, "zebra"}});
    // Marks "In zebra", which the sort moves to index 3; finding the mark there shows that whole
    // records move, not just their text.
    todotable[2].highlighted = 1;
    sorttodos();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Apple", "In apple", "zebra", "In zebra", "Second in zebra", "Top one",
                                                 "Top two", "Lost"}));
    EXPECT_EQ(todotable[3].highlighted, 1) << "whole records move";
}

TEST(todotable, deletingafoldertakesitsitemsandcompactionclosesthegaps)
{
    filltodos({{"Work", true, ""}, {"Report", false, "Work"}, {"Milk", false, ""}, {"Memo", false, "Work"}});
    currenttodofolder = "Work";
    // Deleting the open folder blanks its record and both of its items where they stand, clears
    // the open folder name and resets the folder flag; Milk stays at index 2 until compaction.
    deletetodofolder(0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "", "Milk"}));
    EXPECT_EQ(currenttodofolder, "");
    EXPECT_EQ(todotable[0].isfolder, 0);
    compacttodos();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Milk"}));

    // Index 0 now holds Milk, a plain item, and deleting it also empties the table.
    deletetodofolder(0);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(todotable[0].folder, "");
}

// The one-line editor and the add line on the main window as the program builds it.
class todoentry : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The Qt application must exist before the skin and form are loaded.
        ensureqtapplication();
        ASSERT_TRUE(loadprogramskin(ORVANE_PROGRAM_DIR));
        // Forms outlive a single test, so the main window is created only by the first test that
        // needs it.
        if (!formexists(form::mainwindow))
            createform(form::mainwindow, "test", {});
        createeditbox(form::mainwindow, maineditboxhandlers());
        cleartodos();
        clearundopoints();
    }
    void TearDown() override
    {
        parkeditbox(form::mainwindow);
    }

    // The editor's text committed under the title, into entry record (noid: a new one).
    static void commit(std::string_view title, const std::string &typed, std::uint16_t record)
    {
        // The editor's title is what picks the commit's action: new item, new folder, rename
        // folder or edit item.
        mywindows[mywindowid::generaleditor].title = std::string(title);
        settextfieldtext("generalremindertext", typed);
        selectedrecord = record;
        committodoeditor();
    }

    // Fills the main window's two add-line fields and adds from them, as pressing add would.
    static void add(const std::string &typed, const std::string &folder)
    {
        settextfieldtext("todotext", typed);
        settextfieldtext("todofolder", folder);
        addtodofromline();
    }

    static std::string messagetext()
    {
        const std::int16_t item = findtextitem("generalmessage");
        // Gives "?" when no message item exists, so the comparison fails instead of indexing with
        // -1.
        return item >= 0 ? textitems[item].text : std::string("?");
    }
};

TEST_F(todoentry, NewItemsGoIntoTheOpenFolderWhichIsMadeWhenMissing)
{
    add("Milk", "");
    add("Report", "Work");
    // The new folder "Work" is placed ahead of the top-level Milk, with Report under it.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Work", "Report", "Milk"}));
    EXPECT_EQ(todotable[0].isfolder, 1);
    EXPECT_EQ(todotable[0].folderopen, 1);
    EXPECT_EQ(todotable[1].folder, "Work");
    EXPECT_EQ(undoname, "add todo item");
    // After adding, the add line is reset to its prompt text.
    EXPECT_EQ(textfieldtext("todotext"), "New ToDo Item");
    EXPECT_EQ(todocountstext(), "2 items, 1 folder");
}

TEST_F(todoentry, EditingAnItemKeepsItInItsFolder)
{
    add("Report", "Work");
    add("Milk", "");
    // Clears the open folder so the test shows the edit keeps the item's own folder rather than
    // taking the open one.
    currenttodofolder = ""; // the user cleared the folder field meanwhile
    commit(edittodotitle, "Final report", std::uint16_t(findtodofolder("Report")));
    const std::int16_t edited = findtodofolder("Final report");
    ASSERT_GE(edited, 0);
    EXPECT_EQ(todotable[edited].folder, "Work");
    EXPECT_EQ(findtodofolder("Report"), -1);
    EXPECT_EQ(undoname, "add/update todo item");
}

TEST_F(todoentry, DuplicatesAndEmptyFolderNamesAreRefusedWithoutAnUndoPoint)
{
    add("Milk", "");
    add("Report", "Work");
    clearundopoints();
    // A refused folder name goes back to the folder editor after the message.
    struct refusal {
        std::string_view title;
        const char *typed;
        const char *message;
        mywindowid::id backto;
    };
    // Commits compare names without regard to letter case and against both items and folders.
    // Folder refusals leave the editor as the message's return window, while item refusals give
    // noid.
    for (const refusal &c :
         {refusal{newtodotitle, "MILK", "ToDo item already exists", noid},
          refusal{newtodotitle, "work", "A ToDo folder with that name exists", noid},
          refusal{newfoldertitle, "WORK", "Folder name already in use", mywindowid::generaleditor},
          refusal{newfoldertitle, "milk", "A ToDo item exists with that name", mywindowid::generaleditor},
          refusal{newfoldertitle, "", "Invalid folder name", mywindowid::generaleditor}}) {
        // Each case starts from the editor open and the message hidden, so its own refusal decides
        // the outcome.
        hidemywindow(mywindowid::generalmessage);
        previousmywindow = noid;
        openmywindow = mywindowid::generaleditor;
        commit(c.title, c.typed, noid);
        EXPECT_EQ(messagetext(), c.message) << c.typed;
        EXPECT_EQ(openmywindow, mywindowid::generalmessage) << c.typed;
        EXPECT_EQ(previousmywindow, c.backto) << c.typed;
        EXPECT_EQ(undoavailable, 0) << c.typed;
        EXPECT_EQ(texts(), (std::vector<std::string>{"Work", "Report", "Milk"})) << c.typed;
    }
    // findtodofolder itself takes the name exactly.
    EXPECT_EQ(findtodofolder("work"), -1);
    EXPECT_EQ(findtodofolder("Work"), 0);
}

TEST_F(todoentry, RenamingAFolderTakesItsItemsAlong)
{
    add("Report", "Work");
    add("Memo", "Work");
    // Record 0 is the folder "Work"; renaming it renames the items' folder field too, along with
    // the open folder name.
    commit(renamefoldertitle, "Office", 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Office", "Report", "Memo"}));
    EXPECT_EQ(todotable[1].folder, "Office");
    EXPECT_EQ(todotable[2].folder, "Office");
    EXPECT_EQ(currenttodofolder, "Office");
    EXPECT_EQ(undoname, "rename folder");
}

TEST_F(todoentry, TheCountsTextReadsAsAUserWouldSayIt)
{
    struct countcase {
        int items, folders, highlighted;
        const char *text;
    };
    // Folders are written before items. An empty table gives an empty text, counts of one take the
    // singular, and "highlighted" appears only when a highlighted item exists.
    for (const countcase c : {countcase{0, 0, 0, ""},
                              {1, 2, 0, "1 item, 2 folders"},
                              {2, 1, 0, "2 items, 1 folder"},
                              {0, 1, 0, "1 folder"},
                              {0, 3, 0, "3 folders"},
                              {1, 0, 1, "1 item, 1 highlighted"},
                              {3, 0, 2, "3 items, 2 highlighted"}}) {
        cleartodos();
        int next = 0;
        for (int k = 0; k < c.folders; ++k, ++next) {
            todotable[next].text = "F" + std::to_string(k);
            todotable[next].isfolder = 1;
        }
        for (int k = 0; k < c.items; ++k, ++next) {
            todotable[next].text = "I" + std::to_string(k);
            todotable[next].highlighted = k < c.highlighted ? 1 : 0;
        }
        EXPECT_EQ(todocountstext(), c.text) << c.items << "/" << c.folders << "/" << c.highlighted;
        // Folders are not counted as items.
        EXPECT_EQ(counttodoitems(), c.items);
    }
}

TEST_F(todoentry, AFullTableRefusesTheAddLineAndTheNewFolder)
{
    // Fills every record, so neither the add line nor a new folder can find a free one.
    for (int k = 0; k < todocount; ++k)
        todotable[k].text = "T" + std::to_string(k);
    add("One more", "");
    EXPECT_EQ(messagetext(), "Max limit reached");
    commit(newfoldertitle, "Folder", noid);
    EXPECT_EQ(messagetext(), "Max limit reached");
    EXPECT_EQ(undoavailable, 0);
    EXPECT_EQ(findtodofolder("One more"), -1);
}

// "New Folder" opens its editor whatever the table holds; with all 300
// entries used the commit is refused, changing nothing and taking no undo
// point, and the message's OK leaves no editor behind.
TEST_F(todoentry, NewFolderOnAFullTableOpensTheEditorAndTheCommitIsRefused)
{
    for (int k = 0; k < todocount; ++k)
        todotable[k].text = "T" + std::to_string(k);
    optionmenucontext = menucontext::todo; // the menu of a to-do row
    // Chosen from the options menu with the to-do context, the same way a user would select it.
    processmenuitem(mywindowid::optionsmenu, menucontext::todo, "New Folder");
    ASSERT_EQ(openmywindow, mywindowid::generaleditor);
    EXPECT_EQ(mywindows[mywindowid::generaleditor].title, newfoldertitle);
    EXPECT_EQ(textfieldtext("generalremindertext"), "New Folder");
    settextfieldtext("generalremindertext", "Garden");
    committodoeditor();
    EXPECT_EQ(openmywindow, mywindowid::generalmessage);
    EXPECT_EQ(messagetext(), "Max limit reached");
    EXPECT_EQ(previousmywindow, noid) << "OK has no editor to go back to";
    EXPECT_EQ(undoavailable, 0);
    EXPECT_EQ(findtodofolder("Garden"), -1);
    EXPECT_EQ(todotable[todocount - 1].text, "T299");
}

} // namespace
