// The password change's rules over the typed fields alone, without the
// window: the refusal each change gets. Without a password the current one
// is the empty text, and no hash slows the table down.
#include "profiles/password.h"
#include "profiles/profilelock.h"
#include "profiles/profileprefs.h"

#include <gtest/gtest.h>

namespace
{

TEST(passwordchange, EachChangeGetsTheRefusalOfItsRule)
{
    struct changecase {
        passwordchange typed;
        const char *refusal;
    };
    ASSERT_FALSE(profilehaspassword());
    profileoptions.hint = "a hint";
    const changecase withoutpassword[] = {
        {{"guess", "new", "new", "a hint"}, "Incorrect Current Password"},
        {{"", "new", "neu", "a hint"}, "Confirmation Password is different from New Password"},
        {{"", "new", "new", "a hint"}, ""},
        {{"", "", "guess", "other hint"}, "Please Confirm Current Password"},
        {{"guess", "", "guess", "a hint"}, "Must Confirm Current Password to clear it"},
        {{"", "", "", "a hint"}, ""},
    };
    for (const changecase &c : withoutpassword)
        EXPECT_EQ(checkpasswordchange(c.typed), c.refusal) << c.typed.current << "/" << c.typed.newpassword;
}

} // namespace
