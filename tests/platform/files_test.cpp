#include "platform/files.h"

#include "platform/childprocess.h"
#include "qtapp.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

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

// A group with others in it that the test can give a folder of the user's:
// "users" where the test runs as root; else the user's own group when it is
// not named after the user (a user's private group has no one else in it).
std::optional<gid_t> sharedgroup()
{
    if (::getuid() == 0) {
        const group *users = ::getgrnam("users");
        return users ? users->gr_gid : gid_t(100);
    }
    const passwd *account = ::getpwuid(::getuid());
    const group *own = ::getgrgid(::getgid());
    if (!account || !own || std::string(account->pw_name) == own->gr_name)
        return std::nullopt;
    return ::getgid();
}

// The user's own private group, when the user has one: the group of the
// user's name, no one else listed in it (root's is "root").
std::optional<gid_t> privategroup()
{
    const passwd *account = ::getpwuid(::getuid());
    const group *own = account ? ::getgrgid(account->pw_gid) : nullptr;
    if (!own || std::string(account->pw_name) != own->gr_name)
        return std::nullopt;
    for (char **member = own->gr_mem; *member; ++member)
        if (std::string(*member) != account->pw_name)
            return std::nullopt;
    return own->gr_gid;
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

// A profile file replaced by a symbolic link: written through only where the
// link leads to a plain file of the user's, in a folder of the user's, that no
// one else can write; anywhere else nothing is written, not even a temporary
// copy beside the target.
TEST_F(Files, ALinkIsWrittenThroughOnlyIntoAPlaceOfTheUsersAlone)
{
    ASSERT_TRUE(makefolder(folder.string()));
    const auto place = [this](const char *name, mode_t foldermode, mode_t filemode) {
        const std::filesystem::path where = folder / name;
        std::filesystem::create_directory(where);
        const std::filesystem::path target = where / "target.pro";
        EXPECT_TRUE(writefileatomic(target.string(), "theirs"));
        ::chmod(target.c_str(), filemode);
        ::chmod(where.c_str(), foldermode);
        return target;
    };
    const auto linkto = [this](const std::filesystem::path &target) {
        const std::filesystem::path link = folder / "profile.pro";
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
        return link.string();
    };
    const auto entries = [](const std::filesystem::path &where) {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(where))
            names.push_back(entry.path().filename().string());
        return names;
    };

    struct refusedcase {
        const char *what;
        std::filesystem::path target;
    };
    std::vector<refusedcase> refused = {
        {"a folder others can write to", place("shared", 0777, 0600)},
        {"a file others can write", place("open", 0700, 0666)},
        {"a target that is not there", folder / "nowhere" / "target.pro"},
    };
    if (const std::optional<gid_t> others = sharedgroup()) {
        const std::filesystem::path target = place("group", 0770, 0600);
        EXPECT_EQ(::chown(target.parent_path().c_str(), uid_t(-1), *others), 0);
        refused.push_back({"a folder a group of others can write to", target});
    }
    for (const refusedcase &c : refused) {
        const std::string link = linkto(c.target);
        EXPECT_EQ(checklinkedfile(link), linkedfile::refused) << c.what;
        EXPECT_FALSE(writefileatomic(link, "password hash")) << c.what;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.what;
        if (std::filesystem::exists(c.target)) {
            EXPECT_EQ(readwholefile(c.target.string()).value_or(""), "theirs") << c.what;
            EXPECT_EQ(entries(c.target.parent_path()), std::vector<std::string>{"target.pro"}) << c.what;
        }
    }

    // A link into a place of the user's alone is written through; it stays a link.
    const std::filesystem::path own = place("own", 0700, 0600);
    const std::string link = linkto(own);
    EXPECT_EQ(checklinkedfile(link), linkedfile::safe);
    EXPECT_TRUE(writefileatomic(link, "new contents"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readwholefile(own.string()).value_or(""), "new contents");
    EXPECT_EQ(permissionsof(own), 0600u);
    EXPECT_EQ(checklinkedfile(own.string()), linkedfile::notalink);

    // A target of another user's, in a folder of another user's (only root can set this up).
    if (::getuid() == 0) {
        const std::filesystem::path theirs = place("theirs", 0755, 0644);
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(theirs.parent_path().c_str(), 65534, 65534), 0);
        EXPECT_EQ(checklinkedfile(linkto(theirs)), linkedfile::refused);
        EXPECT_FALSE(writefileatomic((folder / "profile.pro").string(), "password hash"));
        EXPECT_EQ(readwholefile(theirs.string()).value_or(""), "theirs");
    }
}

// A link's target is only as safe as every folder above it: whoever can
// rename or replace one of them can swap the place written to. Each case is
// a chain folder/<above>/mine/target.pro with mine the user's alone.
TEST_F(Files, ALinkIsWrittenThroughOnlyWhereNoOneElseCanMoveAFolderAboveIt)
{
    ASSERT_TRUE(makefolder(folder.string()));
    struct chaincase {
        const char *what;
        mode_t above;
        bool otheruser;
        linkedfile expected;
        std::optional<gid_t> group = std::nullopt; // the folder above's, where given
    };
    std::vector<chaincase> cases = {
        {"a folder above that others can write to", 0777, false, linkedfile::refused},
        {"a shared folder above that keeps others from moving what is not theirs", 01777, false, linkedfile::safe},
        {"folders above that only their owner can change", 0755, false, linkedfile::safe},
    };
    if (const std::optional<gid_t> others = sharedgroup())
        cases.push_back(
            {"a folder above that a group of others can write to", 0770, false, linkedfile::refused, others});
    if (const std::optional<gid_t> own = privategroup())
        cases.push_back(
            {"a folder above that the user's own private group can write to", 0770, false, linkedfile::safe, own});
    // Only root can give a folder away.
    if (::getuid() == 0)
        cases.push_back({"a folder above of another user's", 0755, true, linkedfile::refused});
    int number = 0;
    for (const chaincase &c : cases) {
        const std::filesystem::path above = folder / std::to_string(++number);
        const std::filesystem::path mine = above / "mine";
        const std::filesystem::path target = mine / "target.pro";
        ASSERT_TRUE(makefolder(mine.string())) << c.what;
        ASSERT_TRUE(writefileatomic(target.string(), "before")) << c.what;
        ASSERT_EQ(::chmod(above.c_str(), c.above), 0) << c.what;
        if (c.otheruser) {
            ASSERT_EQ(::chown(above.c_str(), 65534, 65534), 0) << c.what;
        }
        if (c.group) {
            ASSERT_EQ(::chown(above.c_str(), uid_t(-1), *c.group), 0) << c.what;
        }
        const std::filesystem::path link = above.string() + ".pro";
        std::filesystem::create_symlink(target, link);

        EXPECT_EQ(checklinkedfile(link.string()), c.expected) << c.what;
        const bool safe = c.expected == linkedfile::safe;
        EXPECT_EQ(writefileatomic(link.string(), "password hash"), safe) << c.what;
        EXPECT_EQ(readwholefile(target.string()).value_or(""), safe ? "password hash" : "before") << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mine), {}), 1) << c.what << ": a copy was left";
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.what;
    }
}

constexpr uid_t nobody = 65534;

// A link in a shared folder as another user would make it: theirs, where the
// test runs as root and can give it away.
void makelinkoftheirs(const std::filesystem::path &target, const std::filesystem::path &link)
{
    std::filesystem::create_symlink(target, link);
    if (::getuid() == 0) {
        EXPECT_EQ(::lchown(link.c_str(), nobody, nobody), 0) << link;
    }
}

// The profile file a link to a link in shared/, another user's, that leads
// to precious.txt.
std::string hopinshared(const std::filesystem::path &at)
{
    makelinkoftheirs(at / "mine" / "precious.txt", at / "shared" / "hop");
    std::filesystem::create_symlink(at / "shared" / "hop", at / "profile.pro");
    return (at / "profile.pro").string();
}

