// The desktop's opener for local files, folders and web pages, run for real: a
// stand-in "xdg-open" on the PATH notes what it was given and answers as the
// real one does on a desktop that has, or has not, a program for the file.
#include "eventloopwait.h"
#include "platform/system.h"
#include "qtapp.h"
#include "testfolder.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

class desktopopener : public ::testing::Test
{
  protected:
    std::filesystem::path folder;
    std::filesystem::path programs; // the only folder on the PATH
    QByteArray path;

    void SetUp() override
    {
        ensureqtapplication();
        folder = maketestfolder("opener");
        programs = folder / "bin";
        std::filesystem::create_directory(programs);
        path = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(programs.string()));
    }

    void TearDown() override
    {
        qputenv("PATH", path);
        std::filesystem::remove_all(folder);
    }

    // The stand-in notes its arguments, a line each after their count, and
    // ends as xdg-open does: 3 ("no method available") for a name ending in
    // "refused", else 0 once the program it found is done.
    void installopener()
    {
        const std::filesystem::path opener = programs / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\n"
                                 "{ echo \"$#\"; printf '%s\\n' \"$@\"; } >>'"
                              << (folder / "given").string()
                              << "'\n"
                                 "case \"$1\" in\n"
                                 "*refused) echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3;;\n"
                                 "esac\n"
                                 "exit 0\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    std::string given() const
    {
        std::ifstream file(folder / "given");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(desktopopener, anopenerthatfindsnoprogramissaidonceitends)
{
    installopener();
    const std::string file = (folder / "Manual.pdf refused").string();
    int told = 0;
    opendesktopfile(file, [&] { ++told; });
    ASSERT_TRUE(waitwhileeventsrun([&] { return told > 0; })) << "the opener's failure was never said";
    EXPECT_EQ(told, 1);
    EXPECT_EQ(given(), "1\nfile://" + folder.string() + "/Manual.pdf%20refused\n");
}

TEST_F(desktopopener, anopenerthatfoundaprogramsaysnothing)
{
    installopener();
    int openedtold = 0;
    int refusedtold = 0;
    opendesktopfile((folder / "Profiles").string(), [&] { ++openedtold; });
    ASSERT_TRUE(waitwhileeventsrun([&] { return !given().empty(); })) << "the opener was never run";
    // A second opening that fails, after the first opener has ended: by its
    // answer the first one's has come too.
    opendesktopfile((folder / "refused").string(), [&] { ++refusedtold; });
    ASSERT_TRUE(waitwhileeventsrun([&] { return refusedtold > 0; }));
    EXPECT_EQ(openedtold, 0);
}

// The path is the opener's one argument, as a file URL: nothing in it is
// read by a shell.
TEST_F(desktopopener, thepathisoneargumentthatnoshellreads)
{
    installopener();
    const std::string odd = "a b; touch made $(touch madetoo) `touch madethree` 'q\" refused";
    const std::filesystem::path file = folder / odd;
    bool told = false;
    opendesktopfile(file.string(), [&] { told = true; });
    ASSERT_TRUE(waitwhileeventsrun([&] { return told; }));
    const std::string answer = given();
    EXPECT_EQ(answer.substr(0, 2), "1\n") << answer;
    EXPECT_NE(answer.find("file://" + folder.string() + "/a%20b;%20touch%20made%20$(touch%20madetoo)"),
              std::string::npos)
        << answer;
    for (const char *made : {"made", "madetoo", "madethree"}) {
        EXPECT_FALSE(std::filesystem::exists(folder / made)) << made;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / made)) << made;
    }
}

// A program folder whose name is no UTF-8 ("caf\xe9"): the URL carries its
// bytes as they are, percent-encoded, as a file URL may; the opener reads
// them back to the very folder.
TEST_F(desktopopener, apaththatisnoutf8keepsitsbytes)
{
    installopener();
    bool told = false;
    opendesktopfile((folder / "caf\xe9" / "Manual" / "Manual.pdf refused").string(), [&] { told = true; });
    ASSERT_TRUE(waitwhileeventsrun([&] { return told; }));
    EXPECT_EQ(given(), "1\nfile://" + folder.string() + "/caf%E9/Manual/Manual.pdf%20refused\n");
}

// A web page goes to the same opener, its https address the one argument, and
// a desktop without a browser is said as for a file; any other kind of
// address is refused before the opener sees it.
TEST_F(desktopopener, awebpagegoestotheopenerandnobrowserissaid)
{
    installopener();
    const std::string page = "https://orvane.quillory.com/eventpacks.htm";
    const std::string refused = "https://orvane.quillory.com/refused";
    int openedtold = 0;
    int refusedtold = 0;
    ASSERT_TRUE(openwebpage(page, [&] { ++openedtold; }));
    ASSERT_TRUE(waitwhileeventsrun([&] { return !given().empty(); })) << "the opener was never run";
    ASSERT_TRUE(openwebpage(refused, [&] { ++refusedtold; }));
    ASSERT_TRUE(waitwhileeventsrun([&] { return refusedtold > 0; })) << "no browser was never said";
    EXPECT_EQ(openedtold, 0);
    EXPECT_EQ(refusedtold, 1);
    for (const char *address : {"http://orvane.quillory.com/download.htm", "file:///etc/passwd"})
        EXPECT_FALSE(openwebpage(address, [&] { ++refusedtold; })) << address;
    EXPECT_EQ(refusedtold, 1);
    EXPECT_EQ(given(), "1\n" + page + "\n1\n" + refused + "\n");
}

// Without an opener nothing can show the file: that is said at once.
TEST_F(desktopopener, noopeneronthepathissaid)
{
    bool told = false;
    opendesktopfile((folder / "Manual.pdf").string(), [&] { told = true; });
    EXPECT_TRUE(told);
}

// A test's own opener answers at once, and its refusal is said at once.
TEST_F(desktopopener, atestsopeneranswersatonce)
{
    std::string url;
    setdesktopopener([&](const std::string &given) {
        url = given;
        return false;
    });
    bool told = false;
    opendesktopfile("/home/someone/Orvane Profiles", [&] { told = true; });
    setdesktopopener({});
    EXPECT_EQ(url, "file:///home/someone/Orvane Profiles");
    EXPECT_TRUE(told);
}

} // namespace
