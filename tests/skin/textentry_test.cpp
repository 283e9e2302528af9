// Typing through the edit box: the bounds check of committed values, the
// press that stores a field and moves the box, mywindow fields with their
// follow-ups, Tab and Shift+Tab through a Tab group, and the Enter and Esc
// actions of the features. Runs the real edit box of a (hidden) main window.
#include "skin/textentry.h"

#include "platform/forms.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"

#include "drawfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <tuple>

using namespace drawtest;

namespace
{

QLineEdit *editboxwidget(int form)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->property("orvaneform").isValid() && widget->property("orvaneform").toInt() == form)
            return widget->findChild<QLineEdit *>();
    return nullptr;
}

bool boxshown(int form)
{
    const QLineEdit *box = editboxwidget(form);
    return box && !box->isHidden();
}

std::uint16_t lastaction = noid;
std::string lastactionkind;
void recordenter(std::uint16_t field)
{
    lastaction = field;
    lastactionkind = "enter";
}
void recordescape(std::uint16_t field)
{
    lastaction = field;
    lastactionkind = "escape";
}
void recordcommit(std::uint16_t field)
{
    lastaction = field;
    lastactionkind = "commit";
}

class textentry : public drawtables
{
  protected:
    void SetUp() override
    {
        drawtables::SetUp();
        for (form::id form : {form::mainwindow, form::fileselector}) {
            createform(form, "test", {});
            createeditbox(form, form == form::mainwindow ? maineditboxhandlers() : editboxhandlers{});
            showeditbox(form, false); // the box is made when it is first used
            ASSERT_NE(editboxwidget(form), nullptr);
            parkeditbox(form);
        }
        lastaction = noid;
        lastactionkind.clear();
    }

    void TearDown() override
    {
        for (form::id form : {form::mainwindow, form::fileselector})
            parkeditbox(form);
        // The action table is the program's wiring, which the reset leaves alone.
        for (textfieldactions &entry : textfieldactiontable)
            if (entry.fieldname == "testfield")
                entry = textfieldactions{};
    }

    // A bounded field outside mywindows (group 1 unless given).
    static std::int16_t field(const std::string &name, int x, int y, const std::string &text, std::int32_t minimum,
                              std::int32_t maximum, std::uint8_t decimal = 0, std::int32_t group = 1,
                              std::uint16_t mywindowid = noid, std::uint16_t form = 0)
    {
        return addtextfield(form::id(form), mywindowid::id(mywindowid), name, std::int16_t(x), std::int16_t(y), 100,
                            text, 12, minimum, maximum, group, decimal, 1, 1);
    }

    static void type(const std::string &text, form::id form = form::mainwindow)
    {
        seteditboxtext(form, text);
    }
    static std::string boxtext(form::id form = form::mainwindow)
    {
        return editboxtext(form);
    }
};

} // namespace