// Every hop of a way to the profile is held to the same rule as the end of
// a link: a link anywhere on it, and every folder it passes, is the user's
// or root's where no one else can write. Each case saves through one shape
// of links beside mine/, the user's own folder that holds precious.txt and
// target.pro, and shared/, a folder others can write to; a refused shape
// leaves every file of the user's as it was and no file in shared/. An
// archive written into the save's folder goes only where the save may go.
TEST_F(Files, EveryHopOfTheWayIsHeldToTheRuleOfALinksEnd)
{
    using path = std::filesystem::path;
    struct shapecase {
        const char *what;
        mode_t shared;
        // Makes the shape in the case's folder and answers the path saved to.
        std::string (*make)(const path &at);
        bool safe;
        bool foldersafe; // the folder of the path saved to
    };
    const shapecase cases[] = {
        {"a hop in a folder others can write to", 0777, hopinshared, false, true},
        {"a hop in a shared folder that keeps others from moving what is not theirs", 01777, hopinshared, false, true},
        {"a relative hop that climbs into a folder others can write to", 0777,
         [](const path &at) {
             makelinkoftheirs("../mine/precious.txt", at / "shared" / "hop");
             std::filesystem::create_symlink("mine/../shared/hop", at / "profile.pro");
             return (at / "profile.pro").string();
         },
         false, true},
        {"a folder link in a folder others can write to", 0777,
         [](const path &at) {
             makelinkoftheirs(at / "mine", at / "shared" / "folder");
             return (at / "shared" / "folder" / "target.pro").string();
         },
         false, false},
        {"the profile folder a link into a folder others can write to", 0777,
         [](const path &at) {
             std::filesystem::create_directory(at / "shared" / "profiles");
             std::filesystem::create_directory_symlink(at / "shared" / "profiles", at / "profiles");
             return (at / "profiles" / "target.pro").string();
         },
         false, false},
        {"a loop of links", 0777,
         [](const path &at) {
             std::filesystem::create_symlink("hop", at / "profile.pro");
             std::filesystem::create_symlink("profile.pro", at / "hop");
             return (at / "profile.pro").string();
         },
         false, true},
        {"a chain of hops in the user's own folders", 0777,
         [](const path &at) {
             std::filesystem::create_symlink("target.pro", at / "mine" / "hop");
             std::filesystem::create_symlink(at / "mine" / "hop", at / "profile.pro");
             return (at / "profile.pro").string();
         },
         true, true},
        {"the profile folder a link to a link of the user's own folder", 0777,
         [](const path &at) {
             std::filesystem::create_directory_symlink("mine", at / "inner");
             std::filesystem::create_directory_symlink(at / "inner", at / "profiles");
             return (at / "profiles" / "target.pro").string();
         },
         true, true},
    };
    ASSERT_TRUE(makefolder(folder.string()));
    int number = 0;
    for (const shapecase &c : cases) {
        const path at = folder / std::to_string(++number);
        ASSERT_TRUE(makefolder((at / "mine").string())) << c.what;
        ASSERT_TRUE(makefolder((at / "shared").string())) << c.what;
        ASSERT_TRUE(writefileatomic((at / "mine" / "precious.txt").string(), "precious")) << c.what;
        ASSERT_TRUE(writefileatomic((at / "mine" / "target.pro").string(), "before")) << c.what;
        const std::string saved = c.make(at);
        ASSERT_EQ(::chmod((at / "shared").c_str(), c.shared), 0) << c.what;

        EXPECT_EQ(checklinkedfile(saved), c.safe ? linkedfile::safe : linkedfile::refused) << c.what;
        EXPECT_EQ(writefileatomic(saved, "password hash"), c.safe) << c.what;
        EXPECT_EQ(readwholefile((at / "mine" / "precious.txt").string()).value_or(""), "precious") << c.what;
        EXPECT_EQ(readwholefile((at / "mine" / "target.pro").string()).value_or(""),
                  c.safe ? "password hash" : "before")
            << c.what;
        for (const auto &entry : std::filesystem::directory_iterator(at / "mine"))
            EXPECT_EQ(savecopytarget(entry.path().filename().string()), "") << c.what << ": a copy was left";
        const std::string archive = splitpath(saved).folder + "/archive.trn";
        EXPECT_EQ(writenewfileatomic(archive, "entries"),
                  c.foldersafe ? newfileoutcome::written : newfileoutcome::failed)
            << c.what;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(at / "shared"))
            EXPECT_TRUE(entry.is_symlink() || entry.is_directory())
                << c.what << ": " << entry.path() << " landed there";
    }
}

// An account of the system's whose own group is private (named after it,
// no one else in it, no one else's account group), to save as.
struct account {
    uid_t user;
    gid_t group;
};
std::optional<account> accountwithprivategroup()
{
    for (const char *name : {"daemon", "bin", "sys"}) {
        const passwd *entry = ::getpwnam(name);
        const group *own = entry ? ::getgrgid(entry->pw_gid) : nullptr;
        if (!own || std::string(own->gr_name) != name || own->gr_mem[0] != nullptr)
            continue;
        bool alone = true;
        ::setpwent();
        while (const passwd *other = ::getpwent())
            alone = alone && (other->pw_gid != entry->pw_gid || other->pw_uid == entry->pw_uid);
        ::endpwent();
        if (alone)
            return account{entry->pw_uid, entry->pw_gid};
    }
    return std::nullopt;
}

// For a user other than root, a link of root's on a way only root can
// change (as a system's /home leading to /var/home) leaves the way a plain
// one: their home's folders, group-writable as a private group's umask
// makes them, are written as they would be without the link. A link of
// their own on the same way puts the whole way to the test: in their home
// it is followed, in a folder of theirs that a group of others can write
// it is not. The test runs as root and saves as an account of the system's
// with a private group.
TEST_F(Files, ALinkOfTheSystemsLeavesTheWayAsPlainAsItWas)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "saving as another user needs root";
    const std::optional<account> saver = accountwithprivategroup();
    if (!saver)
        GTEST_SKIP() << "no account of the system has a private group to save as";
    const std::optional<gid_t> others = sharedgroup();
    ASSERT_TRUE(others.has_value());
    const std::filesystem::path home = folder / "var" / "home", someone = home / "someone", team = someone / "team";
    ASSERT_TRUE(makefolder(team.string()));
    for (const std::filesystem::path &level : {folder, folder / "var", home})
        ASSERT_EQ(::chmod(level.c_str(), 0755), 0);
    ASSERT_EQ(::chown(someone.c_str(), saver->user, saver->group), 0);
    ASSERT_EQ(::chmod(someone.c_str(), 0775), 0);
    ASSERT_EQ(::chown(team.c_str(), saver->user, *others), 0);
    ASSERT_EQ(::chmod(team.c_str(), 0775), 0);
    std::filesystem::create_directory_symlink("var/home", folder / "home");
    const std::filesystem::path through = folder / "home" / "someone";
    const std::string plain = (through / "notes.pro").string();
    const std::string real = (someone / "real").string(), linked = (someone / "linked").string(),
                      teamlinked = (team / "linked").string();
    const std::string throughown = (through / "linked" / "notes.pro").string();
    const std::string throughteam = (through / "team" / "linked" / "notes.pro").string();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(saver->group) != 0 || ::setuid(saver->user) != 0)
            ::_exit(100);
        int held = 0;
        if (checklinkedfile(plain) == linkedfile::notalink && writefileatomic(plain, "plain"))
            held |= 1;
        if (::mkdir(real.c_str(), 0700) != 0 || ::symlink("real", linked.c_str()) != 0 ||
            ::symlink("../real", teamlinked.c_str()) != 0)
            ::_exit(101);
        if (checklinkedfile(throughteam) == linkedfile::refused && !writefileatomic(throughteam, "through the team"))
            held |= 2;
        if (checklinkedfile(throughown) == linkedfile::safe && writefileatomic(throughown, "through their own link"))
            held |= 4;
        ::_exit(held);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_LT(WEXITSTATUS(status), 100) << "the child could not set up as " << saver->user;
    EXPECT_TRUE(WEXITSTATUS(status) & 1) << "the way through root's link was not taken as a plain one";
    EXPECT_TRUE(WEXITSTATUS(status) & 2) << "a link in a folder a group of others can write was followed";
    EXPECT_TRUE(WEXITSTATUS(status) & 4) << "a link of the user's own in their private group's folder was refused";
    EXPECT_EQ(readwholefile((someone / "notes.pro").string()).value_or(""), "plain");
    EXPECT_EQ(readwholefile((someone / "real" / "notes.pro").string()).value_or(""), "through their own link");
}

