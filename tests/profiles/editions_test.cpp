/*
 * Tests how the program's file name picks the edition and where each edition puts its data and
 * documents. The first test checks the name on its own. The fixture points HOME and the XDG data
 * and config variables into a temporary folder named by the process id, so the folder setters
 * resolve there. Each later test sets exefilename before calling setdatafolder and
 * setdocumentsfolder, and then reads the globals they fill.
 */
#include "profiles/editions.h"
#include "shell/startup.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

struct editioncase {
    const char *programfile;
    bool desktop;
};

TEST(Editions, OnlyTheExactNameIsTheDesktopEdition)
{
    // The match is exact and case-sensitive: a different case, an extension, a suffix or a
    // trailing space each gives false.
    const editioncase cases[] = {
        {"Orvane", true},          {"orvane", false},  {"ORVANE", false}, {"Orvane.exe", false},
        {"OrvanePortable", false}, {"Orvane ", false}, {"", false},
    };
    for (const editioncase &c : cases)
        EXPECT_EQ(isdesktopedition(c.programfile), c.desktop) << c.programfile;
}

class EditionFolders : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        home = std::filesystem::temp_directory_path() / ("orvane-editions-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        programfolder = "/opt/somewhere/Orvane";
    }
    void TearDown() override
    {
        std::filesystem::remove_all(home);
    }
    std::filesystem::path home;
};

TEST_F(EditionFolders, DesktopEditionUsesTheUsersFolders)
{
    exefilename = "Orvane";
    setdatafolder();
    setdocumentsfolder();
    // The data folder follows XDG_DATA_HOME, while the documents folder sits under HOME's
    // Documents.
    EXPECT_EQ(datafolder, (home / "data" / "Quillory" / "Orvane Standard Edition").string());
    EXPECT_EQ(documentsfolder, (home / "Documents" / "Quillory" / "Orvane Standard Edition").string());
}

TEST_F(EditionFolders, PortableEditionKeepsEverythingBesideTheProgram)
{
    // The lower-case name is treated as portable too, so both folders become the programfolder set
    // in SetUp.
    for (const char *name : {"OrvanePortable", "orvane"}) {
        exefilename = name;
        setdatafolder();
        setdocumentsfolder();
        EXPECT_EQ(datafolder, programfolder) << name;
        EXPECT_EQ(documentsfolder, programfolder) << name;
    }
}

TEST_F(EditionFolders, UnknownShellFolderIsEmpty)
{
    EXPECT_EQ(getshellfolder(9999), "");
}

} // namespace
