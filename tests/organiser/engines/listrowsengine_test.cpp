// Which records the organiser's to-do and log lists hold and in what order,
// on the tables alone: the to-dos less a closed folder's items, and the
// reminder log through its filters. (The day's lists are the slots' engine's.)
#include "organiser/reminderlog.h"
#include "organiser/reminderlogview.h"
#include "organiser/todos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

TEST(listrowsengine, AClosedFoldersItemsHaveNoRowButTheFolderKeepsIts)
{
    const auto put = [](std::uint16_t entry, const char *text, const char *folder, bool isfolder, bool open) {
        todoitem &item = todotable[entry];
        item.text = text;
        item.folder = folder;
        item.isfolder = isfolder ? 1 : 0;
        item.folderopen = open ? 1 : 0;
    };
    put(0, "Shopping", "", true, false);
    put(1, "Milk", "Shopping", false, false);
    put(2, "Post letter", "", false, false);
    put(3, "Work", "", true, true);
    put(4, "Report", "Work", false, false);
    put(6, "Bread", "Shopping", false, false); // entry 5 free
    static std::uint16_t rows[todocount];
    const int count = todorows(rows);
    // The closed Shopping folder hides Milk and Bread but keeps its own row, while the open Work
    // folder shows Report. Free entry 5 is never listed.
    EXPECT_EQ(std::vector<std::uint16_t>(rows, rows + count), (std::vector<std::uint16_t>{0, 2, 3, 4}));

    todotable[0].folderopen = 1;
    const int opened = todorows(rows);
    // The rows follow table order, not folder grouping, so Bread at entry 6 comes after Work's
    // Report.
    EXPECT_EQ(std::vector<std::uint16_t>(rows, rows + opened), (std::vector<std::uint16_t>{0, 1, 2, 3, 4, 6}));
}

TEST(listrowsengine, TheLogShowsTheTickedKindsAndAlwaysItsNotices)
{
    struct entrycase {
        std::int16_t kind;
        const char *text;
    };
    const entrycase entries[] = {{dailyreminderkind, "daily"},
                                 {generalreminderkind, "general"},
                                 {todoreminderkind, "todo"},
                                 {billreminderkind, "bill"},
                                 {timerexpiredkind, "timer"},
                                 {transactionsarchivedkind, "archived"},
                                 {interestfreeendedkind, "interest free"},
                                 {supportmessagekind, "message"},
                                 {5, "unknown kind"}};
    // Kind 5 matches no named kind and shows under none of the filters.
    for (const entrycase &e : entries)
        addreminderlogentry(e.kind, 0, 3, 15, 5, 900, e.text, 0, 0);

    // The texts are sorted so that the checks do not depend on row order.
    const auto shown = [](const logrowfilters &filters) {
        static std::uint16_t rows[reminderlogcount];
        const int count = reminderlogrows(16, filters, rows);
        std::vector<std::string> texts;
        for (int row = 0; row < count; ++row)
            texts.push_back(reminderlog[rows[row]].text);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    // Default filters tick all four reminder kinds.
    EXPECT_EQ(shown(logrowfilters{}), (std::vector<std::string>{"archived", "bill", "daily", "general", "interest free",
                                                                "message", "timer", "todo"}));
    // With every flag off, only the notices remain: timer expiry, archiving, interest-free end and
    // messages.
    EXPECT_EQ(shown(logrowfilters{false, false, false, false}),
              (std::vector<std::string>{"archived", "interest free", "message", "timer"}));
    // The second and fourth flags bring back the general and bill reminders.
    EXPECT_EQ(shown(logrowfilters{false, true, false, true}),
              (std::vector<std::string>{"archived", "bill", "general", "interest free", "message", "timer"}));
}

} // namespace