// Another user who can write a folder on the way swaps a folder of theirs in
// and out of the place of the user's, as fast as they can, while the profile
// is saved: no save may ever land in their folder, nor in any other. The
// test runs as root and the other user is "nobody".
TEST_F(Files, AFolderSwappedInByAnotherUserNeverReceivesTheSave)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "another user's swap needs root to act as that user";
    enum class shape { filelink, folderlink, plain };
    struct swapcase {
        const char *what;
        mode_t shared;
        uid_t sharedowner;
        // The profile file links to mine/target.pro, the profile folder links
        // to mine, or mine is the profile folder, no link on the way.
        shape way;
    };
    const swapcase cases[] = {
        {"a link to a file below a folder of another user's", 0755, nobody, shape::filelink},
        {"the profile folder a link into a folder others can write to", 0777, nobody, shape::folderlink},
        {"a profile folder of the user's in a folder others can write to", 0777, 0, shape::plain},
    };
    int number = 0;
    for (const swapcase &c : cases) {
        const std::filesystem::path at = folder / std::to_string(++number);
        ASSERT_TRUE(makefolder(at.string()));
        ASSERT_EQ(::chmod(folder.c_str(), 0711), 0);
        ASSERT_EQ(::chmod(at.c_str(), 0711), 0);
        const std::filesystem::path shared = at / "shared";
        const std::filesystem::path mine = shared / "mine", theirs = shared / "theirs", aside = shared / "aside";
        ASSERT_TRUE(makefolder(mine.string()));
        ASSERT_TRUE(makefolder(theirs.string()));
        ASSERT_TRUE(writefileatomic((mine / "target.pro").string(), "before"));
        ASSERT_EQ(::chown(shared.c_str(), c.sharedowner, c.sharedowner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.shared), 0);
        ASSERT_EQ(::chown(theirs.c_str(), nobody, nobody), 0);
        ASSERT_EQ(::chmod(theirs.c_str(), 0777), 0);
        std::string path = (mine / "target.pro").string();
        if (c.way == shape::filelink) {
            std::filesystem::create_symlink(mine / "target.pro", at / "profile.pro");
            path = (at / "profile.pro").string();
        } else if (c.way == shape::folderlink) {
            std::filesystem::create_directory_symlink(mine, at / "profiles");
            path = (at / "profiles" / "target.pro").string();
        }

        const std::string minepath = mine.string(), theirspath = theirs.string(), asidepath = aside.string();
        const pid_t swapper = ::fork();
        ASSERT_GE(swapper, 0);
        if (swapper == 0) {
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                ::_exit(1);
            // Their folder takes the place of ours and gives it back, over and over.
            for (;;) {
                ::rename(minepath.c_str(), asidepath.c_str());
                ::rename(theirspath.c_str(), minepath.c_str());
                ::rename(minepath.c_str(), theirspath.c_str());
                ::rename(asidepath.c_str(), minepath.c_str());
            }
        }
        int saved = 0;
        for (int save = 0; save < 2000; ++save)
            saved += writefileatomic(path, "password hash") ? 1 : 0;
        ::kill(swapper, SIGKILL);
        ::waitpid(swapper, nullptr, 0);

        // Whatever the names are now, their folder is the one that is theirs.
        int received = 0;
        for (const auto &entry : std::filesystem::directory_iterator(shared)) {
            struct stat status;
            if (::stat(entry.path().c_str(), &status) == 0 && status.st_uid == nobody)
                received += int(std::distance(std::filesystem::directory_iterator(entry.path()), {}));
        }
        EXPECT_EQ(received, 0) << c.what << ": the other user's folder received the save";
        EXPECT_EQ(saved, 0) << c.what << ": a folder on the way is another user's to move: no save goes through it";
    }
}

// Runs a command line of the system's tools: its first line of output, and
// whether it succeeded.
bool runtool(const std::string &command, std::string *output = nullptr)
{
    FILE *pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return false;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    const int status = ::pclose(pipe);
    if (output) {
        *output = read ? line : "";
        while (!output->empty() && output->back() == '\n')
            output->pop_back();
    }
    return status == 0;
}

// One way of a save: the profile folder "profiles" in "parent", holding
// notes.pro, as a row sets it up.
struct waysetup {
    std::filesystem::path parent, profiles, file;
    std::vector<std::string> undo; // commands that take the row's mounts down again
    std::string skip;              // why this machine cannot set the row up
};
struct wayrow {
    const char *name;
    const char *what;
    // Shapes the way (the profile folder and notes.pro made, with "before" in it).
    void (*make)(waysetup &way);
    linkedfile verdict;
    bool written; // notes.pro is written, appended to, renamed, started
    bool archive; // a new file or folder may be made in the profile folder
    bool removed; // what is under notes.pro's name may go: a plain file, or a link itself
};

void profilefolderin(waysetup &way)
{
    ASSERT_TRUE(makefolder(way.profiles.string()));
    ASSERT_TRUE(writefileatomic(way.file.string(), "before"));
}

// The profile folder in a parent of that owner and group (-1 keeps the
// user's) and mode; where either is none, the row is skipped for the reason.
void parentof(waysetup &way, std::optional<uid_t> owner, std::optional<gid_t> group, mode_t mode, const char *why)
{
    if (!owner || !group) {
        way.skip = why;
        return;
    }
    profilefolderin(way);
    ASSERT_EQ(::chown(way.parent.c_str(), *owner, *group), 0);
    ASSERT_EQ(::chmod(way.parent.c_str(), mode), 0);
}

// A group number no account of the machine has, for the accounts and groups
// a row makes up.
constexpr gid_t madeupgroup = 42424;

// What the machine's accounts and groups say of the made-up group, beside
// the user's own account: the entries the group has besides its first (by
// number or by name), whether another account has it as its main group,
// what a lookup answers besides, whether the user's account and group are
// listed at all, and whether the system counts it among the user's groups.
struct madeupgroupsays {
    std::vector<groupentry> seconds;
    bool othersmaingroup = false;
    std::vector<groupentry> answered;
    bool listed = true;
    bool usersown = true;
};

// The parent and the profile folder writable by the made-up group, named
// after the user, with the machine's accounts and groups as the row has
// them (an entry named "" is named after the user).
void madeupgroupof(waysetup &way, madeupgroupsays says)
{
    const passwd *account = ::getpwuid(::getuid());
    if (::getuid() != 0 || !account) {
        way.skip = "only root can give a folder a group the user is not in";
        return;
    }
    profilefolderin(way);
    for (const std::filesystem::path &level : {way.parent, way.profiles}) {
        ASSERT_EQ(::chown(level.c_str(), uid_t(-1), madeupgroup), 0);
        ASSERT_EQ(::chmod(level.c_str(), 0775), 0);
    }
    const accountentry own{account->pw_name, ::getuid(), madeupgroup};
    accountlist known;
    known.accounts = {{"someoneelse", 4243, says.othersmaingroup ? madeupgroup : 4243}};
    known.groups = {{"someoneelse", 4243, {}}};
    if (says.listed) {
        known.accounts.insert(known.accounts.begin(), own);
        known.groups.insert(known.groups.begin(), {own.name, madeupgroup, {}});
    } else {
        known.answeredaccounts = {own};
        known.answeredgroups = {{own.name, madeupgroup, {}}};
    }
    for (std::vector<groupentry> *entries : {&says.seconds, &says.answered})
        for (groupentry &entry : *entries)
            if (entry.name.empty())
                entry.name = own.name;
    known.groups.insert(known.groups.end(), says.seconds.begin(), says.seconds.end());
    known.answeredgroups.insert(known.answeredgroups.begin(), says.answered.begin(), says.answered.end());
    if (says.usersown)
        known.usergroups = {madeupgroup};
    setaccountsource([known] { return known; });
}

// Adds entries to the ACL of a file or folder, in setfacl's spelling ("d:"
// before an entry of a folder's default ACL): the reason where it cannot,
// else empty.
std::string addaclentries(const std::filesystem::path &at, const std::string &entries)
{
    if (!runtool("command -v setfacl"))
        return "setfacl is not installed (scripts/setup.sh installs it)";
    if (!runtool("setfacl -m '" + entries + "' '" + at.string() + "'"))
        return "this file system refuses ACLs";
    return {};
}

// The parent and the profile folder of the user's own private group and
// writable by it, as a umask of 002 makes them.
void privategroupfolders(waysetup &way)
{
    const std::optional<gid_t> own = privategroup();
    if (!own) {
        way.skip = "the user has no private group";
        return;
    }
    profilefolderin(way);
    for (const std::filesystem::path &level : {way.parent, way.profiles}) {
        ASSERT_EQ(::chown(level.c_str(), uid_t(-1), *own), 0);
        ASSERT_EQ(::chmod(level.c_str(), 0775), 0);
    }
}

// Those folders, which alone would let no one else write, with the row's
// entries added to the parent's ACL (another user and group: nobody's
// numbers).
void parentwithaclentries(waysetup &way, const std::string &entries)
{
    privategroupfolders(way);
    if (way.skip.empty() && !::testing::Test::HasFatalFailure())
        way.skip = addaclentries(way.parent, entries);
}

// Mounts an owner-less file system made by the tool at the parent, as a
// drive is mounted: every folder shows 0777.
void mountownerless(waysetup &way, const std::string &maker, const std::string &mount)
{
    if (::getuid() != 0) {
        way.skip = "mounting a file system needs root";
        return;
    }
    const std::string image = way.parent.string() + ".img";
    if (!runtool("command -v " + maker)) {
        way.skip = maker + " is not installed (scripts/setup.sh installs it)";
        return;
    }
    std::filesystem::create_directory(way.parent);
    std::string device;
    if (!runtool("truncate -s 8M '" + image + "' && " + maker + " '" + image + "'") ||
        !runtool("losetup -f --show '" + image + "'", &device) || device.empty()) {
        way.skip = "no loop device can be had";
        return;
    }
    way.undo.push_back("losetup -d " + device);
    if (!runtool(mount + " " + device + " '" + way.parent.string() + "'")) {
        way.skip = "this kernel cannot mount it (" + mount + ")";
        return;
    }
    // A FUSE file system may still be busy with the last file's release for a
    // moment after its close: tried again for a while, then let go lazily, so
    // that the folder is free for the next row.
    way.undo.push_back("for try in $(seq 100); do umount '" + way.parent.string() +
                       "' && exit 0; sleep 0.05; done; umount -l '" + way.parent.string() + "'");
    EXPECT_EQ(permissionsof(way.parent), 0777u) << "a drive's folders show no owner's permissions";
    profilefolderin(way);
}