TEST_F(textentry, CommittedValuesAreCheckedAgainstTheFieldsBounds)
{
    const std::int16_t month = field("month", 10, 10, "5", 1, 12);
    const std::int16_t percent = field("percent", 10, 40, "50", 0, 100, 1);
    const std::int16_t free = field("free", 10, 70, "text", -1, 0, 1);
    // Ranges below zero: -1 is a number there, and both bounds hold.
    const std::int16_t amount = field("amount", 10, 100, "5", -999, 999, 1);
    const std::int16_t offset = field("offset", 10, 130, "0", -5, 5);
    struct {
        std::int16_t field;
        const char *typed;
        std::int16_t result;
        const char *stored;
    } const cases[] = {
        {month, "15", valueabovemaximum, "12"},
        {month, "0", valuebelowminimum, "1"},
        {month, "x", valuenotanumber, "5"},
        {month, "", valuenotanumber, "5"},
        {month, "-1", valuenotanumber, "5"},
        {month, "7", valueacceptable, "7"},
        {month, "12", valueacceptable, "12"},
        {percent, "99.5", valueacceptable, "99.5"},
        {percent, "100.01", valueabovemaximum, "100"},
        {percent, "-0.5", valuebelowminimum, "0"},
        {percent, "1,5", valueacceptable, "1,5"},
        {percent, "many", valuenotanumber, "50"},
        {free, "any text", valueacceptable, "any text"},
        {amount, "-1", valueacceptable, "-1"},
        {amount, "-40.5", valueacceptable, "-40.5"},
        {amount, "-999", valueacceptable, "-999"},
        {amount, "-999.5", valuebelowminimum, "-999"},
        {amount, "-1E308", valuebelowminimum, "-999"},
        {amount, "999.5", valueabovemaximum, "999"},
        {amount, "-", valuenotanumber, "5"},
        {amount, "--1", valuenotanumber, "5"},
        {amount, "-1x", valuenotanumber, "5"},
        {offset, "-1", valueacceptable, "-1"},
        {offset, "-6", valuebelowminimum, "-5"},
        {offset, "6", valueabovemaximum, "5"},
        {offset, "-1.5", valuenotanumber, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << textfields[c.field].name << " '" << c.typed << "'");
        const std::string before = textfields[c.field].text;
        placeeditboxoverfield(std::uint16_t(c.field), 7, 0);
        type(c.typed);
        EXPECT_EQ(validatetextfieldvalue(std::uint16_t(c.field)), c.result);
        EXPECT_EQ(commitedittextfield(1), c.result);
        EXPECT_EQ(textfields[c.field].text, c.stored);
        if (c.result == valueacceptable) {
            EXPECT_EQ(editedtextfield, noid);
            EXPECT_FALSE(boxshown(0));
        } else {
            // The corrected text shows in the box, which stays over the field.
            EXPECT_EQ(editedtextfield, std::uint16_t(c.field));
            EXPECT_TRUE(boxshown(0));
            EXPECT_EQ(boxtext(), c.stored);
        }
        textfields[c.field].text = before;
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
    }
    EXPECT_EQ(commitedittextfield(1), valueacceptable) << "nothing being edited";
}

TEST_F(textentry, PressStoresTheEditedFieldAndMovesTheBox)
{
    const std::int16_t first = field("first", 10, 10, "3", 1, 12);
    const std::int16_t second = field("second", 200, 10, "8", 1, 12);
    field("hidden", 10, 100, "1", 1, 12);
    textfields[findtextfield("hidden")].shown = 0;
    field("disabled", 10, 150, "1", 1, 12);
    textfields[findtextfield("disabled")].disabled = 1;
    definemywindow(mywindowid::fileoptions, 300, 300, 100, 100);
    field("boxed", 0, 0, "1", 1, 12, 0, 1, 3);

    // A press on the first field: the box over it, 7 pixels narrower, offset by lines 95 and 96.
    focusmaintextfield(form::mainwindow, 15, 15);
    EXPECT_EQ(editedtextfield, std::uint16_t(first));
    EXPECT_TRUE(boxshown(0));
    EXPECT_EQ(boxtext(), "3");
    EXPECT_EQ(editboxwidget(0)->geometry(), QRect(10 + 3, 10 + 2, 100 - 7, editboxwidget(0)->height()));
    EXPECT_EQ(editboxwidget(0)->maxLength(), 12);

    // A press on the second: the first stores its typing (corrected), the box moves.
    type("40");
    focusmaintextfield(form::mainwindow, 300, 30); // both edges of the box are the field's: x + width, y + piece height
    EXPECT_EQ(textfields[first].text, "12");
    EXPECT_EQ(editedtextfield, std::uint16_t(second));
    EXPECT_EQ(boxtext(), "8");

    // Hidden, disabled and mywindow fields take no press: the box goes.
    for (const auto &point : {std::pair{15, 105}, std::pair{15, 155}, std::pair{305, 305}}) {
        focusmaintextfield(form::mainwindow, std::int16_t(point.first), std::int16_t(point.second));
        EXPECT_EQ(editedtextfield, noid);
        EXPECT_FALSE(boxshown(0));
        focusmaintextfield(form::mainwindow, 205, 15);
        ASSERT_EQ(editedtextfield, std::uint16_t(second));
    }

    // A corrected text stays stored when the press goes nowhere.
    type("0");
    focusmaintextfield(form::mainwindow, 400, 400);
    EXPECT_EQ(textfields[second].text, "1");
    EXPECT_EQ(editedtextfield, noid);
    EXPECT_FALSE(boxshown(0));

    // Another window's press leaves the main window's edit alone.
    focusmaintextfield(form::mainwindow, 15, 15);
    focusmaintextfield(form::fileselector, 15, 15);
    EXPECT_EQ(editedtextfield, std::uint16_t(first));
}

