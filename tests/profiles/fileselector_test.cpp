// The file selector's rules for a typed profile name.
#include "profiles/fileselector.h"

#include <gtest/gtest.h>

TEST(fileselectornames, atypednameisaplainnamenotyettakeninanycase)
{
    // Some existing names differ in case from the typed ones: Work.pro must still block "work".
    const std::vector<std::string> existing = {"home.pro", "Work.pro", "tutorial.pro"};
    // "notplain" covers either kind of slash, a leading dot and the empty name. "exists" compares
    // case-insensitively after the extension is added, so "HOME.pro" meets home.pro while
    // "FRESH.PRO" becomes "FRESH.PRO.pro" and is free.
    const struct {
        const char *typed;
        typedname verdict;
        const char *refusal;
    } cases[] = {
        {"fresh", typedname::accepted, ""},
        {"fresh.pro", typedname::accepted, ""},
        {"FRESH.PRO", typedname::accepted, ""}, // becomes "FRESH.PRO.pro"
        {"../x", typedname::notplain, notplainnametext},
        {"a/b", typedname::notplain, notplainnametext},
        {"a\\b", typedname::notplain, notplainnametext},
        {".pro", typedname::notplain, notplainnametext},
        {".hidden", typedname::notplain, notplainnametext},
        {"..", typedname::notplain, notplainnametext},
        {"", typedname::notplain, notplainnametext},
        {"home", typedname::exists, profileexiststext},
        {"HOME.pro", typedname::exists, profileexiststext},
        {"work", typedname::exists, profileexiststext},
        {"Tutorial", typedname::exists, profileexiststext},
    };
    for (const auto &c : cases) {
        // Both the verdict and the refusal text are checked; the text is empty when the name is
        // accepted.
        EXPECT_EQ(checktypedprofilename(c.typed, existing), c.verdict) << c.typed;
        EXPECT_EQ(newprofilenamerefusal(c.typed, existing), c.refusal) << c.typed;
    }
}

TEST(fileselectornames, theextensionisaddedunlessthenameendsinexactlyit)
{
    // Only a ".pro" ending in exactly that case is kept. "a.PRO" gets a second extension, and
    // "pro" without a dot becomes "pro.pro".
    const struct {
        const char *typed, *name;
    } cases[] = {
        {"a", "a.pro"}, {"a.pro", "a.pro"}, {"a.PRO", "a.PRO.pro"}, {"pro", "pro.pro"}, {"x.prox", "x.prox.pro"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(profilenamewithextension(c.typed), c.name) << c.typed;
}

TEST(fileselectordrives, theroothomeandremovablevolumesareofferedbyname)
{
    // Only the root and removable volumes are offered. The home folder follows the root as "Home",
    // with its trailing slash dropped as well.
    const std::vector<mountedvolume> volumes = {
        {"/", "/", false},
        {"/boot/efi", "efi", false},                 // fixed: not offered
        {"/media/me/USB STICK/", "USB STICK", true}, // the trailing "/" is dropped
        {"/run/media/me/0A1B", "", true},            // no label: its mount point
        {"/media/me/USB STICK", "USB STICK", true},  // listed once
    };
    // The rows come in this order: the root, Home, then the removable volumes in list order. A
    // root repeated once its trailing slash is gone is listed only once.
    const std::vector<selectordrive> drives = selectordrives(volumes, "/home/me/");
    const std::vector<std::pair<std::string, std::string>> expected = {{"/", "/"},
                                                                       {"Home", "/home/me"},
                                                                       {"USB STICK", "/media/me/USB STICK"},
                                                                       {"/run/media/me/0A1B", "/run/media/me/0A1B"}};
    ASSERT_EQ(drives.size(), expected.size());
    for (std::size_t k = 0; k < drives.size(); ++k) {
        EXPECT_EQ(drives[k].name, expected[k].first) << k;
        EXPECT_EQ(drives[k].root, expected[k].second) << k;
    }
    // The root keeps its label when it has one; without a home there is none.
    const std::vector<selectordrive> labelled = selectordrives({{"/", "system", false}}, "");
    // With an empty home no Home row appears, so the labelled root stands alone.
    ASSERT_EQ(labelled.size(), 1u);
    EXPECT_EQ(labelled[0].name, "system");
}

TEST(fileselectordrives, afolderliesonthedrivewiththelongestmatchingroot)
{
    // Matching goes by whole path components. "/home/mel" is not under "/home/me" and falls back
    // to the root at index 0. "/home/me/" still matches Home, and a relative path also gets index
    // 0.
    const std::vector<selectordrive> drives = {{"/", "/"}, {"Home", "/home/me"}, {"USB", "/media/me/USB"}};
    const struct {
        const char *folder;
        std::size_t drive;
    } cases[] = {
        {"/", 0},         {"/etc", 0},      {"/home/me", 1},        {"/home/me/Documents/x", 1},
        {"/home/mel", 0}, {"/home/me/", 1}, {"/media/me/USB/a", 2}, {"/media/me/USBX", 0},
        {"relative", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(driveoffolder(drives, c.folder), c.drive) << c.folder;
}

TEST(fileselectorfolders, therootthewaydownandthesubfoldersareindentedrows)
{
    // Each case gives the expected rows as three parallel lists: texts, paths and indent levels.
    const struct {
        selectordrive drive;
        const char *folder;
        std::vector<std::string> subfolders;
        std::size_t limit;
        std::vector<std::string> texts, paths;
        std::vector<int> levels;
    } cases[] = {
        {{"/", "/"}, "/", {"etc", "home"}, 1000, {"/", "etc", "home"}, {"/", "/etc", "/home"}, {0, 1, 1}},
        {{"Home", "/home/me"},
         "/home/me/Documents/Orvane",
         {"old"},
         1000,
         {"Home", "Documents", "Orvane", "old"},
         {"/home/me", "/home/me/Documents", "/home/me/Documents/Orvane", "/home/me/Documents/Orvane/old"},
         {0, 1, 2, 3}},
        {{"/", "/"}, "/srv//data/", {}, 1000, {"/", "srv", "data"}, {"/", "/srv", "/srv/data"}, {0, 1, 2}},
        {{"USB", "/media/USB"}, "/media/USB", {"a", "b", "c"}, 3, {"USB", "a", "b"},
         {"/media/USB", "/media/USB/a", "/media/USB/b"}, {0, 1, 1}},
        // A folder off the drive stands alone.
        {{"USB", "/media/USB"}, "/tmp/x", {"y"}, 1000, {"/tmp/x", "y"}, {"/tmp/x", "/tmp/x/y"}, {0, 1}},
    };
    // The rows are the drive's name at level 0, then one row per folder component down to the
    // chosen folder, each a level deeper, then its subfolders one level further. Empty components
    // from doubled or trailing slashes are skipped. A limit of 3 leaves three rows, dropping "c".
    // A folder not on the drive starts from its own full path at level 0.
    for (const auto &c : cases) {
        const std::vector<folderrow> rows = folderrows(c.drive, c.folder, c.subfolders, c.limit);
        std::vector<std::string> texts, paths;
        std::vector<int> levels;
        for (const folderrow &row : rows) {
            texts.push_back(row.text);
            paths.push_back(row.path);
            levels.push_back(row.indentlevel);
        }
        EXPECT_EQ(texts, c.texts) << c.folder;
        EXPECT_EQ(paths, c.paths) << c.folder;
        EXPECT_EQ(levels, c.levels) << c.folder;
    }
}