const wayrow wayrows[] = {
    {"PlainFolderInAParentOthersCanWrite", "a profile folder of the user's in a folder others can write to",
     [](waysetup &way) { parentof(way, uid_t(-1), gid_t(-1), 0777, ""); }, linkedfile::openfolder, false, false, false},
    {"PlainFolderInAStickyParent", "a profile folder in a shared folder that keeps others from moving it",
     [](waysetup &way) { parentof(way, uid_t(-1), gid_t(-1), 01777, ""); }, linkedfile::notalink, true, true, true},
    {"HomeOfAPrivateGroup", "folders of a umask of 002, writable by the user's own private group", privategroupfolders,
     linkedfile::notalink, true, true, true},
    {"ParentOfASharedGroup", "a profile folder in a folder a group of others can write to",
     [](waysetup &way) { parentof(way, uid_t(-1), sharedgroup(), 0775, "the user's only group is their own"); },
     linkedfile::openfolder, false, false, false},
    {"ParentOfAnotherUser", "a profile folder in a folder of another user's",
     [](waysetup &way) {
         parentof(way, ::getuid() == 0 ? std::optional<uid_t>(nobody) : std::nullopt, nobody, 0755,
                  "only root can give a folder away");
     },
     linkedfile::openfolder, false, false, false},
    {"GroupOfTheUsersNameAlone", "folders writable by a group of the user's name with no one else in it",
     [](waysetup &way) { madeupgroupof(way, {}); }, linkedfile::notalink, true, true, true},
    {"GroupWithAMemberInASecondEntryOfItsNumber",
     "folders writable by a group of the user's name whose second entry of its number lists another",
     [](waysetup &way) {
         madeupgroupof(way, {.seconds = {{"", madeupgroup, {"someoneelse"}}},
                             .othersmaingroup = false,
                             .answered = {},
                             .listed = true,
                             .usersown = true});
     },
     linkedfile::openfolder, false, false, false},
    {"GroupWithAMemberInASecondEntryOfItsName",
     "folders writable by a group of the user's name whose second entry of its name lists another",
     [](waysetup &way) {
         madeupgroupof(way, {.seconds = {{"", madeupgroup + 1, {"someoneelse"}}},
                             .othersmaingroup = false,
                             .answered = {},
                             .listed = true,
                             .usersown = true});
     },
     linkedfile::openfolder, false, false, false},
    {"GroupThatIsAnotherAccountsMainGroup",
     "folders writable by a group of the user's name that another account has as its own",
     [](waysetup &way) {
         madeupgroupof(way, {.seconds = {}, .othersmaingroup = true, .answered = {}, .listed = true, .usersown = true});
     },
     linkedfile::openfolder, false, false, false},
    {"GroupWithAMemberOnlyALookupOfItsNumberTells",
     "folders writable by a group of the user's name listed alone, whose lookup by number names another",
     [](waysetup &way) {
         madeupgroupof(way, {.seconds = {},
                             .othersmaingroup = false,
                             .answered = {{"", madeupgroup, {"someoneelse"}}},
                             .listed = true,
                             .usersown = true});
     },
     linkedfile::openfolder, false, false, false},
    {"GroupWithAMemberOnlyALookupOfItsNameTells",
     "folders writable by a group of the user's name listed alone, whose lookup by name names another",
     [](waysetup &way) {
         madeupgroupof(way, {.seconds = {},
                             .othersmaingroup = false,
                             .answered = {{"", madeupgroup + 1, {"someoneelse"}}},
                             .listed = true,
                             .usersown = true});
     },
     linkedfile::openfolder, false, false, false},
    {"GroupOfTheUsersNameOnlyLookupsFind",
     "folders writable by the user's private group, which a name service answers by lookups and never lists",
     [](waysetup &way) {
         madeupgroupof(way,
                       {.seconds = {}, .othersmaingroup = false, .answered = {}, .listed = false, .usersown = true});
     },
     linkedfile::notalink, true, true, true},
    {"GroupOfTheUsersNameTheUserIsNotIn",
     "folders writable by a group of the user's name that is none of the user's groups",
     [](waysetup &way) {
         madeupgroupof(way,
                       {.seconds = {}, .othersmaingroup = false, .answered = {}, .listed = true, .usersown = false});
     },
     linkedfile::openfolder, false, false, false},
    {"ParentWithAnotherUsersAclEntry", "a folder above whose ACL lets another user write, its group bits the mask",
     [](waysetup &way) { parentwithaclentries(way, "u:65534:rwx"); }, linkedfile::openfolder, false, false, false},
    {"ParentWithAnotherGroupsAclEntry", "a folder above whose ACL lets another group write",
     [](waysetup &way) { parentwithaclentries(way, "g:65534:rwx"); }, linkedfile::openfolder, false, false, false},
    {"ParentWithAnAclEntryThatOnlyReads", "a folder above whose ACL lets another user read, and no one else write",
     [](waysetup &way) { parentwithaclentries(way, "u:65534:r-x"); }, linkedfile::notalink, true, true, true},
    {"ParentWithAnAclEntryItsMaskKeepsFromWriting", "a folder above whose ACL mask takes another user's write away",
     [](waysetup &way) { parentwithaclentries(way, "u:65534:rwx,m::r-x"); }, linkedfile::notalink, true, true, true},
    {"FoldersWithDefaultAclEntries", "folders whose default ACL would let others write what is made there",
     [](waysetup &way) {
         parentwithaclentries(way, "d:u:65534:rwx,d:g:65534:rwx,d:o::rwx");
         if (way.skip.empty())
             way.skip = addaclentries(way.profiles, "d:u:65534:rwx,d:g:65534:rwx,d:o::rwx");
     },
     linkedfile::notalink, true, true, true},
    {"VfatDrive", "a drive's FAT file system, which keeps no owners",
     [](waysetup &way) { mountownerless(way, "mkfs.vfat", "mount -t vfat -o umask=0"); }, linkedfile::notalink, true,
     true, true},
    {"ExfatDriveThroughFuse", "a drive's exFAT file system mounted through FUSE (fuseblk)",
     [](waysetup &way) { mountownerless(way, "mkfs.exfat", "mount.exfat-fuse -o umask=0"); }, linkedfile::notalink,
     true, true, true},
    {"LinkToADevice", "the profile file a link to /dev/zero",
     [](waysetup &way) {
         ASSERT_TRUE(makefolder(way.profiles.string()));
         std::filesystem::create_symlink("/dev/zero", way.file);
     },
     linkedfile::refused, false, true, true},
    {"DeviceAtTheName", "a device under the profile file's name",
     [](waysetup &way) {
         if (::getuid() != 0) {
             way.skip = "making a device needs root";
             return;
         }
         ASSERT_TRUE(makefolder(way.profiles.string()));
         ASSERT_EQ(::mknod(way.file.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
     },
     linkedfile::notalink, false, true, false},
    {"PipeAtTheName", "a pipe under the profile file's name",
     [](waysetup &way) {
         ASSERT_TRUE(makefolder(way.profiles.string()));
         ASSERT_EQ(::mkfifo(way.file.c_str(), 0600), 0);
     },
     linkedfile::notalink, false, true, false},
};

// Where a started program leaves its mark, outside the way.
std::filesystem::path startmark(const waysetup &way)
{
    return way.parent.parent_path() / "started";
}

// Makes notes.pro, where it is a plain file, a program that leaves its mark,
// and starts the program (with that PATH, where one is given): whether it
// started, having waited for it to end.
bool startsmarking(const waysetup &way, const std::filesystem::path &program, const std::string &searchpath)
{
    if (std::filesystem::symlink_status(way.file).type() == std::filesystem::file_type::regular) {
        std::ofstream(way.file) << "#!/bin/sh\n: > '" << startmark(way).string() << "'\n";
        ::chmod(way.file.c_str(), 0755);
    }
    ensureqtapplication();
    QProcess process;
    if (!searchpath.empty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), QString::fromStdString(searchpath));
        process.setProcessEnvironment(environment);
    }
    const programlaunch launched = startownprogram(process, {program.string()});
    if (launched == programlaunch::started) {
        EXPECT_TRUE(process.waitForFinished(60000));
    }
    return launched == programlaunch::started;
}