TEST_F(textentry, MywindowFieldsRunTheirFollowUps)
{
    definemywindow(mywindowid::personalcontact, 50, 100, 350, 250);
    const std::int16_t birthday = field("pbirthday", 20, 40, "", 1, 31, 0, 18, 53);
    const std::int16_t name = field("pname", 20, 10, "", -1, 0, 0, 18, 53);
    const std::int16_t suffix =
        addtextitem(form::mainwindow, mywindowid::personalcontact, "birthdayth", "st", 130, 40, 0, 0, blue, 0, 12);
    openmywindow = mywindowid::personalcontact;

    focusmywindowtextfield(form::mainwindow, 75, 145);
    ASSERT_EQ(editedtextfield, std::uint16_t(birthday));
    EXPECT_EQ(editboxwidget(0)->geometry().topLeft(), QPoint(50 + 20 + 3, 100 + 40 + 2));

    struct {
        const char *typed;
        const char *stored;
        const char *suffix;
    } const cases[] = {{"21", "21", "st"}, {"11", "11", "th"}, {"12", "12", "th"}, {"2", "2", "nd"},
                       {"23", "23", "rd"}, {"35", "31", "st"}, {"abc", "31", "st"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        focusmywindowtextfield(form::mainwindow, 75, 145);
        ASSERT_EQ(editedtextfield, std::uint16_t(birthday));
        type(c.typed);
        // A press elsewhere in the mywindow stores the text, corrected or not, and hides the box.
        focusmywindowtextfield(form::mainwindow, 300, 300);
        EXPECT_EQ(textfields[birthday].text, c.stored);
        EXPECT_EQ(textitems[suffix].text, c.suffix);
        EXPECT_EQ(editedtextfield, noid);
        EXPECT_FALSE(boxshown(0));
    }

    // A press on the other field of the mywindow moves the box there.
    focusmywindowtextfield(form::mainwindow, 75, 145);
    focusmywindowtextfield(form::mainwindow, 75, 115);
    EXPECT_EQ(editedtextfield, std::uint16_t(name));
}

TEST_F(textentry, FocusFollowUpsChooseTheOptionBesideTheField)
{
    definemywindow(mywindowid::copy, 0, 0, 400, 400);
    const std::int16_t select = addskinelement(form::mainwindow, mywindowid::copy, "repeatndaysselect", anchorplain, 0,
                                               0, buttonimage, disabledimage, 0, 1, 2, "");
    field("repeatndays", 50, 50, "2", 1, 31, 0, 7, 12);
    openmywindow = mywindowid::copy;
    focusmywindowtextfield(form::mainwindow, 55, 55);
    EXPECT_EQ(skinelements[select].state, 1);

    // The file selector's fields have no follow-ups.
    fileselectorformimage = canvas(400, 400);
    const std::int16_t other = field("testfield", 10, 10, "x", -1, 0, 0, 30, noid, 4);
    ASSERT_TRUE(settextfieldactions({.fieldname = "testfield", .commit = recordcommit, .focus = recordcommit}));
    openmywindow = noid;
    focusmaintextfield(form::fileselector, 15, 15);
    EXPECT_EQ(editedtextfield, std::uint16_t(other));
    EXPECT_TRUE(boxshown(4));
    focusmaintextfield(form::fileselector, 300, 300);
    EXPECT_EQ(lastaction, noid);
    fileselectorformimage = canvas();
}

TEST_F(textentry, TabWalksTheGroupSkippingDisabledFieldsAndFreeSlots)
{
    const std::int16_t a = field("a", 10, 10, "1", -1, 0, 0, 5);
    // A field of the group that was removed leaves a free slot with the group's number.
    freetextfield(field("gone", 10, 25, "", -1, 0, 0, 5));
    const std::int16_t b = field("b", 10, 40, "2", -1, 0, 0, 5);
    const std::int16_t c = field("c", 10, 70, "3", -1, 0, 0, 5);
    const std::int16_t d = field("d", 10, 100, "4", 1, 12, 0, 5);
    field("other", 10, 130, "5", -1, 0, 0, 6);
    const std::int16_t alone = field("alone", 10, 160, "6", -1, 0, 0, 7);
    textfields[b].disabled = 1;
    textfields[c].shown = 0; // hidden but enabled: still a Tab stop

    struct {
        std::int16_t from;
        std::uint8_t backwards;
        std::int16_t to;
    } const steps[] = {{a, 0, c}, {c, 0, d}, {d, 0, a}, {a, 1, d}, {d, 1, c}, {c, 1, a}};
    for (const auto &step : steps) {
        SCOPED_TRACE(testing::Message() << textfields[step.from].name << (step.backwards ? " back" : ""));
        placeeditboxoverfield(std::uint16_t(step.from), 7, 0);
        shiftheld = step.backwards;
        cmdialogkeytab();
        EXPECT_EQ(editedtextfield, std::uint16_t(step.to));
        EXPECT_EQ(boxtext(), textfields[step.to].text);
        // Tab places the box 6 pixels narrower than the field.
        EXPECT_EQ(editboxwidget(0)->width(), 100 - 6);
    }

    // A field alone in its group: Tab does nothing, the typing stays in the box.
    placeeditboxoverfield(std::uint16_t(alone), 7, 0);
    type("typed");
    shiftheld = 0;
    cmdialogkeytab();
    EXPECT_EQ(editedtextfield, std::uint16_t(alone));
    EXPECT_EQ(boxtext(), "typed");
    EXPECT_EQ(textfields[alone].text, "6");

    // Tab stores the text, corrected, and moves on.
    placeeditboxoverfield(std::uint16_t(d), 7, 0);
    type("99");
    cmdialogkeytab();
    EXPECT_EQ(textfields[d].text, "12");
    EXPECT_EQ(editedtextfield, std::uint16_t(a));

    // Nothing while painting is suspended or nothing is edited.
    paintingsuspended = 1;
    cmdialogkeytab();
    EXPECT_EQ(editedtextfield, std::uint16_t(a));
    paintingsuspended = 0;
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
    cmdialogkeytab();
    EXPECT_EQ(editedtextfield, noid);
}

// Tab stores a field with what depends on its text, as leaving it by a press
// does, but arriving by Tab is no choice: the option beside a number of days
// is ticked by a press on its field, never by tabbing through it.
TEST_F(textentry, TabStoresWithTheCommitFollowUpsChoosesNothingAndMasksOnlyPasswordFields)
{
    definemywindow(mywindowid::password, 50, 100, 350, 250);
    const std::int16_t password = field("updatepasswordnewpassword", 20, 10, "", -1, 0, 0, 2, 50);
    const std::int16_t hint = field("updatepasswordhint", 20, 40, "", -1, 0, 0, 2, 50);
    openmywindow = mywindowid::password;
    focusmywindowtextfield(form::mainwindow, 75, 115);
    ASSERT_EQ(editedtextfield, std::uint16_t(password));
    EXPECT_EQ(editboxwidget(0)->echoMode(), QLineEdit::Password);
    type("secret");
    // The platform's Tab handler: Tab forwards.
    maineditboxhandlers().tab(false);
    EXPECT_EQ(textfields[password].text, "secret");
    EXPECT_EQ(editedtextfield, std::uint16_t(hint));
    EXPECT_EQ(editboxwidget(0)->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(editboxwidget(0)->geometry().topLeft(), QPoint(50 + 20 + 3, 100 + 40 + 2));
    maineditboxhandlers().tab(true);
    EXPECT_EQ(editedtextfield, std::uint16_t(password));

    // Tabbing out of the birthday puts its suffix in step, a corrected day too.
    definemywindow(mywindowid::personalcontact, 50, 100, 350, 250);
    const std::int16_t birthday = field("pbirthday", 20, 40, "", 1, 31, 0, 18, 53);
    const std::int16_t year = field("pbirthyear", 80, 40, "", -1, 0, 0, 18, 53);
    const std::int16_t suffix =
        addtextitem(form::mainwindow, mywindowid::personalcontact, "birthdayth", "st", 130, 40, 0, 0, blue, 0, 12);
    openmywindow = mywindowid::personalcontact;
    for (const auto &[typed, stored, wanted] : {std::tuple{"22", "22", "nd"}, std::tuple{"40", "31", "st"}}) {
        placeeditboxoverfield(std::uint16_t(birthday), 7, 0);
        type(typed);
        shiftheld = 0;
        cmdialogkeytab();
        EXPECT_EQ(textfields[birthday].text, stored);
        EXPECT_EQ(textitems[suffix].text, wanted);
        EXPECT_EQ(editedtextfield, std::uint16_t(year));
        EXPECT_TRUE(boxshown(0));
    }

    // Tabbing through a number of days leaves the option beside it alone;
    // a press on the field chooses it.
    definemywindow(mywindowid::copy, 0, 0, 400, 400);
    const std::int16_t select = addskinelement(form::mainwindow, mywindowid::copy, "repeatndaysselect", anchorplain, 0,
                                               0, buttonimage, disabledimage, 0, 1, 2, "");
    const std::int16_t fromday = field("repeatfromday", 50, 20, "1", 1, 31, 0, 7, 12);
    const std::int16_t ndays = field("repeatndays", 50, 50, "2", 1, 31, 0, 7, 12);
    field("repeattoday", 50, 80, "1", 1, 31, 0, 7, 12);
    openmywindow = mywindowid::copy;
    placeeditboxoverfield(std::uint16_t(fromday), 7, 0);
    cmdialogkeytab();
    ASSERT_EQ(editedtextfield, std::uint16_t(ndays));
    EXPECT_EQ(skinelements[select].state, 0);
    cmdialogkeytab();
    EXPECT_EQ(skinelements[select].state, 0);
    focusmywindowtextfield(form::mainwindow, 55, 52);
    ASSERT_EQ(editedtextfield, std::uint16_t(ndays));
    EXPECT_EQ(skinelements[select].state, 1);
}

TEST_F(textentry, EnterAndEscapeGoToTheEditedFieldsActions)
{
    const std::int16_t owned = field("testfield", 10, 10, "", -1, 0);
    const std::int16_t unowned = field("plain", 10, 40, "", -1, 0);
    ASSERT_TRUE(settextfieldactions({.fieldname = "testfield", .enter = recordenter, .escape = recordescape}));
    placeeditboxoverfield(std::uint16_t(owned), 7, 0);
    globaleditboxKeyDown(keyenter);
    EXPECT_EQ(lastaction, std::uint16_t(owned));
    EXPECT_EQ(lastactionkind, "enter");
    globaleditboxKeyDown(keyescape);
    EXPECT_EQ(lastactionkind, "escape");

    lastaction = noid;
    placeeditboxoverfield(std::uint16_t(unowned), 7, 0);
    globaleditboxKeyDown(keyenter);
    EXPECT_EQ(lastaction, noid);
    EXPECT_EQ(editedtextfield, noid) << "a field of no feature is stored and left";

    globaleditboxKeyDown(keyshift);
    EXPECT_EQ(shiftheld, 1);
    globaleditboxKeyUp('A');
    EXPECT_EQ(shiftheld, 1);
    globaleditboxKeyUp(keyshift);
    EXPECT_EQ(shiftheld, 0);

    // A second registration of a name replaces the first.
    ASSERT_TRUE(settextfieldactions({.fieldname = "testfield", .enter = recordescape}));
    placeeditboxoverfield(std::uint16_t(owned), 7, 0);
    globaleditboxKeyDown(keyenter);
    EXPECT_EQ(lastactionkind, "escape");
    EXPECT_FALSE(settextfieldactions({.fieldname = ""}));
}

// A field with no Enter or Esc of its own (a date, an hour, a contact's
// field) is stored by either key, as a press elsewhere would store it, and
// the typing ends: the box hides and takes no more keys for the field.
TEST_F(textentry, EnterAndEscapeWithoutAnActionStoreTheFieldAndEndTheTyping)
{
    struct keycase {
        std::uint16_t key;
        const char *typed;
        const char *stored;
    };
    const keycase cases[] = {
        {keyenter, "42", "42"}, {keyescape, "42", "42"}, // in bounds
        {keyenter, "75", "59"}, {keyescape, "75", "59"}, // above: the bound
        {keyenter, "x", "7"},   {keyescape, "x", "7"},   // no number: the text before
    };
    const std::int16_t minutes = field("minutes", 10, 10, "7", 0, 59);
    // Only Enter is the field's own here: Esc falls to the rule, and the commit follow-up runs.
    const std::int16_t owned = field("testfield", 10, 40, "7", 0, 59);
    ASSERT_TRUE(settextfieldactions({.fieldname = "testfield", .commit = recordcommit, .enter = recordenter}));
    for (const keycase &c : cases) {
        SCOPED_TRACE(std::string(c.key == keyenter ? "Enter" : "Esc") + " after " + c.typed);
        textfields[minutes].text = "7";
        placeeditboxoverfield(std::uint16_t(minutes), 7, 0);
        type(c.typed);
        globaleditboxKeyDown(c.key);
        EXPECT_EQ(textfields[minutes].text, c.stored);
        EXPECT_EQ(editedtextfield, noid);
        EXPECT_FALSE(boxshown(form::mainwindow));
        type("13");
        globaleditboxKeyDown(c.key);
        EXPECT_EQ(textfields[minutes].text, c.stored) << "a key after the end of the typing changes nothing";
    }
    textfields[owned].text = "7";
    placeeditboxoverfield(std::uint16_t(owned), 7, 0);
    type("75");
    globaleditboxKeyDown(keyescape);
    EXPECT_EQ(textfields[owned].text, "59");
    EXPECT_EQ(lastactionkind, "commit");
    EXPECT_EQ(editedtextfield, noid);
    EXPECT_FALSE(boxshown(form::mainwindow));
}

TEST_F(textentry, TypingReplacesTheInitialTextInTheFieldsOwnFont)
{
    const std::int16_t search = field("searchtext", 10, 10, "Search Text", -1, 0);
    QLineEdit *box = editboxwidget(0);
    placeeditboxoverfield(std::uint16_t(search), 7, 0);
    EXPECT_EQ(box->selectedText().toStdString(), "Search Text");
    box->insert(QStringLiteral("dentist"));
    EXPECT_EQ(boxtext(), "dentist");
    EXPECT_EQ(commitedittextfield(0), valueacceptable);
    EXPECT_EQ(textfields[search].text, "dentist");
    // Typed text is typed after, not over.
    placeeditboxoverfield(std::uint16_t(search), 7, 0);
    EXPECT_FALSE(box->hasSelectedText());
    parkeditbox(form::mainwindow);
    editedtextfield = noid;

    // The box shows text as the field draws it, and is tall enough for it.
    // The box lives on after the test: its font is put back.
    const QFont before = box->font();
    for (int cell : {11, 14, 20}) {
        seteditboxfont(form::mainwindow, "DejaVu Sans", cell);
        canvas drawn(10, 10);
        drawn.font.name = "DejaVu Sans";
        drawn.font.height = cell;
        EXPECT_EQ(box->font().pixelSize(), drawn.fontpixelsize()) << cell;
        placeeditboxoverfield(std::uint16_t(search), 7, 0);
        EXPECT_GE(box->height(), QFontMetrics(box->font()).height()) << cell;
        parkeditbox(form::mainwindow);
        editedtextfield = noid;
    }
    box->setFont(before);
}

// A press into a number field selects its value, so that what is typed
// replaces it (a 9 then typed 8 is 8, not 98); a text field keeps its text
// and the typing goes after it.
TEST_F(textentry, APressIntoANumberFieldSelectsItsValue)
{
    const std::int16_t hour = field("testhour", 10, 10, "12", 1, 12);
    const std::int16_t note = field("testnote", 10, 40, "Lunch", -1, 0);
    QLineEdit *box = editboxwidget(0);
    textfields[hour].text = "9";
    placeeditboxoverfield(std::uint16_t(hour), 7, 0);
    EXPECT_EQ(box->selectedText().toStdString(), "9");
    box->insert(QStringLiteral("8"));
    EXPECT_EQ(commitedittextfield(0), valueacceptable);
    EXPECT_EQ(textfields[hour].text, "8");

    textfields[note].text = "Lunch with Sam";
    placeeditboxoverfield(std::uint16_t(note), 7, 0);
    EXPECT_FALSE(box->hasSelectedText());
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
}

// A paste longer than the field keeps what fits and says it was shortened;
// one that fits says nothing.
TEST_F(textentry, ALongPasteKeepsWhatFitsAndSaysSo)
{
    const std::int16_t note = field("testnote", 10, 40, "", -1, 0); // 12 characters
    QLineEdit *box = editboxwidget(0);
    placeeditboxoverfield(std::uint16_t(note), 7, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("Dentist at the new surgery"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &paste);
    EXPECT_EQ(boxtext(), "Dentist at t");
    EXPECT_TRUE(editboxpasteshortened(form::mainwindow));

    box->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Dentist"));
    pasteintoeditbox(form::mainwindow);
    EXPECT_EQ(boxtext(), "Dentist");
    EXPECT_FALSE(editboxpasteshortened(form::mainwindow));
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
}

// A stored text longer than its field's length (a reminder added where 70
// characters were allowed, opened in an editor of 53) is shown and stored
// whole: the length bounds what typing adds, deleting works, and typing in
// the place of what was deleted never makes the text longer than it was.
TEST_F(textentry, AStoredTextLongerThanTheFieldIsKeptUnlessShortened)
{
    const std::string stored = "Renew passport online: photo, old passport number, card payment ready";
    const std::int16_t note = field("testnote", 10, 40, "", -1, 0); // 12 characters
    const std::int16_t other = field("testother", 10, 70, "", -1, 0);
    QLineEdit *box = editboxwidget(0);
    const auto press = [box](Qt::Key key, const QString &text = {}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &down);
    };

    // Opened and stored as it is.
    textfields[note].text = stored;
    placeeditboxoverfield(std::uint16_t(note), 7, 0);
    EXPECT_EQ(boxtext(), stored);
    EXPECT_EQ(commitedittextfield(0), valueacceptable);
    EXPECT_EQ(textfields[note].text, stored);

    // Typing at the end or in the middle adds nothing.
    placeeditboxoverfield(std::uint16_t(note), 7, 0);
    press(Qt::Key_X, QStringLiteral("X"));
    box->setCursorPosition(5);
    press(Qt::Key_X, QStringLiteral("X"));
    EXPECT_EQ(boxtext(), stored);
    // Deleting shortens it; a character typed in the place of one deleted is
    // kept, one more is not.
    press(Qt::Key_Backspace);
    EXPECT_EQ(boxtext(), "Rene" + stored.substr(5));
    press(Qt::Key_W, QStringLiteral("W"));
    press(Qt::Key_W, QStringLiteral("W"));
    EXPECT_EQ(boxtext(), "ReneW" + stored.substr(5));
    box->selectAll();
    press(Qt::Key_Delete);
    press(Qt::Key_A, QStringLiteral("A"));
    EXPECT_EQ(boxtext(), "A");
    EXPECT_EQ(commitedittextfield(0), valueacceptable);
    EXPECT_EQ(textfields[note].text, "A");

    // A paste takes only the room the text had.
    textfields[note].text = stored;
    placeeditboxoverfield(std::uint16_t(note), 7, 0);
    box->setCursorPosition(0);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Delete);
    QGuiApplication::clipboard()->setText(QStringLiteral("Please renew"));
    pasteintoeditbox(form::mainwindow);
    EXPECT_EQ(boxtext(), "Ple" + stored.substr(3));
    EXPECT_TRUE(editboxpasteshortened(form::mainwindow));

    // The next field, of an ordinary text, has the field's own length again.
    placeeditboxoverfield(std::uint16_t(other), 7, 0);
    box->insert(QString::fromStdString(stored));
    EXPECT_EQ(boxtext(), stored.substr(0, 12));
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
}
