/*
 * Tests the fixed-size text field and text item tables: how tab moves between the fields of one
 * tab group, which fields it skips, how the adders fill the first free slot, and what empty names
 * and full tables give. Each test fills the slots it needs through addtextfield or addtextitem and
 * then checks the slot numbers that come back and the members stored in them.
 */
#include "skinfixture.h"

#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <string>

namespace
{

class skintextfields : public skintables
{
  protected:
    // Fills slots 0-39 with fields of group 0 so that the next ones get ids 40 onwards.
    static void fillfirstfields()
    {
        // Group 0 is not the group 13 that the tab tests use, so these fillers never join the
        // cycle those tests check.
        for (int i = 0; i < 40; ++i)
            addtextfield(form::mainwindow, noid, "filler" + std::to_string(i), 0, 0, 50, "", 5, -1, -1, 0, 0, 1, 1);
    }
};

TEST_F(skintextfields, tabwrapsroundwithinitsgroup)
{
    fillfirstfields();
    // The fillers hold slots 0 to 39, so this field lands in slot 40. Its minimum is 1, its
    // maximum is 12 and its tab group is 13.
    ASSERT_EQ(
        addtextfield(form::mainwindow, mywindowid::lockedfileoptions, "hours", 0, 0, 30, "", 2, 1, 12, 13, 0, 1, 1),
        40);
    ASSERT_EQ(
        addtextfield(form::mainwindow, mywindowid::lockedfileoptions, "minutes", 0, 0, 30, "", 2, 0, 59, 13, 0, 1, 1),
        41);
    // With only two live fields in group 13, next and previous both lead to the other field,
    // wrapping at either end.
    EXPECT_EQ(nexttextfield(40), 41);
    EXPECT_EQ(nexttextfield(41), 40);
    EXPECT_EQ(previoustextfield(40), 41);
    EXPECT_EQ(previoustextfield(41), 40);
}

TEST_F(skintextfields, disabledfieldsareskippedandhiddenonesarenot)
{
    fillfirstfields();
    addtextfield(form::mainwindow, mywindowid::lockedfileoptions, "a", 0, 0, 30, "", 2, -1, -1, 13, 0, 1, 1); // 40
    // The thirteenth argument is passed as 0, and the field reads back as disabled 1 below. The
    // flag is stored inverted.
    addtextfield(form::mainwindow, mywindowid::lockedfileoptions, "b", 0, 0, 30, "", 2, -1, -1, 13, 0, 0,
                 1); // 41, disabled
    addtextfield(form::mainwindow, mywindowid::lockedfileoptions, "c", 0, 0, 30, "", 2, -1, -1, 13, 0, 1,
                 0); // 42, hidden
    EXPECT_EQ(textfields[41].disabled, 1);
    // Slot 41 is disabled and is stepped over. Slot 42 has shown 0 but is still a tab target.
    EXPECT_EQ(nexttextfield(40), 42);
    EXPECT_EQ(previoustextfield(42), 40);
    // Going back from 40 wraps past the end of the group to 42, because 41 is skipped on this path
    // as well.
    EXPECT_EQ(previoustextfield(40), 42);
    EXPECT_EQ(nexttextfield(42), 40);
}

TEST_F(skintextfields, afreedslotisnottabbedintothoughitkeepsitsgroup)
{
    fillfirstfields();
    addtextfield(form::mainwindow, mywindowid::lockedfileoptions, "a", 0, 0, 30, "", 2, -1, -1, 13, 0, 1, 1); // 40
    addtextfield(form::mainwindow, mywindowid::lockedfileoptions, "b", 0, 0, 30, "", 2, -1, -1, 13, 0, 1, 1); // 41
    addtextfield(form::mainwindow, mywindowid::lockedfileoptions, "c", 0, 0, 30, "", 2, -1, -1, 13, 0, 1, 1); // 42
    freetextfield(41);
    // The freed slot keeps group 13, so tab must tell free slots apart by something other than
    // their group.
    ASSERT_EQ(textfields[41].tabgroup, 13);
    EXPECT_EQ(nexttextfield(40), 42);
    EXPECT_EQ(previoustextfield(42), 40);
}

TEST_F(skintextfields, afieldaloneinitsgrouphasnotarget)
{
    addtextfield(form::mainwindow, noid, "lonely", 0, 0, 30, "", 2, -1, -1, 99, 0, 1, 1);
    addtextfield(form::mainwindow, noid, "mate", 0, 0, 30, "", 2, -1, -1, 99, 0, 0, 1); // disabled
    // The only other member of group 99 is disabled, so the field has nowhere to move.
    EXPECT_EQ(nexttextfield(0), -1);
    EXPECT_EQ(previoustextfield(0), -1);
    // Indices outside 0 to textfieldcount-1 give -1 in both directions.
    EXPECT_EQ(nexttextfield(-1), -1);
    EXPECT_EQ(previoustextfield(textfieldcount), -1);
}

TEST_F(skintextfields, addersfillthefirstfreeslot)
{
    // addtextfield takes no view, so the view id already in the slot survives the add.
    textfields[0].viewid = view::general; // a view id the slot held is left as it is
    ASSERT_EQ(addtextfield(form::calculator, mywindowid::globalpreferences, "amount", 10, 20, 100, "0.00", 8, 0, 99999,
                           2, 1, 0, 1),
              0);
    const textfield &field = textfields[0];
    EXPECT_EQ(field.formid, form::calculator);
    EXPECT_EQ(field.mywindowid, mywindowid::globalpreferences);
    EXPECT_EQ(field.viewid, view::general);
    EXPECT_EQ(field.x, 10);
    EXPECT_EQ(field.y, 20);
    EXPECT_EQ(field.width, 100);
    EXPECT_EQ(field.text, "0.00");
    EXPECT_EQ(field.maxlength, 8);
    EXPECT_EQ(field.minimum, 0);
    EXPECT_EQ(field.maximum, 99999);
    EXPECT_EQ(field.tabgroup, 2);
    EXPECT_EQ(field.decimal, 1);
    // The call above passed 0 in this place, and it is stored as disabled 1.
    EXPECT_EQ(field.disabled, 1);
    EXPECT_EQ(field.shown, 1);

    freetextfield(0);
    // After freeing, the name no longer finds the slot, and the next add takes slot 0 again.
    EXPECT_EQ(findtextfield("amount"), -1);
    EXPECT_EQ(addtextfield(form::mainwindow, noid, "next", 0, 0, 10, "", 1, -1, -1, 0, 0, 1, 1), 0);
}

TEST_F(skintextfields, asecondtextitemofthesamenameisnotfound)
{
    addtextitem(form::mainwindow, noid, "clock", "first", 0, 0, 0, 0, 0, 0, 12);
    // A duplicate name is still accepted into the next slot, but the lookup returns the lowest
    // slot, 0.
    ASSERT_EQ(addtextitem(form::mainwindow, noid, "clock", "second", 0, 0, 0, 0, 0, 0, 12), 1);
    EXPECT_EQ(findtextitem("clock"), 0);
    EXPECT_EQ(textitems[findtextitem("clock")].text, "first");
}

TEST_F(skintextfields, emptynamesneithertakenorfindaslot)
{
    // An empty name marks a free slot: adding one would be overwritten by the
    // next addition, and finding one would hand out a free slot.
    EXPECT_EQ(addtextfield(form::mainwindow, noid, "", 0, 0, 10, "text", 1, -1, -1, 0, 0, 1, 1), -1);
    EXPECT_EQ(addtextitem(form::mainwindow, noid, "", "text", 0, 0, 0, 0, 0, 0, 12), -1);
    EXPECT_EQ(findtextfield(""), -1);
    EXPECT_EQ(findtextitem(""), -1);
    // The rejected add wrote nothing into slot 0.
    EXPECT_TRUE(textfields[0].text.empty());
}

TEST_F(skintextfields, fulltablesaddnothing)
{
    for (int i = 0; i < textfieldcount; ++i)
        addtextfield(form::mainwindow, noid, "field" + std::to_string(i), 0, 0, 10, "", 1, -1, -1, 0, 0, 1, 1);
    for (int i = 0; i < textitemcount; ++i)
        addtextitem(form::mainwindow, noid, "item" + std::to_string(i), "", 0, 0, 0, 0, 0, 0, 12);
    EXPECT_EQ(addtextfield(form::mainwindow, noid, "extra", 0, 0, 10, "", 1, -1, -1, 0, 0, 1, 1), -1);
    EXPECT_EQ(addtextitem(form::mainwindow, noid, "extra", "", 0, 0, 0, 0, 0, 0, 12), -1);
    // Filling every slot puts "field199" in slot 199 and "item249" in slot 249. After that,
    // "extra" is refused and cannot be found.
    EXPECT_EQ(findtextfield("field199"), 199);
    EXPECT_EQ(findtextitem("item249"), 249);
    EXPECT_EQ(findtextfield("extra"), -1);
}

} // namespace
