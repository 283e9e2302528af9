/*
 * Tests fixedblock, a fixed-size run of records that reads as all-default records until an access
 * that can write to it makes the block. The owner struct holds a block the way a table record
 * would. Its implicit copy, assignment and move therefore exercise the block's own. Const reads by
 * range, index or pointer must leave the block unmade. Non-const index, range and pointer access
 * must make it with only the touched record changed.
 */
#include "skin/fixedblock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace
{

// Shaped like a bill's transactions: a non-zero default and a text.
struct entry {
    // A non-zero default shows that made records are built with their member initializers, not
    // zero-filled.
    std::int16_t type = -1;
    std::string text;
};

constexpr std::size_t entrycount = 30;
using block = fixedblock<entry, entrycount>;

bool isdefault(const entry &record)
{
    return record.type == -1 && record.text.empty();
}

// A record of a table, as a bill holds its transactions.
struct owner {
    int id = 0;
    block entries;
};

TEST(fixedblock, readsofanunmadeblockgiveemptyrecordsandmakenothing)
{
    const owner unused;
    EXPECT_FALSE(unused.entries.made());
    EXPECT_EQ(unused.entries.size(), entrycount);
    int seen = 0;
    for (const entry &record : unused.entries)
        seen += isdefault(record) ? 1 : 0;
    EXPECT_EQ(seen, int(entrycount));
    EXPECT_TRUE(isdefault(unused.entries[entrycount - 1]));
    // A const pointer conversion hands out default records without making the block.
    const entry *first = unused.entries;
    EXPECT_TRUE(isdefault(first[3]));
    EXPECT_FALSE(unused.entries.made());
}

TEST(fixedblock, eachwayinthatcanwritemakestheblock)
{
    struct accessor {
        const char *name;
        void (*use)(block &entries);
    };
    const accessor accessors[] = {
        {"index", [](block &entries) { entries[std::int16_t(4)].type = 2; }},
        {"index of any integer", [](block &entries) { entries[std::size_t(4)].type = 2; }},
        {"range",
         [](block &entries) {
             for (entry &record : entries)
                 if (&record == &entries[4])
                     record.type = 2;
         }},
        {"pointer",
         [](block &entries) {
             entry *first = entries;
             (first + 4)->type = 2;
         }},
    };
    for (const accessor &way : accessors) {
        owner record;
        way.use(record.entries);
        ASSERT_TRUE(record.entries.made()) << way.name;
        for (std::size_t index = 0; index < entrycount; ++index)
            EXPECT_EQ(record.entries[index].type, index == 4 ? 2 : -1) << way.name << " record " << index;
    }
}

TEST(fixedblock, copiesholdtheirownrecordsandaclearedblockgivesitsmemoryback)
{
    owner first;
    first.entries[0].text = "kept";
    owner second = first;
    ASSERT_TRUE(second.entries.made());
    second.entries[0].text = "changed";
    // A copy holds its own records, so changing it leaves the original alone.
    EXPECT_EQ(first.entries[0].text, "kept") << "a copy shares its records";

    const owner unused;
    second = unused;
    // Assigning from an unmade block unmakes the target and releases its memory.
    EXPECT_FALSE(second.entries.made()) << "a copy of an unmade block holds memory";
    // std::as_const keeps this read from making the block again.
    EXPECT_TRUE(isdefault(std::as_const(second).entries[0]));
    second = first;
    EXPECT_EQ(second.entries[0].text, "kept");

    owner moved = std::move(second);
    EXPECT_EQ(moved.entries[0].text, "kept");
    // clear returns the block to its unmade state, and later const reads give defaults again.
    moved.entries.clear();
    EXPECT_FALSE(moved.entries.made());
    EXPECT_TRUE(isdefault(std::as_const(moved).entries[0]));
}

} // namespace
