// The system's mounted volumes, as the removable-drive poll reads them each
// second: kept from the mount table read last while it stands still.
#include "platform/volumes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

bool same(const std::vector<mountedvolume> &a, const std::vector<mountedvolume> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const mountedvolume &x, const mountedvolume &y) {
        return x.root == y.root && x.name == y.name && x.removable == y.removable;
    });
}

// The system's mount table as it stands; other test programs mount their
// small file systems beside this one.
std::string mounttable()
{
    std::ifstream file("/proc/self/mountinfo");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(volumes, WhileTheMountTableStandsStillTheKeptVolumesAreThoseReadAfresh)
{
    setvolumesource({});
    // A round in which another program mounted or unmounted proves nothing:
    // it is run again, until one passes with the table standing still.
    for (int round = 0;; ++round) {
        const std::string before = mounttable();
        forgetmountedvolumes();
        const std::vector<mountedvolume> afresh = mountedvolumes();
        ASSERT_TRUE(std::any_of(afresh.begin(), afresh.end(), [](const mountedvolume &v) { return v.root == "/"; }))
            << "the root file system is mounted";
        bool kept = true;
        for (int poll = 0; poll < 3; ++poll)
            kept = kept && same(mountedvolumes(), afresh);
        forgetmountedvolumes();
        kept = kept && same(mountedvolumes(), afresh);
        if (mounttable() != before && round < 50)
            continue;
        EXPECT_TRUE(kept);
        break;
    }
}

} // namespace
