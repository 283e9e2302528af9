// The runtime folder's fall-back in the temp folder: a link planted under our
// folder's name is passed over and its target left as it was; a folder of our
// own is used and made user-only.
#include "platform/userfolders.h"
#include "qtapp.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Sets an environment variable for the life of the object, then puts it back.
class environmentsetting
{
  public:
    environmentsetting(const char *name, const std::string &value) : name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            saved = qgetenv(name).toStdString();
        if (value.empty())
            qunsetenv(name);
        else
            qputenv(name, value.c_str());
    }
    ~environmentsetting()
    {
        if (saved)
            qputenv(name, saved->c_str());
        else
            qunsetenv(name);
    }

  private:
    const char *name;
    std::optional<std::string> saved;
};

unsigned modeof(const std::string &path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 ? unsigned(status.st_mode & 07777) : 0u;
}

std::string runtimefolderwith(const std::string &temp, const std::string &home)
{
    const environmentsetting runtime("XDG_RUNTIME_DIR", "");
    const environmentsetting tmpdir("TMPDIR", temp);
    const environmentsetting homedir("HOME", home);
    return userruntimefolder();
}

TEST(userfolders, alinkplantedasourruntimefolderisneverfollowed)
{
    ensureqtapplication();
    QTemporaryDir temp, home;
    ASSERT_TRUE(temp.isValid() && home.isValid());
    const std::string tempfolder = temp.path().toStdString();
    const std::string homefolder = home.path().toStdString();
    const std::string ours = tempfolder + "/orvane-" + std::to_string(::getuid());

    // Someone's folder, open to all, behind a link under our folder's name.
    const std::string target = tempfolder + "/elsewhere";
    ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0755), 0);
    std::filesystem::create_directory_symlink(target, ours);

    const std::string chosen = runtimefolderwith(tempfolder, homefolder);
    EXPECT_EQ(modeof(target), 0755u) << "the link's target was changed";
    EXPECT_TRUE(std::filesystem::is_symlink(ours));
    EXPECT_EQ(chosen, homefolder + "/.orvane-run");
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(chosen)));
    EXPECT_EQ(modeof(chosen), 0700u);

    // A folder of our own there, left too open, is used and made user-only.
    std::filesystem::remove(ours);
    ASSERT_EQ(::mkdir(ours.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(ours.c_str(), 0777), 0);
    EXPECT_EQ(runtimefolderwith(tempfolder, homefolder), ours);
    EXPECT_EQ(modeof(ours), 0700u);

    // None there yet: made user-only.
    std::filesystem::remove(ours);
    EXPECT_EQ(runtimefolderwith(tempfolder, homefolder), ours);
    EXPECT_EQ(modeof(ours), 0700u);
}

// The session's runtime folder is used only where no one else can change
// what it holds, nor what is made in it: an ACL entry that lets another
// write to the folder, or a default entry that gives another write to what
// is made there (the lock, made as the umask would have it), passes it over
// for our own folder.
TEST(userfolders, aruntimefolderwhoseaclletsotherswriteispassedover)
{
    ensureqtapplication();
    QTemporaryDir temp, home;
    ASSERT_TRUE(temp.isValid() && home.isValid());
    if (std::system("command -v setfacl >/dev/null") != 0)
        GTEST_SKIP() << "setfacl is not installed (scripts/setup.sh installs it)";
    struct row {
        const char *what;
        const char *entries; // setfacl's spelling; "d:" before a default entry
        bool used;
    };
    const row rows[] = {
        {"an entry that lets another user only read", "u:65534:r-x", true},
        {"an entry that lets another user write", "u:65534:rwx", false},
        {"a default entry that lets another user write what is made there", "d:u:65534:rwx", false},
        {"a default entry that lets another group write what is made there", "d:g:65534:rw", false},
        {"a default entry that lets everyone write what is made there", "d:o::rw", false},
        {"a default entry that lets another user only read what is made there", "d:u:65534:r", true},
    };
    int number = 0;
    for (const row &r : rows) {
        const std::string runtime = temp.path().toStdString() + "/run" + std::to_string(++number);
        ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
        if (std::system(("setfacl -m '" + std::string(r.entries) + "' '" + runtime + "' 2>/dev/null").c_str()) != 0)
            GTEST_SKIP() << "this file system refuses ACLs";
        const environmentsetting session("XDG_RUNTIME_DIR", runtime);
        const environmentsetting tmpdir("TMPDIR", temp.path().toStdString());
        const environmentsetting homedir("HOME", home.path().toStdString());
        EXPECT_EQ(userruntimefolder() == runtime, r.used) << r.what;
    }
}

} // namespace
