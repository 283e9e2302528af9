// The removable-drive poll's engine against a made-up list of mounted
// volumes: which profile a newly plugged volume carries, without an offer
// shown.
#include "platform/files.h"
#include "platform/volumes.h"
#include "profiles/removabledrives.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"

#include "testfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// This is the made-up volume list the poll reads through setvolumesource; each case rebuilds it.
std::vector<mountedvolume> volumes;

TEST(removableprofile, ANewRemovableVolumeNamesItsFirstPlainProfile)
{
    struct plugcase {
        const char *name;
        const char *folder; // under the volume's root
        std::initializer_list<const char *> files;
        bool removable;
        const char *found; // empty: none
    };
    const plugcase cases[] = {
        {"a stick with a profile", "orvane", {"work.pro", "work.d26"}, true, "work.pro"},
        {"its folder in capitals", "ORVANE", {"home.pro"}, true, "home.pro"},
        {"no profile in the folder", "orvane", {"notes.txt"}, true, ""},
        {"another folder", "backup", {"work.pro"}, true, ""},
        {"a fixed disk", "orvane", {"work.pro"}, false, ""},
    };
    const fs::path root = maketestfolder("removableprofile");
    setvolumesource([] { return volumes; });
    int plugged = 0;
    for (const plugcase &test : cases) {
        // A list holding only the root is recorded first, so only the stick added below counts as
        // newly plugged.
        volumes = {{"/", "root", false}};
        recordvolumes();
        // Each case gets its own stick folder, numbered from 0, so files from an earlier case
        // never show through.
        const fs::path stick = root / std::to_string(plugged++);
        fs::create_directories(stick / test.folder);
        for (const char *file : test.files)
            ASSERT_TRUE(writefileatomic((stick / test.folder / file).string(), "x"));
        volumes.push_back({stick.string(), "STICK", test.removable});

        // A profile is found only on a removable volume whose orvane folder, matched in any letter
        // case, holds a .pro file. The folder answered is that folder on the stick.
        const removableprofile found = findremovableprofile();
        EXPECT_EQ(found.file, test.found) << test.name;
        EXPECT_EQ(found.folder, *test.found ? (stick / test.folder).string() : std::string()) << test.name;
        // A second poll over the same list finds nothing, because the first poll recorded the
        // volume.
        EXPECT_TRUE(findremovableprofile().file.empty()) << test.name << ": a volume is new once";
        EXPECT_EQ(openmywindow, noid) << test.name << ": the engine offers nothing";
        EXPECT_TRUE(offeredprofilefile.empty()) << test.name;
    }
    // The made-up source is dropped before the folder is removed.
    setvolumesource(nullptr);
    fs::remove_all(root);
}

} // namespace
