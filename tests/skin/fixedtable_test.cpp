#include "skin/fixedtable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace {

// Shaped like the program's records: a non-zero default, a text, and a field
// with no default of its own, which must read 0 as it did in a static array.
struct record {
    std::uint16_t id = 0xFFFF;
    std::string text;
    std::int32_t count;
};

constexpr std::size_t recordcount = 40;

// Fails to compile if the table ever needs code before main to start empty.
constinit fixedtable<record, recordcount> globaltable;

bool isdefault(const record &entry)
{
    return entry.id == 0xFFFF && entry.text.empty() && entry.count == 0;
}

TEST(fixedtable, anunusedtableisnotbuilt)
{
    EXPECT_FALSE(globaltable.built());
    fixedtable<record, recordcount> table;
    EXPECT_FALSE(table.built());
    EXPECT_EQ(table.size(), recordcount);
    // Resetting an unbuilt table leaves it unbuilt.
    table.reset();
    EXPECT_FALSE(table.built());
}

TEST(fixedtable, firstaccessbuildsdefaultrecords)
{
    // Each way in builds the table, reads included.
    struct accessor {
        const char *name;
        void (*use)(fixedtable<record, recordcount> &table);
    };
    const accessor accessors[] = {
        {"index", [](fixedtable<record, recordcount> &table) { table[7].id = 3; }},
        {"const index", [](fixedtable<record, recordcount> &table) { (void)std::as_const(table)[0]; }},
        {"begin", [](fixedtable<record, recordcount> &table) { (void)table.begin(); }},
        {"const end", [](fixedtable<record, recordcount> &table) { (void)std::as_const(table).end(); }},
        {"data", [](fixedtable<record, recordcount> &table) { (void)table.data(); }},
    };
    for (const accessor &way : accessors) {
        fixedtable<record, recordcount> table;
        way.use(table);
        ASSERT_TRUE(table.built()) << way.name;
        for (std::size_t index = 0; index < recordcount; ++index) {
            if (index != 7) {
                EXPECT_TRUE(isdefault(table[index])) << way.name << " record " << index;
            }
        }
    }
}

TEST(fixedtable, writesstayandresetreturnsrecordstodefault)
{
    fixedtable<record, recordcount> table;
    record &first = table[0];
    table[0] = {1, "dentist", 5};
    table[recordcount - 1].text = "last";
    EXPECT_EQ(table[0].text, "dentist");
    EXPECT_EQ(table[recordcount - 1].text, "last");

    table.reset();
    EXPECT_TRUE(table.built());
    for (const record &entry : table)
        EXPECT_TRUE(isdefault(entry));
    // The records are reset in place: a reference taken before still holds.
    EXPECT_EQ(&first, &table[0]);
}

TEST(fixedtable, iterationcoverseveryrecord)
{
    fixedtable<record, recordcount> table;
    std::size_t visited = 0;
    for (record &entry : table)
        entry.count = std::int32_t(++visited);
    EXPECT_EQ(visited, recordcount);
    EXPECT_EQ(std::size_t(table.end() - table.begin()), recordcount);
    EXPECT_EQ(table.data(), &table[0]);
    EXPECT_EQ(table[recordcount - 1].count, std::int32_t(recordcount));

    const fixedtable<record, recordcount> &readonly = table;
    std::size_t total = 0;
    for (const record &entry : readonly)
        total += std::size_t(entry.count);
    EXPECT_EQ(total, recordcount * (recordcount + 1) / 2);
}

// A record holding a table (a list box and its rows) is put back to its
// defaults by assigning a fresh record: the table moves with it.
TEST(fixedtable, atableinsidearecordresetswithitsrecord)
{
    struct holder {
        std::string name;
        fixedtable<record, recordcount> rows;
    };
    fixedtable<holder, 3> holders;
    holders[1].name = "list";
    holders[1].rows[5].text = "row";

    holders.reset();
    EXPECT_TRUE(holders[1].name.empty());
    EXPECT_FALSE(holders[1].rows.built());
    for (const record &entry : holders[1].rows)
        EXPECT_TRUE(isdefault(entry));

    fixedtable<record, recordcount> moved(std::move(holders[1].rows));
    EXPECT_TRUE(moved.built());
    EXPECT_FALSE(holders[1].rows.built());
}

TEST(fixedtable, twodimensionaltablesindexasbefore)
{
    fixedtable<std::array<record, 3>, 5> grid;
    grid[4][2].text = "corner";
    EXPECT_EQ(grid.size(), 5u);
    EXPECT_EQ(grid[0].size(), 3u);
    EXPECT_EQ(grid[4][2].text, "corner");
    EXPECT_TRUE(isdefault(grid[4][1]));
}

} // namespace
