/*
 * Checks the profile password functions against profileoptions.password. A password that is set is
 * kept there only as a salted hash, and an empty one removes it. A stored line is taken in and
 * then wiped. A record that still holds clear text is never written to the file. TearDown clears
 * the password and resets optionsbackup, so each test starts with no password.
 */
#include "profiles/password.h"

#include "profiles/profileprefs.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class Password : public ::testing::Test
{
  protected:
    void TearDown() override
    {
        clearprofilepassword();
        // optionsbackup is reset too, because the old-clear-password test copies the record into
        // it.
        optionsbackup = options{};
    }
};

TEST_F(Password, asetpasswordisheldonlyasahash)
{
    ASSERT_TRUE(setprofilepassword("correct horse"));
    EXPECT_TRUE(ispasswordhash(profileoptions.password));
    // The clear words must appear nowhere inside the stored text; it is not enough that the text
    // differs from them.
    EXPECT_EQ(profileoptions.password.find("correct horse"), std::string::npos);
    EXPECT_TRUE(profilehaspassword());
    EXPECT_TRUE(checkprofilepassword("correct horse"));
    // A one-letter change fails and so does a change of case, so the check is exact.
    EXPECT_FALSE(checkprofilepassword("correct horsf"));
    EXPECT_FALSE(checkprofilepassword("Correct horse"));
    EXPECT_FALSE(checkprofilepassword(""));

    // A fresh salt each time: the same password never gives the same text.
    const std::string first = profileoptions.password;
    ASSERT_TRUE(setprofilepassword("correct horse"));
    EXPECT_NE(profileoptions.password, first);
    EXPECT_TRUE(checkprofilepassword("correct horse"));
}

TEST_F(Password, theemptypasswordremovesit)
{
    ASSERT_TRUE(setprofilepassword("secret"));
    ASSERT_TRUE(setprofilepassword(""));
    EXPECT_FALSE(profilehaspassword());
    EXPECT_TRUE(profileoptions.password.empty());
    EXPECT_TRUE(checkprofilepassword(""));
    EXPECT_FALSE(checkprofilepassword("secret"));
}

TEST_F(Password, whatcountsasahash)
{
    ASSERT_TRUE(setprofilepassword("x"));
    const std::string hash = profileoptions.password;
    std::string broken = hash;
    // Dropping the last 30 characters leaves a hash cut short, and that must no longer count as a
    // hash.
    broken.resize(broken.size() - 30);
    std::string argon2i = hash;
    // The first ten characters, the length of "$argon2id$", are swapped for "$argon2i$", so only
    // the leading variant name differs.
    argon2i.replace(0, 10, "$argon2i$");
    struct hashcase {
        std::string text;
        bool hash;
    };
    // The bare prefix fails, and so does a real hash with 200 extra characters, so the check looks
    // at the whole text.
    const hashcase cases[] = {
        {hash, true},
        {"", false},
        {"secret", false},
        {"$argon2id$", false},
        {broken, false},
        {argon2i, false},
        {hash + std::string(200, 'A'), false},
    };
    for (const hashcase &c : cases)
        EXPECT_EQ(ispasswordhash(c.text), c.hash) << c.text;
}

TEST_F(Password, astoredhashistakenasitis)
{
    ASSERT_TRUE(setprofilepassword("from the file"));
    std::string stored = profileoptions.password;
    const std::string hash = stored;
    clearprofilepassword();
    // takestoredpassword takes the line by reference and empties it, so the file's text does not
    // stay behind in the caller's string.
    takestoredpassword(stored);
    EXPECT_TRUE(stored.empty()) << "the line's text is wiped";
    EXPECT_EQ(profileoptions.password, hash);
    EXPECT_TRUE(checkprofilepassword("from the file"));
    std::string line;
    // The hash that was taken in is written back unchanged.
    ASSERT_TRUE(passwordforfile(line));
    EXPECT_EQ(line, hash);
}

TEST_F(Password, anoldclearpasswordisacceptedandhashedatthenextsave)
{
    std::string stored = "hunter2";
    // A line that is no hash is taken as a clear password from an older file.
    takestoredpassword(stored);
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(profilehaspassword());
    EXPECT_EQ(profileoptions.password.find("hunter2"), std::string::npos) << "no clear text in the record";
    EXPECT_TRUE(checkprofilepassword("hunter2"));
    EXPECT_FALSE(checkprofilepassword("hunter"));
    EXPECT_FALSE(checkprofilepassword("hunter22"));

    // The preference windows keep a copy of the record from before the save.
    optionsbackup = profileoptions;
    std::string line;
    // The first save turns the clear password into a hash and also puts that hash into the record.
    ASSERT_TRUE(passwordforfile(line));
    EXPECT_TRUE(ispasswordhash(line));
    EXPECT_EQ(profileoptions.password, line);
    EXPECT_TRUE(checkprofilepassword("hunter2"));

    // Cancelling the windows puts the old copy back; the password still holds,
    // and the next save writes the same hash rather than hashing again.
    profileoptions = optionsbackup;
    EXPECT_TRUE(checkprofilepassword("hunter2"));
    EXPECT_FALSE(checkprofilepassword("wrong"));
    std::string again;
    ASSERT_TRUE(passwordforfile(again));
    // Equal lines show that the restored record was not hashed again under a new salt.
    EXPECT_EQ(again, line);
}

TEST_F(Password, arecordwithclearpasswordtextisneverwritten)
{
    profileoptions.password = "plain text";
    std::string line;
    // Writing fails and leaves the line empty.
    EXPECT_FALSE(passwordforfile(line));
    EXPECT_TRUE(line.empty());
    // A marker whose clear text is gone cannot be written either.
    profileoptions.password = std::string(heldclearpasswordmarker);
    EXPECT_FALSE(passwordforfile(line));
    EXPECT_FALSE(checkprofilepassword(""));
}

} // namespace
