// The typed ids: a bare number does not compile where an id of a family is
// expected nor beside one, one family's id does not stand for another's, and
// an id still reads as its number where tables and stored fields take one.
#include "skin/deferredactionids.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/promptids.h"
#include "skin/skinelements.h"
#include "skin/viewids.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

// Holds when a value converts implicitly to id, because it must be passed to a lambda taking id.
// An explicit cast would not satisfy it.
template <typename id, typename value>
concept takes = requires(value v)
{
    [](id) {}(v);
};
// Checks only that the == expression compiles, never what it returns.
template <typename id, typename value>
concept comparesto = requires(id i, value v)
{
    i == v;
};
template <typename id, typename value>
concept differsfrom = requires(id i, value v)
{
    i != v;
};

// Each of the five families must refuse an implicit conversion from int.
static_assert(!takes<mywindowid::id, int> && !takes<view::id, int> && !takes<form::id, int> &&
                  !takes<prompt::id, int> && !takes<deferredaction::id, int>,
              "a bare number stands where an id is expected");
// std::uint16_t is the width the ids are stored in; storing one must not make it an id again.
static_assert(!takes<mywindowid::id, std::uint16_t>, "a stored number stands where an id is expected");
static_assert(!takes<view::id, mywindowid::id> && !takes<form::id, view::id>, "one family's id stands for another's");
static_assert(!comparesto<view::id, int> && !comparesto<prompt::id, int>, "a bare number compares with an id");
static_assert(!comparesto<form::id, view::id> && !comparesto<view::id, form::id> &&
                  !comparesto<mywindowid::id, view::id> && !comparesto<prompt::id, deferredaction::id> &&
                  !comparesto<form::id, mywindowid::id>,
              "one family's id compares with another's");
static_assert(!differsfrom<form::id, view::id> && !differsfrom<mywindowid::id, prompt::id>,
              "one family's id differs from another's");
// The negative checks above would pass trivially if these concepts failed for every type. This
// positive check shows that ids of one family do compare with each other.
static_assert(comparesto<view::id, view::id> && differsfrom<form::id, form::id>,
              "an id no longer compares with its own");
static_assert(takes<view::id, decltype(noid)> && comparesto<view::id, decltype(noid)>, "noid is no view");
// A view id may be compared with a uint16_t field even though such a number cannot be passed where
// an id is expected.
static_assert(comparesto<view::id, std::uint16_t>, "an id no longer compares with a stored field");

TEST(typedids, anidreadsasitsnumberwheretablesandfieldstakeone)
{
    EXPECT_EQ(std::uint16_t(mywindowid::converter), 22);
    // Indexing a table with the id gives the same element as indexing with 22.
    EXPECT_EQ(&mywindows[mywindowid::converter], &mywindows[22]);
    skinelement element;
    element.mywindowid = mywindowid::converter;
    const std::uint16_t stored = element.mywindowid;
    EXPECT_EQ(stored, mywindowid::converter);
    // An explicit construction from the stored number gives the id back.
    EXPECT_EQ(mywindowid::id(stored), mywindowid::converter);
    EXPECT_EQ(std::uint16_t(noid), 0xFFFF);
    EXPECT_EQ(view::id(noid), noid);
    EXPECT_NE(view::daily, noid);
    // Adding a number to an id gives an id. Here firstconverterfrom plus 11 is 35, so
    // firstconverterfrom is 24.
    EXPECT_EQ(mywindowid::firstconverterfrom + 11, mywindowid::id(35));
    EXPECT_EQ(mywindowid::firstconverterto + 11, mywindowid::lastconverterto);
    // Switching on an id must pick the case labelled with that same id.
    switch (view::id(view::search)) {
    case view::search:
        break;
    default:
        ADD_FAILURE() << "an id does not select its case";
    }
}

} // namespace
