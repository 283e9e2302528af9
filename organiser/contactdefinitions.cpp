/*
 * Builds the two contact editors on the main window: their sort menus, centred boxes, grids of
 * captions and fields, and Cancel/Add button pairs. Each areawriter places entries by column and
 * row in its box's grid, and the business editor repeats one four-row block for its two contact
 * persons. Field, text and button names given here, such as "pname", "birthdayth" and
 * "storepersonalcontact", are the names that contacts.cpp looks up. Renaming one here leaves those
 * lookups finding nothing.
 */
#include "organiser/contactdefinitions.h"

#include "platform/canvas.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"
#include "skin/windowlayout.h"

#include <string>

using namespace mainparts;

namespace
{

// Tab groups: the fields of one box form one Tab cycle.
constexpr std::int32_t personaltab = 18;
// Each box has its own tab group number, so Tab cycles only through the fields of the open editor.
constexpr std::int32_t businesstab = 19;

// With kind "personal", the names are "personalselectpersonalcontact" and
// "personalselectbusinesscontact", which are the names the editors' press actions are registered
// under. The second option starts 90 to the right.
void contactheading(const areawriter &area, std::string_view kind)
{
    area.headingoption(std::string(kind) + "selectpersonalcontact");
    area.run("Personal", fontbold);
    area.headingoption(std::string(kind) + "selectbusinesscontact", 90);
    area.run("Business", fontbold);
}

} // namespace

void definecontactsortmenus(int belowheading)
{
    // Each menu's y is its height plus 5 above belowheading, so its bottom edge sits 5 above the
    // heading. For example, belowheading 300 gives 185 for the four-item menu and 220 for the
    // two-item one.
    definemywindow(mywindowid::personalcontactsort, form::mainwindow, "Sort By",
                   skinnumberline(skinline::timermenux) + 8, belowheading - 5 - 110, 130, 110,
                   {"First Name <", "First Name >", "Surname <", "Surname >"});
    definemywindow(mywindowid::businesscontactsort, form::mainwindow, "Sort By", skinnumberline(skinline::timermenux),
                   belowheading - 5 - 75, 140, 75, {"Company Name <", "Company Name >"});
}

void definecontactboxes()
{
    definecentredmywindow(mywindowid::personalcontact, "Personal Contact Details", 450, 280, 150);
    definecentredmywindow(mywindowid::businesscontact, "Business Contact Details", 450, 420, 150);
}

void definecontactareas()
{
    const fieldlimits name = plainfield(100, 20);
    const fieldlimits wide = plainfield(400, 50);
    const fieldlimits medium = plainfield(300, 50);
    const fieldlimits comments = plainfield(400, 60);

    // The personal entries fill rows 0 to 8: a caption row above each wide field and side-by-side
    // pairs elsewhere.
    const areawriter personal =
        formarea(mywindowid::personalcontact, "personalcontact", 15, 10, 4, 9, 100, 5, personaltab);
    contactheading(personal, "personal");
    personal.caption("Name", 0, 0);
    personal.field("pname", "", 1, 0, name);
    personal.caption(" Surname", 2, 0);
    personal.field("psurname", "", 3, 0, name);
    personal.caption("Address", 0, 1);
    // The address takes the whole row under its caption, starting at column 0.
    personal.field("paddress", "", 0, 2, wide);
    personal.caption("Home Phone", 0, 3);
    personal.field("phomephone", "", 1, 3, name);
    personal.caption(" Work Phone", 2, 3);
    personal.field("pworkphone", "", 3, 3, name);
    personal.caption("Mobile Phone", 0, 4);
    personal.field("pmobilephone", "", 1, 4, name);
    personal.caption("Birthday", 0, 5);
    personal.field("pbirthday", "", 1, 5, numberfield(30, 2, 1, 31));
    // These initial texts are overwritten when the editor opens, because both the empty and the
    // filled paths set the suffix and month name.
    personal.text("birthdayth", "st ", 1, 5, skincolourline(skinline::itemcolour));
    personal.text("birthmonth", "September", 1, 5, skincolourline(skinline::itemcolour));
    // The push button shares the name "birthmonth" with the month text; the press action under
    // that name opens the month selector.
    personal.push("birthmonth", "", 1, 5, imageslot::downarrow);
    personal.field("pbirthyear", "", 1, 5, numberfield(60, 4, 1900, 2100));
    personal.caption("Email", 0, 6);
    personal.field("pemail", "", 1, 6, medium);
    personal.caption("Comments", 0, 7);
    personal.field("pcomments", "", 0, 8, comments);

    const areawriter business =
        formarea(mywindowid::businesscontact, "businesscontact", 15, 10, 4, 16, 100, 5, businesstab);
    contactheading(business, "business");
    business.caption("Company Name", 0, 0);
    business.field("bname", "", 0, 1, wide);
    business.caption("Address", 0, 2);
    business.field("baddress", "", 0, 3, wide);
    business.caption("Phone", 0, 4);
    business.field("bphone", "", 1, 4, name);
    business.caption(" Fax", 2, 4);
    business.field("bfax", "", 3, 4, name);
    business.caption("Email", 0, 5);
    business.field("bemail", "", 1, 5, medium);
    for (int person = 1; person <= 2; ++person) {
        // Person 1 takes rows 6 to 9 and person 2 rows 10 to 13, which leaves 14 and 15 for
        // comments. The prefix yields names like "bcontact2phone", which match businessfields in
        // contacts.cpp.
        const int line = 6 + (person - 1) * 4;
        const std::string prefix = "bcontact" + std::to_string(person);
        business.caption("Contact " + std::to_string(person), 0, line);
        business.caption("Name", 0, line + 1);
        business.field(prefix + "name", "", 1, line + 1, medium);
        business.caption("Phone", 0, line + 2);
        business.field(prefix + "phone", "", 1, line + 2, name);
        business.caption(" Mobile", 2, line + 2);
        business.field(prefix + "mobile", "", 3, line + 2, name);
        business.caption("Email", 0, line + 3);
        business.field(prefix + "email", "", 1, line + 3, medium);
    }
    business.caption("Comments", 0, 14);
    business.field("bcomments", "", 0, 15, comments);
}

void definecontactbuttons()
{
    // The button names are the ones the release actions in contacts.cpp are registered under;
    // "storepersonalcontact" later has its caption switched between Add and Update.
    addpair(mywindowid::personalcontact, "cancelpersonalcontactedit", "Cancel", "storepersonalcontact", "Add",
            mywindowbottom(mywindowid::personalcontact, 30));
    addpair(mywindowid::businesscontact, "cancelbusinesscontactedit", "Cancel", "storebusinesscontact", "Add",
            mywindowbottom(mywindowid::businesscontact, 30));
    // Escape in either editor acts as its Cancel button.
    setescapebutton(mywindowid::personalcontact, "cancelpersonalcontactedit");
    setescapebutton(mywindowid::businesscontact, "cancelbusinesscontactedit");
}
