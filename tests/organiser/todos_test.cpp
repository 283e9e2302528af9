#include "organiser/todos.h"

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

void filltodos(const std::vector<entry> &entries)
{
    cleartodos();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        todotable[i].text = entries[i].text;
        todotable[i].isfolder = entries[i].folder;
        todotable[i].folder = entries[i].in;
    }
}

std::vector<std::string> texts()
{
    std::vector<std::string> found;
    for (const todoitem &item : todotable)
        found.push_back(item.text);
    while (!found.empty() && found.back().empty())
        found.pop_back();
    return found;
}

TEST(todotable, sortputsfoldersinnameorderwiththeiritemsthenthetoplevel)
{
    filltodos({{"Top one", false, ""},
               {"zebra", true, ""},
               {"In zebra", false, "zebra"},
               {"Apple", true, ""},
               {"Top two", false, ""},
               {"In apple", false, "Apple"},
               {"Lost", false, "gone"},
               {"Second in zebra", false, "zebra"}});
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
    deletetodofolder(0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "", "Milk"}));
    EXPECT_EQ(currenttodofolder, "");
    EXPECT_EQ(todotable[0].isfolder, 0);
    compacttodos();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Milk"}));

    deletetodofolder(0);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(todotable[0].folder, "");
}

} // namespace
