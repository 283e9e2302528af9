// Text fields as pictures: the background built from the edit-box piece, the
// fitting of the text to the field and its length, masked fields, and which
// fields the window painters draw where.
#include "skin/drawmywindows.h"
#include "skin/drawtextfields.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"

#include "drawfixture.h"

using namespace drawtest;

namespace
{

// A piece whose every pixel tells its column: red is the column, green 7.
canvas codedpiece(int width, int height)
{
    // The piece's width must stay below 256, since piececcolumn reads the column back from the
    // colour's lowest byte alone.
    canvas piece(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            piece.setpixel(x, y, makecolour(x, 7, 0));
    return piece;
}

// This relies on makecolour putting its first argument in the lowest byte. The pane test bears
// this out: column 2 of the piece reads back as makecolour(2, 7, 0).
int piececcolumn(std::uint32_t colour)
{
    return int(colour & 0xFF);
}

// Backgrounds are built when a field is added. A test that wants a plain-coloured piece must
// therefore replace myeditbox before it calls addfield, as the later tests do.
class textfielddrawing : public drawtables
{
  protected:
    void SetUp() override
    {
        drawtables::SetUp();
        // This comes after the base setup, so every field a test adds builds its background from
        // this 40 by 20 coded piece.
        skinbitmaps.myeditbox = codedpiece(40, 20);
    }

    // This returns addtextfield's index for the new field, which the tests treat as failed when it
    // is negative. The form defaults to 0 and the length limit to 50, which is wide enough that it
    // never cuts the texts used here.
    static std::int16_t addfield(const std::string &name, int x, int y, int width, const std::string &text,
                                 mywindowid::id mywindowid = noid, std::uint16_t form = 0, int maxlength = 50)
    {
        return addtextfield(form::id(form), mywindowid, name, std::int16_t(x), std::int16_t(y), std::int16_t(width),
                            text, std::int16_t(maxlength), -1, -1, 0, 0, 1, 1);
    }

    // The field's text as the text rule draws it, by hand.
    static canvas expectedtext(const canvas &like, int x, int y, const std::string &text, const std::string &whole,
                               std::uint32_t background)
    {
        // This draws on a blank canvas shaped like the target and filled with the field's
        // background. Only the hand-drawn text then differs, so ink boxes can be compared pixel
        // for pixel.
        canvas reference = handdrawn(like, 0, 0, "", background);
        reference.font.style = 0;
        reference.font.colour = skinsettings[skinline::fieldtextcolour].colour;
        reference.font.height = skinsettings[skinline::fieldfontheight].number;
        // The text sits 4 pixels in, centred on the piece's height of 20 using the height of the
        // whole text, not the shown one. Masked stars therefore sit where the real text would. For
        // a text 14 high, y + 10 - 7 gives y + 3.
        reference.textout(x + 4, y + 20 / 2 - reference.textheight(whole) / 2, text);
        return reference;
    }
};

} // namespace

TEST_F(textfielddrawing, BackgroundRepeatsThePieceMiddleAndEndsWithItsRightCap)
{
    struct {
        int width;
        int expected[6][2]; // field column, piece column
    } const cases[] = {
        // 100 wide: the piece at 0-24, its columns 20-24 from 25 on, its last ten at 90-99.
        {100, {{0, 0}, {24, 24}, {25, 20}, {34, 24}, {89, 24}, {90, 30}}},
        {100, {{95, 35}, {99, 39}, {30, 20}, {60, 20}, {64, 24}, {12, 12}}},
        // Narrower than the middle band's first copy: no copies, the cap still at the right.
        {22, {{0, 0}, {11, 11}, {12, 30}, {21, 39}, {5, 5}, {13, 31}}},
    };
    // These cases trace the 40-wide piece. For width 100, columns 0 to 24 copy the piece and the
    // last ten copy its columns 30 to 39. From 25 on, the 5 columns 20 to 24 repeat, so column 60
    // gives 60 - 25 = 35, 35 mod 5 = 0, which is piece column 20. For width 22, 12 columns of the
    // piece come before the cap, so column 13 is piece column 31.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        // A name per width keeps every case's fields distinct in the table.
        const std::int16_t field = addfield("f" + std::to_string(c.width), 0, 0, c.width, "");
        ASSERT_GE(field, 0);
        const canvas &background = textfields[field].background;
        ASSERT_EQ(background.width(), c.width);
        ASSERT_EQ(background.height(), 20);
        for (const auto &pair : c.expected)
            EXPECT_EQ(piececcolumn(background.pixel(pair[0], 10)), pair[1]) << "field column " << pair[0];
        // The image starts as a copy of the background, which the second field checks through
        // samepixels.
        EXPECT_EQ(textfields[field].imagelist.width(), c.width);
        // A second field of the width has the same background, and a field of another width its own.
        const std::int16_t same = addfield("g" + std::to_string(c.width), 0, 30, c.width, "");
        const std::int16_t other = addfield("h" + std::to_string(c.width), 0, 60, c.width + 5, "");
        ASSERT_GE(same, 0);
        ASSERT_GE(other, 0);
        EXPECT_TRUE(textfields[same].background.samepixels(background));
        EXPECT_TRUE(textfields[same].imagelist.samepixels(background));
        EXPECT_EQ(textfields[other].background.width(), c.width + 5);
        // Five columns more still end with the cap, so the last column is the piece's last column,
        // 39.
        EXPECT_EQ(piececcolumn(textfields[other].background.pixel(c.width + 4, 10)), 39);
        // The three fields are freed so the next case's fields don't meet these in the table.
        freetextfield(other);
        freetextfield(same);
        freetextfield(field);
    }
    // No field, no background.
    buildtextfieldimage(std::int16_t(noid));
    // Both indices lie outside the table, and the calls must return without touching any field.
    buildtextfieldimage(textfieldcount);
}