// A script of the user's, outside the way, whose first line is the one given.
std::filesystem::path scriptof(const waysetup &way, const std::string &firstline)
{
    const std::filesystem::path script = way.parent.parent_path() / "popup";
    std::ofstream(script) << firstline << "\n";
    ::chmod(script.c_str(), 0700);
    return script;
}

// What is done along a way: a save (and an archive beside it), an append, a
// folder made, a rename, a removal and a program started, by itself and as
// the interpreter of a script, named by its path or found on the PATH. Each says whether
// it did it, and checks what it leaves under the names it touched.
struct wayoperation {
    const char *name;
    bool (*run)(const waysetup &way, const wayrow &row);
    bool wayrow::*allowed; // whether the row's way lets it
    bool takesthename;     // done, it leaves nothing under notes.pro's name
    // What it leaves, done or not, notes.pro being a plain file before or not.
    void (*after)(const waysetup &way, bool done, bool plain);
};

// The contents of notes.pro now, where it was a plain file before.
void contentsare(const waysetup &way, bool plain, const std::string &expected)
{
    if (plain) {
        EXPECT_EQ(readwholefile(way.file.string()).value_or("<unreadable>"), expected);
    }
}

const wayoperation wayoperations[] = {
    {"Save",
     [](const waysetup &way, const wayrow &row) {
         EXPECT_EQ(checklinkedfile(way.file.string()), row.verdict);
         // A new file (an archive) goes only into a folder a save may use.
         EXPECT_EQ(writenewfileatomic((way.profiles / "archive.trn").string(), "entries"),
                   row.archive ? newfileoutcome::written : newfileoutcome::failed);
         return writefileatomic(way.file.string(), "password hash");
     },
     &wayrow::written, false,
     [](const waysetup &way, bool done, bool plain) { contentsare(way, plain, done ? "password hash" : "before"); }},
    {"Append", [](const waysetup &way, const wayrow &) { return appendtofile(way.file.string(), " and more"); },
     &wayrow::written, false,
     [](const waysetup &way, bool done, bool plain) { contentsare(way, plain, done ? "before and more" : "before"); }},
    {"MakeAFolder",
     [](const waysetup &way, const wayrow &) { return makefolder((way.profiles / "made" / "inside").string()); },
     &wayrow::archive, false,
     [](const waysetup &way, bool done, bool plain) {
         EXPECT_EQ(std::filesystem::is_directory(way.profiles / "made" / "inside"), done);
         EXPECT_EQ(std::filesystem::exists(way.profiles / "made"), done) << "a folder was made on a refused way";
         contentsare(way, plain, "before");
     }},
    {"Rename",
     [](const waysetup &way, const wayrow &) {
         return renamefilekeepingtarget(way.file.string(), (way.profiles / "renamed.pro").string());
     },
     &wayrow::written, true,
     [](const waysetup &way, bool done, bool plain) {
         EXPECT_EQ(readwholefile((way.profiles / "renamed.pro").string()).value_or("<none>"),
                   done ? "before" : "<none>");
         contentsare(way, plain && !done, "before");
     }},
    {"Remove", [](const waysetup &way, const wayrow &) { return removefile(way.file.string()); }, &wayrow::removed,
     true, [](const waysetup &way, bool done, bool plain) { contentsare(way, plain && !done, "before"); }},
    {"StartAProgram", [](const waysetup &way, const wayrow &) { return startsmarking(way, way.file, {}); },
     &wayrow::written, false,
     [](const waysetup &way, bool done, bool) { EXPECT_EQ(std::filesystem::exists(startmark(way)), done); }},
    {"StartAScriptItInterprets",
     [](const waysetup &way, const wayrow &) {
         return startsmarking(way, scriptof(way, "#!" + way.file.string()), {});
     },
     &wayrow::written, false,
     [](const waysetup &way, bool done, bool) { EXPECT_EQ(std::filesystem::exists(startmark(way)), done); }},
    {"StartAScriptThatFindsItOnThePath",
     [](const waysetup &way, const wayrow &) {
         return startsmarking(way, scriptof(way, "#!/usr/bin/env notes.pro"), way.profiles.string() + ":/usr/bin:/bin");
     },
     &wayrow::written, false,
     [](const waysetup &way, bool done, bool) { EXPECT_EQ(std::filesystem::exists(startmark(way)), done); }},
};

// A failure names the row and the operation.
void PrintTo(const wayrow &row, std::ostream *out)
{
    *out << row.name;
}
void PrintTo(const wayoperation &operation, std::ostream *out)
{
    *out << operation.name;
}

