// The system's mounted volumes, as the removable-drive poll reads them each
// second: kept from the mount table read last while it stands still.
#include "platform/volumes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

bool same(const std::vector<mountedvolume> &a, const std::vector<mountedvolume> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const mountedvolume &x, const mountedvolume &y) {
        return x.root == y.root && x.name == y.name && x.removable == y.removable;
    });
}

TEST(volumes, WhileTheMountTableStandsStillTheKeptVolumesAreThoseReadAfresh)
{
    setvolumesource({});
    forgetmountedvolumes();
    const std::vector<mountedvolume> afresh = mountedvolumes();
    ASSERT_TRUE(std::any_of(afresh.begin(), afresh.end(), [](const mountedvolume &v) { return v.root == "/"; }))
        << "the root file system is mounted";
    for (int poll = 0; poll < 3; ++poll)
        EXPECT_TRUE(same(mountedvolumes(), afresh)) << "poll " << poll;
    forgetmountedvolumes();
    EXPECT_TRUE(same(mountedvolumes(), afresh));
}

} // namespace