TEST_F(textfielddrawing, ShownTextKeepsWhatFitsWithinTheFieldAndItsLength)
{
    canvas &picture = programformimage;
    // The picture takes the field's font so that textwidth measures as shownfieldtext does.
    picture.font.height = skinsettings[skinline::fieldfontheight].number;
    picture.font.style = 0;
    // A field that takes "WWi" but not "WWW": the third W is left out, the narrower i after it still comes.
    const int width = picture.textwidth("WWi") + 5 + 1;
    ASSERT_GE(picture.textwidth("WWW"), width - 5);
    const std::int16_t field = addfield("narrow", 0, 0, width, "WWWi");
    EXPECT_EQ(shownfieldtext(picture, textfields[field], false), "WWi");

    textfields[field].text = "abcdef";
    // Widening the field and rebuilding its image stops the width from cutting the text, so only
    // maxlength decides what is kept.
    textfields[field].width = 400;
    buildtextfieldimage(field);
    textfields[field].maxlength = 3;
    EXPECT_EQ(shownfieldtext(picture, textfields[field], false), "abc");
    // Masking comes after the length cut: one star for each of the 3 kept characters.
    EXPECT_EQ(shownfieldtext(picture, textfields[field], true), "***");
    textfields[field].maxlength = 0;
    EXPECT_EQ(shownfieldtext(picture, textfields[field], false), "");
    // Characters of more than one byte are kept or left out whole.
    textfields[field].maxlength = 10;
    textfields[field].text = "\xC3\xA9t\xC3\xA9";
    EXPECT_EQ(shownfieldtext(picture, textfields[field], false), "\xC3\xA9t\xC3\xA9");
}

// Masking depends on the name and the form together. The same name on another form, or the hint
// field on the right form, stays plain.
TEST_F(textfielddrawing, MaskedFieldsAreThePasswordFieldsOfTheirWindows)
{
    struct {
        const char *name;
        std::uint16_t form;
        bool masked;
    } const cases[] = {
        {"unlockprogrampassword", 5, true},      {"updatepasswordcurrentpassword", 0, true},
        {"updatepasswordnewpassword", 0, true},  {"updatepasswordconfirmpassword", 0, true},
        {"updatepasswordhint", 0, false},        {"unlockprogrampassword", 0, false},
        {"updatepasswordnewpassword", 4, false},
    };
    for (const auto &c : cases) {
        // A default field with only name and form set keeps any other member from affecting the
        // result.
        textfield field;
        field.name = c.name;
        field.formid = form::id(c.form);
        EXPECT_EQ(maskedtextfield(field), c.masked) << c.name << " on form " << c.form;
    }
}

TEST_F(textfielddrawing, FreeStandingFieldsShowBackgroundAndText)
{
    // This uses a solid grey piece with one transparent pixel at its corner, so that only the text
    // is blue.
    skinbitmaps.myeditbox = solidimage(40, 20, makecolour(240, 240, 240));
    skinbitmaps.myeditbox.setpixel(0, 0, transparentcolour);
    const std::int16_t field = addfield("search", 50, 60, 120, "Find me");
    addfield("hidden", 50, 100, 120, "Hidden");
    textfields[findtextfield("hidden")].shown = 0;
    definemywindow(mywindowid::fileoptions, 200, 200, 200, 100);
    addfield("inbox", 10, 10, 120, "Boxed", mywindowid::id(3));
    drawtextfields();

    // The hidden field, with shown set to 0, and the field tied to a mywindow both stay undrawn.
    // Their places keep the white fill.
    EXPECT_EQ(programformimage.pixel(50, 60), white) << "magenta of the piece is left out";
    EXPECT_EQ(programformimage.pixel(51, 60), makecolour(240, 240, 240));
    // This is the field's far corner: 50 + 120 - 1 and 60 + 20 - 1.
    EXPECT_EQ(programformimage.pixel(169, 79), makecolour(240, 240, 240));
    EXPECT_EQ(programformimage.pixel(50, 100), white);
    EXPECT_FALSE(findnot(programformimage, {200, 200, 400, 300}, white).any());

    const canvas expected = expectedtext(programformimage, 50, 60, "Find me", "Find me", makecolour(240, 240, 240));
    const canvasrect box = {50, 60, 170, 80};
    const inkbox drawn = findhue(programformimage, box, hue::blue);
    const inkbox reference = findhue(expected, box, hue::blue);
    ASSERT_TRUE(drawn.any());
    EXPECT_EQ(drawn.left, reference.left);
    EXPECT_EQ(drawn.top, reference.top);
    EXPECT_EQ(drawn.count, reference.count);
    // The ink starts no closer than the 4-pixel text inset.
    EXPECT_GE(drawn.left, textfields[field].x + 4);
}