class WaysOfASave : public ::testing::TestWithParam<std::tuple<wayrow, wayoperation>>
{
  protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("orvane-ways-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(makefolder(folder.string()));
        way.parent = folder / "parent";
        way.profiles = way.parent / "profiles";
        way.file = way.profiles / "notes.pro";
    }
    void TearDown() override
    {
        for (auto undo = way.undo.rbegin(); undo != way.undo.rend(); ++undo)
            runtool(*undo);
        setaccountsource({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    waysetup way;
};

// Every folder on the way to a profile file, link or not, is the user's or
// root's and no one else can change what it holds, where the file system
// keeps owners at all; only a plain file under the name is replaced. A way
// refused writes, makes, renames, removes and starts nothing, anywhere, and
// leaves what is under the name as it was; a new file (an archive) or a
// folder goes only into a folder a save may use.
TEST_P(WaysOfASave, OnlyAWayNoOneElseCanChangeIsWritten)
{
    const auto &[row, operation] = GetParam();
    row.make(way);
    if (!way.skip.empty())
        GTEST_SKIP() << row.what << ": " << way.skip;
    ASSERT_FALSE(HasFatalFailure());
    SCOPED_TRACE(std::string(row.what) + ", " + operation.name);
    const std::filesystem::file_type before = std::filesystem::symlink_status(way.file).type();

    const bool done = operation.run(way, row);
    EXPECT_EQ(done, row.*operation.allowed);
    EXPECT_EQ(std::filesystem::symlink_status(way.file).type(),
              done && operation.takesthename ? std::filesystem::file_type::not_found : before);
    operation.after(way, done, before == std::filesystem::file_type::regular);
    for (const auto &entry : std::filesystem::directory_iterator(way.profiles))
        EXPECT_EQ(savecopytarget(entry.path().filename().string()), "") << "a copy was left";
    for (const auto &entry : std::filesystem::directory_iterator(way.parent))
        EXPECT_EQ(entry.path().filename(), "profiles") << entry.path() << " landed there";
}

INSTANTIATE_TEST_SUITE_P(Files, WaysOfASave,
                         ::testing::Combine(::testing::ValuesIn(wayrows), ::testing::ValuesIn(wayoperations)),
                         [](const ::testing::TestParamInfo<std::tuple<wayrow, wayoperation>> &param) {
                             return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
                         });

// A folder's default ACL takes the umask's place for what is made in it:
// what the program makes there is the user's alone all the same, its mask
// keeping every entry from writing.
TEST_F(Files, WhatIsMadeWhereADefaultAclLetsOthersWriteIsTheUsersAlone)
{
    ASSERT_TRUE(makefolder(folder.string()));
    if (const std::string why = addaclentries(folder, "d:u:65534:rwx,d:g:65534:rwx,d:o::rwx"); !why.empty())
        GTEST_SKIP() << why;
    EXPECT_TRUE(newfilesletotherswrite(folder.string()));
    ASSERT_TRUE(makefolder((folder / "made").string()));
    ASSERT_TRUE(writefileatomic((folder / "saved").string(), "saved"));
    ASSERT_EQ(writenewfileatomic((folder / "archive").string(), "archived"), newfileoutcome::written);
    ASSERT_TRUE(appendtofile((folder / "log").string(), "line"));
    for (const auto &[name, mode] :
         {std::pair{"made", 0700u}, std::pair{"saved", 0600u}, std::pair{"archive", 0600u}, std::pair{"log", 0600u}})
        EXPECT_EQ(permissionsof(folder / name), mode) << name;
}

// The ways a pop-up program can be: where they need mounts of their own (a
// mount that forbids execution, a /dev without /dev/fd), this test program
// runs their rows again in a mount namespace of its own, told by these.
constexpr char ownmountsvariable[] = "ORVANE_TEST_OWN_MOUNTS";
constexpr char ownmountsfolder[] = "ORVANE_TEST_OWN_MOUNTS_FOLDER";

// A program file of the user's, executable by the user alone.
void writeprogram(const std::filesystem::path &path, const std::string &text)
{
    std::ofstream(path) << text;
    ASSERT_EQ(::chmod(path.c_str(), 0700), 0) << path;
}
// A script that writes down its name and arguments, one a line, on its
// standard output: as an interpreter, what it was given.
std::string tellingscript(const std::string &firstline = "#!/bin/sh")
{
    return firstline + "\nprintf '%s\\n' \"$0\" \"$@\"\n";
}
// The system's echo, copied: a program the system executes (ELF).
void copyecho(const std::filesystem::path &path)
{
    std::filesystem::copy_file("/bin/echo", path, std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(::chmod(path.c_str(), 0700), 0);
}
// The usual wrapper of a packaged program: the real one lies beside it, in
// the program's folder of that name.
void makewrapperin(const std::filesystem::path &at, const char *folder)
{
    std::filesystem::create_directories(at / folder);
    writeprogram(at / folder / "Popup", "#!/bin/sh\nexec \"$(dirname \"$0\")/Popup.real\" \"$@\"\n");
    writeprogram(at / folder / "Popup.real", tellingscript());
}
void makewrapper(const std::filesystem::path &at)
{
    makewrapperin(at, "program");
}

struct programway {
    const char *what;
    // The mounts it needs: none, "noexec" (a file system that forbids
    // execution, at "noexec"), "nodevfd" (a /dev without /dev/fd).
    const char *mounts;
    const char *program; // in the test's folder
    void (*make)(const std::filesystem::path &at);
    const char *searchpath; // "@" stands for the test's folder; empty: the test's own
    programlaunch launched;
    const char *output;      // what the program wrote, "@" for the test's folder
    bool aclentries = false; // it needs ACLs, which some file systems refuse
};

// The program file of the user's, as writeprogram makes it, with entries
// added to its ACL (where the file system refuses them, the row is skipped).
void programwithaclentries(const std::filesystem::path &path, const std::string &text, const std::string &entries)
{
    writeprogram(path, text);
    EXPECT_EQ(addaclentries(path, entries), "");
}

const programway programways[] = {
    {"an ELF program", nullptr, "popup", [](const std::filesystem::path &at) { copyecho(at / "popup"); }, "",
     programlaunch::started, "first\n"},
    {"a script of the system's shell, given its path as its name", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", tellingscript()); }, "", programlaunch::started,
     "@/popup\nfirst\n"},
    {"a wrapper that runs the program beside it by the name it was given", nullptr, "program/Popup", makewrapper, "",
     programlaunch::started, "@/program/Popup.real\nfirst\n"},
    {"the same in a folder whose name is no UTF-8", nullptr, "caf\xe9/Popup",
     [](const std::filesystem::path &at) { makewrapperin(at, "caf\xe9"); }, "", programlaunch::started,
     "@/caf\xe9/Popup.real\nfirst\n"},
    {"an interpreter of the user's, with an argument", nullptr, "popup",
     [](const std::filesystem::path &at) {
         writeprogram(at / "popup", "#!" + (at / "own/tell").string() + "  -x  \n");
     },
     "", programlaunch::started, "@/own/tell\n-x\n@/popup\nfirst\n"},
    {"an interpreter of the user's in a folder others can write", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "#!" + (at / "open/tell").string() + "\n"); }, "",
     programlaunch::refused, ""},
    {"an interpreter of another user's in a folder anyone can write", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "#!" + (at / "shared/theirs").string() + "\n"); },
     "", ::getuid() == 0 ? programlaunch::refused : programlaunch::missing, ""},
    {"a missing interpreter", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "#!" + (at / "own/missing").string() + "\n"); },
     "", programlaunch::missing, ""},
    {"a program an ACL entry lets another user write", nullptr, "entrypopup",
     [](const std::filesystem::path &at) { programwithaclentries(at / "entrypopup", tellingscript(), "u:65534:rw"); },
     "", programlaunch::refused, "", true},
    {"an interpreter an ACL entry lets another group write", nullptr, "popup",
     [](const std::filesystem::path &at) {
         programwithaclentries(at / "own/grouptell", tellingscript(), "g:65534:rwx");
         writeprogram(at / "popup", "#!" + (at / "own/grouptell").string() + "\n");
     },
     "", programlaunch::refused, "", true},
    {"a file the system does not execute", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "printf '%s\\n' ran\n"); }, "",
     programlaunch::notexecutable, ""},
    {"env, passing a folder others can write without the name", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "#!/usr/bin/env tell\n"); }, "@/bare:@/own",
     programlaunch::started, "@/own/tell\n@/popup\nfirst\n"},
    {"env, finding the name first in a folder others can write", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "#!/usr/bin/env tell\n"); }, "@/open:@/own",
     programlaunch::refused, ""},
    {"env spelled with a doubled slash", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "#!/usr/bin//env tell\n"); }, "@/open:@/own",
     programlaunch::refused, ""},
    {"env by a link of the user's, finding the name in a folder others can write", nullptr, "popup",
     [](const std::filesystem::path &at) {
         writeprogram(at / "popup", "#!" + (at / "own/myenv").string() + " tell\n");
     },
     "@/open:@/own", programlaunch::refused, ""},
    {"env by a link of the user's", nullptr, "popup",
     [](const std::filesystem::path &at) {
         writeprogram(at / "popup", "#!" + (at / "own/myenv").string() + " tell\n");
     },
     "@/bare:@/own", programlaunch::started, "@/own/tell\n@/popup\nfirst\n"},
    {"env, the name nowhere on the PATH", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "#!/usr/bin/env tell\n"); }, "@/bare",
     programlaunch::missing, ""},
    {"env with an option", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "#!/usr/bin/env -S tell -x\n"); }, "@/bare:@/own",
     programlaunch::uncheckable, ""},
    {"env with nothing to find", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "#!/usr/bin/env\n"); }, "@/bare:@/own",
     programlaunch::uncheckable, ""},
    {"a line cut short", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "#!/" + std::string(300, 'x') + "\n"); }, "",
     programlaunch::uncheckable, ""},
    {"a script that is its own interpreter", nullptr, "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", "#!" + (at / "popup").string() + "\n"); }, "",
     programlaunch::uncheckable, ""},
    {"an ELF program on a mount that forbids execution", "noexec", "noexec/popup",
     [](const std::filesystem::path &at) { copyecho(at / "noexec/popup"); }, "", programlaunch::notexecutable, ""},
    {"a script on a mount that forbids execution", "noexec", "noexec/popup",
     [](const std::filesystem::path &at) { writeprogram(at / "noexec/popup", tellingscript()); }, "",
     programlaunch::notexecutable, ""},
    {"a script whose interpreter is on a mount that forbids execution", "noexec", "popup",
     [](const std::filesystem::path &at) {
         writeprogram(at / "noexec/tell", tellingscript());
         writeprogram(at / "popup", "#!" + (at / "noexec/tell").string() + "\n");
     },
     "", programlaunch::notexecutable, ""},
    {"env, passing a program on a mount that forbids execution", "noexec", "popup",
     [](const std::filesystem::path &at) {
         writeprogram(at / "noexec/tell", tellingscript());
         writeprogram(at / "popup", "#!/usr/bin/env tell\n");
     },
     "@/noexec:@/own", programlaunch::started, "@/own/tell\n@/popup\nfirst\n"},
    {"a script without /dev/fd", "nodevfd", "popup",
     [](const std::filesystem::path &at) { writeprogram(at / "popup", tellingscript()); }, "", programlaunch::started,
     "@/popup\nfirst\n"},
    {"a wrapper without /dev/fd", "nodevfd", "program/Popup", makewrapper, "", programlaunch::started,
     "@/program/Popup.real\nfirst\n"},
};

std::string infolder(std::string text, const std::filesystem::path &at)
{
    for (std::size_t found = 0; (found = text.find('@', found)) != text.npos; found += at.string().size())
        text.replace(found, 1, at.string());
    return text;
}

// Starts each row's program through the start the organiser uses, with the
// argument "first": what became of the start, and what the program wrote.
// The rows that need ACLs run where the file system takes them.
void startprogramways(const std::filesystem::path &at, const char *mounts, bool aclentries = false)
{
    ensureqtapplication();
    for (const programway &way : programways) {
        if ((mounts == nullptr) != (way.mounts == nullptr) || (mounts && std::string(mounts) != way.mounts) ||
            (way.aclentries && !aclentries))
            continue;
        SCOPED_TRACE(way.what);
        way.make(at);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (*way.searchpath)
            environment.insert(QStringLiteral("PATH"), QString::fromStdString(infolder(way.searchpath, at)));
        process.setProcessEnvironment(environment);
        const programlaunch launched = startownprogram(process, {(at / way.program).string(), "first"});
        EXPECT_EQ(launched, way.launched);
        std::string output;
        if (launched == programlaunch::started) {
            EXPECT_TRUE(process.waitForFinished(60000));
            output = process.readAllStandardOutput().toStdString();
        }
        EXPECT_EQ(output, infolder(way.output, at));
    }
}

