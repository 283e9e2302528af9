#include "platform/files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

class Files : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("orvane-files-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

mode_t permissionsof(const std::filesystem::path &path)
{
    struct stat info {
    };
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST_F(Files, FoldersAndFilesAreUserOnly)
{
    const auto nested = folder / "a" / "b";
    ASSERT_TRUE(makefolder(nested.string()));
    EXPECT_EQ(permissionsof(folder), 0700u);
    EXPECT_EQ(permissionsof(nested), 0700u);
    const auto file = nested / "x.txt";
    ASSERT_TRUE(writefileatomic(file.string(), "one\r\n"));
    EXPECT_EQ(permissionsof(file), 0600u);
    ASSERT_TRUE(appendtofile((nested / "log.txt").string(), "line\r\n"));
    EXPECT_EQ(permissionsof(nested / "log.txt"), 0600u);
}

TEST_F(Files, FailedWriteLeavesTheOldFileIntact)
{
    ASSERT_TRUE(makefolder(folder.string()));
    const std::string path = (folder / "profile.pro").string();
    ASSERT_TRUE(writefileatomic(path, "old contents"));
    setfilewritesfail(true);
    EXPECT_FALSE(writefileatomic(path, "new contents"));
    EXPECT_FALSE(appendtofile(path, "more"));
    setfilewritesfail(false);
    EXPECT_EQ(readwholefile(path).value_or(""), "old contents");
}

TEST_F(Files, WriteIntoMissingFolderFails)
{
    EXPECT_FALSE(writefileatomic((folder / "missing" / "x").string(), "data"));
}

TEST_F(Files, ReadRespectsItsLimit)
{
    ASSERT_TRUE(makefolder(folder.string()));
    const std::string path = (folder / "big").string();
    ASSERT_TRUE(writefileatomic(path, std::string(100, 'x')));
    EXPECT_TRUE(readwholefile(path, 100).has_value());
    EXPECT_FALSE(readwholefile(path, 99).has_value());
    EXPECT_FALSE(readwholefile((folder / "absent").string()).has_value());
}

TEST_F(Files, NamesInAFolderMatchWithoutRegardToCase)
{
    ASSERT_TRUE(makefolder((folder / "Misc").string()));
    EXPECT_EQ(findincasefolder(folder.string(), "misc").value_or(""), (folder / "Misc").string());
    EXPECT_EQ(findincasefolder(folder.string(), "Misc").value_or(""), (folder / "Misc").string());
    EXPECT_FALSE(findincasefolder(folder.string(), "window").has_value());
}

TEST_F(Files, SubfoldersAreListedDirectOnly)
{
    ASSERT_TRUE(makefolder((folder / "RUrov" / "Buttons").string()));
    ASSERT_TRUE(makefolder((folder / "Azure").string()));
    ASSERT_TRUE(writefileatomic((folder / "readme.txt").string(), ""));
    const auto names = listsubfolders(folder.string());
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(*names, (std::vector<std::string>{"Azure", "RUrov"}));
    EXPECT_FALSE(listsubfolders((folder / "absent").string()).has_value());
}

} // namespace
