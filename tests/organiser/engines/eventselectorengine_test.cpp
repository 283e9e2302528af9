// Adding a pack to the installed list, without the selector's window: what
// is added and why a pack is refused.
#include "organiser/eventpacks.h"
#include "organiser/eventselector.h"
#include "platform/system.h"
#include "skin/textcode.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{

// Each test gets its own folder, with shipped packs under Program/Events. The user events folder
// is only named, not created, and the installed list is cleared.
class eventselectorengine : public ::testing::Test
{
  protected:
    std::filesystem::path root = maketestfolder("selectorengine");

    void SetUp() override
    {
        std::filesystem::create_directories(root / "Program" / "Events");
        programfolder = (root / "Program").string();
        usereventsfolder = (root / "Data" / "Events").string();
        clearinstalledevents();
    }
    void TearDown() override
    {
        std::filesystem::remove_all(root);
    }

    // A pack file holds one encoded compatibility line ending in CRLF.
    void ship(const std::string &name, const std::string &version) const
    {
        std::ofstream(root / "Program" / "Events" / (name + eventpacksuffix))
            << encodefiletext("Compatibility Version=" + version) << "\r\n";
    }
};

// Version 1.11 is installed but version 9 is refused as incompatible. A name with a path part, or
// an empty name, is a badname.
TEST_F(eventselectorengine, APackIsInstalledOnceAndANewerOneIsRefused)
{
    ship("Narnia", "1.11");
    ship("Future", "9");
    EXPECT_EQ(installeventpack("Narnia"), packinstall::installed);
    EXPECT_EQ(installedeventpacks[0], "Narnia");
    EXPECT_EQ(installeventpack("Narnia"), packinstall::alreadyinstalled);
    EXPECT_EQ(installeventpack("Future"), packinstall::incompatible);
    EXPECT_EQ(installeventpack("../Narnia"), packinstall::badname);
    EXPECT_EQ(installeventpack(""), packinstall::badname);
    EXPECT_EQ(installedeventpacks[1], "") << "a refusal installs nothing";

    // Once slots 1 and up are taken, a new name is refused as full, even when no file for it is
    // shipped.
    for (int slot = 1; slot < installedeventpackcount; ++slot)
        installedeventpacks[std::size_t(slot)] = "Pack " + std::to_string(slot);
    EXPECT_EQ(installeventpack("Missing file"), packinstall::full) << "a pack without a file is no newer one";
}

} // namespace