// Runs the rows that need those mounts in this test program started again
// in a mount namespace of its own, set up there first by the command given:
// false where the system makes no such namespace here, or refuses the mounts.
bool startprogramwaysinownmounts(const std::filesystem::path &at, const char *mounts, const std::string &setup)
{
    const QString test = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
    const QStringList namespaces{::getuid() == 0 ? QStringLiteral("-m") : QStringLiteral("-Urm"),
                                 QStringLiteral("--propagation"), QStringLiteral("private")};
    QProcess probe;
    probe.start(QStringLiteral("unshare"), namespaces + QStringList{QStringLiteral("true")});
    if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return false;
    QProcess inside;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ownmountsvariable, mounts);
    environment.insert(ownmountsfolder, QString::fromStdString(at.string()));
    inside.setProcessEnvironment(environment);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    const std::string filter = std::string("--gtest_filter=") +
                               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    inside.start(QStringLiteral("unshare"),
                 namespaces + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                          QString::fromStdString("{ " + setup + "; } || exit 77; exec \"$0\" \"$1\""),
                                          test, QString::fromStdString(filter)});
    EXPECT_TRUE(inside.waitForFinished(120000));
    if (inside.exitCode() == 77)
        return false;
    EXPECT_EQ(inside.exitCode(), 0) << mounts << ":\n" << inside.readAll().toStdString();
    return true;
}

// A pop-up program runs as the system would run it: an ELF program, a
// script given its path as its name (nothing goes through /dev/fd, which
// may be missing), so that a wrapper finds the program beside it. Each
// interpreter is held to the owner rule and run from the very file checked:
// one of another user's in a folder anyone can write never runs, and env,
// known by its file however the line names it, runs the program it would
// find on the PATH, held to the rule, or nothing when its options would
// decide what runs. A file on a mount that forbids execution, the program
// or an interpreter, is refused as the system refuses it, and passed over
// on the PATH as env passes it.
TEST_F(Files, APopupProgramRunsAsTheSystemWouldRunIt)
{
    if (const char *mounts = std::getenv(ownmountsvariable)) {
        startprogramways(std::getenv(ownmountsfolder), mounts);
        return;
    }
    ASSERT_TRUE(makefolder(folder.string()));
    const std::filesystem::path own = folder / "own", open = folder / "open", bare = folder / "bare",
                                shared = folder / "shared";
    for (const auto &[made, mode] :
         {std::pair{own, 0700}, std::pair{open, 0777}, std::pair{bare, 0777}, std::pair{folder / "noexec", 0700}}) {
        ASSERT_TRUE(makefolder(made.string()));
        ASSERT_EQ(::chmod(made.c_str(), mode_t(mode)), 0);
    }
    writeprogram(own / "tell", tellingscript());
    writeprogram(open / "tell", tellingscript());
    std::filesystem::create_symlink("/usr/bin/env", own / "myenv");
    if (::getuid() == 0) {
        ASSERT_TRUE(makefolder(shared.string()));
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        writeprogram(shared / "theirs", tellingscript());
        ASSERT_EQ(::chown((shared / "theirs").c_str(), nobody, nobody), 0);
    }
    std::ofstream(folder / "aclprobe") << "";
    const std::string aclrefused = addaclentries(folder / "aclprobe", "u:65534:r");
    startprogramways(folder, nullptr, aclrefused.empty());

    const std::string dev = (folder / "dev").string();
    const bool mounted =
        startprogramwaysinownmounts(
            folder, "noexec", "mount -t tmpfs -o noexec,mode=0700 tmpfs \"" + (folder / "noexec").string() + "\"") &&
        startprogramwaysinownmounts(folder, "nodevfd",
                                    "mkdir -p '" + dev + "' && mount --bind /dev '" + dev +
                                        "' && mount -t tmpfs -o mode=0755 tmpfs /dev && for name in null zero "
                                        "random urandom; do touch /dev/$name && mount --bind '" +
                                        dev + "'/$name /dev/$name || exit 1; done && ! test -e /dev/fd");
    if (!mounted)
        GTEST_SKIP() << "no mount namespace of the test's own here: the rows that need one did not run";
    if (!aclrefused.empty())
        GTEST_SKIP() << "the rows with ACL entries did not run: " << aclrefused;
}

// Another process swaps a pipe and a plain file at a name, as fast as it
// can, while the name is looked at and read: what is read is the plain
// file's contents or nothing, told as no plain file, and the pipe is never
// opened, so that a writer waiting on it is never let through and nothing
// waits.
TEST_F(Files, WhatIsReadIsWhatWasLookedAt)
{
    ASSERT_TRUE(makefolder(folder.string()));
    const std::string name = (folder / "notes.pro").string(), aside = (folder / "aside").string(),
                      writerside = (folder / "pipe").string();
    ASSERT_TRUE(writefileatomic(name, "plain contents"));
    ASSERT_EQ(::mkfifo(aside.c_str(), 0600), 0);
    ASSERT_EQ(::link(aside.c_str(), writerside.c_str()), 0);
    std::atomic<bool> through = false, swapping = true;
    std::thread writer([&] {
        // Waits until the pipe is opened to read.
        const int fd = ::open(writerside.c_str(), O_WRONLY | O_CLOEXEC);
        through = true;
        ::close(fd);
    });
    std::thread swapper([&] {
        while (swapping)
            ::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, aside.c_str(), RENAME_EXCHANGE);
    });
    int plain = 0, pipe = 0;
    for (int read = 0; (plain < 500 || pipe < 500) && !through; ++read) {
        filereadfailure failure = filereadfailure::none;
        const std::optional<std::string> contents =
            read % 2 ? readownfile(name, 100) : readregularfile(name, 100, &failure);
        if (contents) {
            EXPECT_EQ(*contents, "plain contents");
            ++plain;
        } else if (read % 2 == 0) {
            EXPECT_EQ(failure, filereadfailure::noplainfile);
            ++pipe;
        }
        EXPECT_NE(lookforreading(name), readablename::unreadable);
    }
    swapping = false;
    swapper.join();
    EXPECT_FALSE(through) << "the pipe was opened to read";
    const int release = ::open(writerside.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    ::close(release);
}

// A file of the longest name saved again: the write's copy beside it must
// fit a name too.
TEST_F(Files, AFileOfTheLongestNameIsSavedAgainAndAgain)
{
    ASSERT_TRUE(makefolder(folder.string()));
    const std::string path = (folder / (std::string(251, 'p') + ".pro")).string();
    for (const char *contents : {"first", "second", "third"}) {
        EXPECT_TRUE(writefileatomic(path, contents)) << contents;
        EXPECT_EQ(readwholefile(path).value_or(""), contents);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "a copy was left";
}

// A new file never takes the place of anything under its name, and a file
// is read as one of ours only when it is a plain file of the user's with no
// other name.
TEST_F(Files, ANewFileTakesOnlyAFreeName)
{
    ASSERT_TRUE(makefolder(folder.string()));
    const std::filesystem::path pipe = folder / "pipe", sub = folder / "folder", link = folder / "link",
                                hard = folder / "hard", plain = folder / "plain", fresh = folder / "fresh";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(makefolder(sub.string()));
    ASSERT_TRUE(writefileatomic(plain.string(), "ours"));
    std::filesystem::create_symlink(plain, link);
    for (const auto &taken : {pipe, sub, link, plain})
        EXPECT_EQ(writenewfileatomic(taken.string(), "new"), newfileoutcome::taken) << taken;
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(sub)));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readwholefile(plain.string()).value_or(""), "ours");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 4) << "a copy was left";
    EXPECT_EQ(writenewfileatomic(fresh.string(), "new"), newfileoutcome::written);
    EXPECT_EQ(readwholefile(fresh.string()).value_or(""), "new");
    EXPECT_EQ(permissionsof(fresh), 0600u);

    EXPECT_EQ(readownfile(plain.string(), 100).value_or(""), "ours");
    EXPECT_FALSE(readownfile(link.string(), 100).has_value()) << "a link";
    std::filesystem::create_hard_link(plain, hard);
    EXPECT_FALSE(readownfile(hard.string(), 100).has_value()) << "a second name";
    EXPECT_FALSE(readownfile(plain.string(), 100).has_value()) << "a file with a second name";
    EXPECT_FALSE(readownfile(pipe.string(), 100).has_value()) << "a pipe";
    int error = 0;
    EXPECT_EQ(writenewfileatomic((folder / "missing" / "x").string(), "new", &error), newfileoutcome::failed);
    EXPECT_EQ(error, ENOENT);
}