TEST_F(textfielddrawing, UnlockPasswordShowsOneStarPerCharacter)
{
    // The default limit of 50 is above the 11 characters, so every character becomes a star. The
    // canvas is reset at the end so later tests start without it.
    unlockprogramformimage = canvas(300, 100);
    unlockprogramformimage.fill(white);
    skinbitmaps.myeditbox = solidimage(40, 20, white);
    addfield("unlockprogrampassword", 10, 10, 200, "secretword1", noid, 5);
    drawtextfields();
    const canvas expected = expectedtext(unlockprogramformimage, 10, 10, "***********", "secretword1", white);
    const inkbox drawn = findhue(unlockprogramformimage, wholeof(unlockprogramformimage), hue::blue);
    const inkbox reference = findhue(expected, wholeof(expected), hue::blue);
    ASSERT_TRUE(drawn.any());
    EXPECT_EQ(drawn.left, reference.left);
    EXPECT_EQ(drawn.right, reference.right);
    EXPECT_EQ(drawn.top, reference.top);
    EXPECT_EQ(drawn.count, reference.count);
    unlockprogramformimage = canvas();
}

TEST_F(textfielddrawing, OpenPreferencesBoxLiesOverTheMainWindowsFields)
{
    definemywindow(mywindowid::globalpreferences, 0, 0, 300, 200);
    mywindows[mywindowid::globalpreferences].frame = solidimage(300, 200, makecolour(10, 200, 10));
    addfield("search", 50, 60, 120, "Find me");
    drawtextfields();
    // Before the box is open, the field at 50,60 shows column 2 of the coded piece at x + 2.
    EXPECT_EQ(programformimage.pixel(52, 62), makecolour(2, 7, 0)) << "the field's piece, column 2";

    // The picture is cleared so the second result can't be left over from the first draw.
    clearpicture();
    openmywindow = mywindowid::globalpreferences;
    drawtextfields();
    // With the box open its frame covers the field, and the frame's far corner at 299,199 shows
    // that all of it is drawn.
    EXPECT_EQ(programformimage.pixel(52, 62), makecolour(10, 200, 10));
    EXPECT_EQ(programformimage.pixel(299, 199), makecolour(10, 200, 10));
}

TEST_F(textfielddrawing, OneMywindowFieldIsDrawnAtItsPlaceWithoutBackground)
{
    skinbitmaps.myeditbox = solidimage(40, 20, makecolour(240, 240, 240));
    definemywindow(mywindowid::password, 100, 150, 250, 200);
    const std::int16_t field = addfield("updatepasswordnewpassword", 20, 30, 150, "abcde", mywindowid::password);
    programformimage.fill(makecolour(230, 230, 230));
    // The field is placed at the mywindow's origin plus its own: 100 + 20 and 150 + 30, with no
    // background. Its name and form make it a masked field, so five stars are drawn.
    drawtextfield(field);
    EXPECT_EQ(programformimage.pixel(120, 180), makecolour(230, 230, 230)) << "no background";
    const canvas expected = expectedtext(programformimage, 120, 180, "*****", "abcde", makecolour(230, 230, 230));
    const inkbox drawn = findhue(programformimage, wholeof(programformimage), hue::blue);
    const inkbox reference = findhue(expected, wholeof(expected), hue::blue);
    ASSERT_TRUE(drawn.any());
    EXPECT_EQ(drawn.left, reference.left);
    EXPECT_EQ(drawn.top, reference.top);
    EXPECT_EQ(drawn.count, reference.count);

    // While painting is suspended, neither the single-field draw nor the whole-table draw leaves
    // any mark.
    paintingsuspended = 1;
    programformimage.fill(white);
    drawtextfield(field);
    drawtextfields();
    EXPECT_FALSE(findnot(programformimage, wholeof(programformimage), white).any());
}