// A small file system filled to the last byte: a save that cannot be written
// must fail and leave the old file as it was, however small the save is (a
// small write is buffered and only fails when the buffer is flushed). A log
// line that does not fit whole is not appended in part either.
TEST_F(Files, SaveOntoAFullFileSystemFailsAndKeepsTheOldFile)
{
    ASSERT_TRUE(makefolder(folder.string()));
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const std::string path = (folder / "profile.pro").string();
    const std::string old = "old contents\r\n";
    bool saved = writefileatomic(path, old);
    const std::string log = (folder / "ErrorLog.txt").string();
    saved = saved && appendtofile(log, old);
    // Pages first, then single bytes, until nothing more fits.
    const int filler = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    for (const std::size_t size : {std::size_t(4096), std::size_t(1)}) {
        const std::string block(size, 'x');
        while (::write(filler, block.data(), block.size()) == ssize_t(block.size())) {
        }
    }
    ::close(filler);
    struct result {
        bool written;
        std::string contents;
    };
    std::vector<result> results;
    for (const std::string &contents : {std::string("new"), std::string(3000, 'n'), std::string(40000, 'n')})
        results.push_back({writefileatomic(path, contents), readwholefile(path).value_or("<unreadable>")});
    // The log's last block has room for a short line; a longer one finds the disk full.
    std::string logged = old;
    bool refused = false;
    for (const std::string &contents : {std::string("new"), std::string(40000, 'n')}) {
        const bool appended = appendtofile(log, contents);
        refused = refused || !appended;
        if (appended)
            logged += contents;
        EXPECT_EQ(readwholefile(log).value_or("<unreadable>"), logged) << contents.size() << " bytes appended";
    }
    const auto leftovers = std::distance(std::filesystem::directory_iterator(folder), {});
    ::umount(folder.c_str());

    ASSERT_TRUE(saved);
    for (const result &each : results) {
        EXPECT_FALSE(each.written);
        EXPECT_TRUE(each.contents == old) << each.contents.size() << " bytes where the old file was";
    }
    EXPECT_TRUE(refused) << "a line larger than the disk was appended";
    EXPECT_EQ(leftovers, 3) << "only the profile, the log and the filler: no temporary copy is left behind";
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

// Files come from skins and packs made by anyone: a pipe with no writer, an
// endless device or a folder under a file's name is refused at once.
TEST_F(Files, ReadRefusesWhatIsNoRegularFileWithoutWaiting)
{
    ASSERT_TRUE(makefolder(folder.string()));
    const std::string pipe = (folder / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string endless = (folder / "endless").string();
    std::filesystem::create_symlink("/dev/zero", endless);
    for (const std::string &path : {pipe, endless, folder.string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        filereadfailure failure = filereadfailure::none;
        EXPECT_FALSE(readwholefile(path).has_value());
        EXPECT_FALSE(readregularfile(path, 1u << 20, &failure).has_value());
        EXPECT_EQ(failure, filereadfailure::noplainfile);
        EXPECT_EQ(openregularfile(path, 1u << 20), -1);
        EXPECT_EQ(lookforreading(path), readablename::noplainfile);
    }
    const std::string nowhere = (folder / "nowhere").string();
    std::filesystem::create_symlink("/nowhere/at/all", nowhere);
    EXPECT_EQ(lookforreading(nowhere), readablename::noplainfile) << "a link that leads nowhere is there";
    EXPECT_EQ(lookforreading((folder / "absent").string()), readablename::unreadable);
    filereadfailure absent = filereadfailure::none;
    EXPECT_FALSE(readregularfile((folder / "absent").string(), 1u << 20, &absent).has_value());
    EXPECT_EQ(absent, filereadfailure::missing);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << "the pipe was changed";
    const std::string plain = (folder / "plain").string();
    ASSERT_TRUE(writefileatomic(plain, "twelve bytes"));
    EXPECT_EQ(lookforreading(plain), readablename::plainfile);
    filereadfailure failure = filereadfailure::unreadable;
    EXPECT_EQ(readregularfile(plain, 12, &failure).value_or(""), "twelve bytes");
    EXPECT_EQ(failure, filereadfailure::none);
    EXPECT_FALSE(readregularfile(plain, 11, &failure).has_value());
    EXPECT_EQ(failure, filereadfailure::toolarge);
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
    // A link to a device, or to nothing, is no folder to open.
    std::filesystem::create_symlink("/dev/zero", folder / "zero.pro");
    std::filesystem::create_symlink("/nowhere/at/all", folder / "nowhere");
    const auto names = listsubfolders(folder.string());
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(*names, (std::vector<std::string>{"Azure", "RUrov"}));
    EXPECT_FALSE(listsubfolders((folder / "absent").string()).has_value());
}

// A Linux file system takes any byte but "/" and zero in a name: a program
// folder named "caf\xe9" (Latin-1 on a UTF-8 system), and the names in it,
// are looked at, listed and searched by their very bytes. A byte that is no
// UTF-8 is no letter: only ASCII letters in such a name match in another case.
TEST_F(Files, NamesThatAreNoUtf8AreKeptByteForByte)
{
    const std::string program = (folder / "caf\xe9").string();
    const std::string skins = program + "/Skins", sounds = program + "/Sounds";
    ASSERT_TRUE(makefolder(skins + "/RUrov"));
    ASSERT_TRUE(makefolder(skins + "/Cr\xe8me"));
    ASSERT_TRUE(makefolder(sounds));
    ASSERT_TRUE(writefileatomic(skins + "/RUrov/Skin.mas", "skin"));
    ASSERT_TRUE(writefileatomic(sounds + "/chime.wav", ""));
    ASSERT_TRUE(writefileatomic(sounds + "/Gl\xf6"
                                         "ckchen.WAV",
                                ""));
    ASSERT_TRUE(writefileatomic(sounds + "/notes.txt", ""));

    EXPECT_TRUE(folderexists(program));
    EXPECT_FALSE(folderexists(program + "/Skins/RUrov/Skin.mas"));
    EXPECT_TRUE(fileexists(skins + "/RUrov/Skin.mas"));
    EXPECT_FALSE(fileexists(skins + "/RUrov"));
    EXPECT_EQ(listsubfolders(skins).value_or(std::vector<std::string>{"unread"}),
              (std::vector<std::string>{"Cr\xe8me", "RUrov"}));
    EXPECT_EQ(listfiles(sounds, ".wav").value_or(std::vector<std::string>{"unread"}),
              (std::vector<std::string>{"chime.wav", "Gl\xf6"
                                                     "ckchen.WAV"}));

    struct findcase {
        const char *name;
        std::optional<std::string> found;
    };
    const findcase cases[] = {
        {"RUrov/skin.MAS", skins + "/RUrov/Skin.mas"},
        {"CR\xe8ME", skins + "/Cr\xe8me"},
        {"Cr\xc8me", std::nullopt}, // Latin-1's capital of the byte \xe8
        {"Cr\xe9me", std::nullopt}, // each byte read as UTF-8 stands for the same character
    };
    for (const findcase &c : cases) {
        SCOPED_TRACE(c.name);
        const folderandname parts = splitpath(c.name);
        const std::string in = parts.folder.empty() ? skins : skins + "/" + parts.folder;
        EXPECT_EQ(findincasefolder(in, parts.name), c.found);
    }
    EXPECT_EQ(absolutepath(program), program);
}

// Listed in the order Qt's listings give names, letter case ignored.
TEST_F(Files, ListingsSortNamesAsQtDoes)
{
    const std::vector<std::string> names{"b",
                                         "A",
                                         "a2",
                                         "\xc3\x89"
                                         "clair",
                                         "eclairs",
                                         "zeta",
                                         "_under",
                                         "10",
                                         "9",
                                         "\xc3\x84hnlich",
                                         "\xc3\xa4rger",
                                         "Zulu",
                                         "Z.a",
                                         "mu\xc3\x9f",
                                         "MUSS2",
                                         "\xce\xa9mega"};
    for (const std::string &name : names)
        ASSERT_TRUE(makefolder((folder / name).string()));
    const QStringList qt = QDir(QString::fromStdString(folder.string()))
                               .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    std::vector<std::string> expected;
    for (const QString &name : qt)
        expected.push_back(name.toStdString());
    EXPECT_EQ(listsubfolders(folder.string()).value_or(std::vector<std::string>{}), expected);
}

TEST(IsUtf8Text, OnlyWellFormedUtf8IsText)
{
    struct textcase {
        const char *text;
        bool utf8;
    };
    const textcase cases[] = {
        {"", true},
        {"Orvane Portable", true},
        {"caf\xc3\xa9", true},
        {"\xf0\x9f\x93\x85 Reminders", true},
        {"caf\xe9", false},          // Latin-1
        {"cut \xe2\x82", false},     // a character cut short
        {"\xc0\xaf", false},         // an overlong "/"
        {"\xed\xa0\x80", false},     // a UTF-16 surrogate
        {"\xf4\x90\x80\x80", false}, // past U+10FFFF
        {"stray \x80 byte", false},
    };
    for (const textcase &c : cases)
        EXPECT_EQ(isutf8text(c.text), c.utf8) << c.text;
}

} // namespace
