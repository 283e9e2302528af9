/*
 * Tests the unit converter from its tables up to its window. The first tests cover the unit table,
 * lookup by code, conversion to and from each group's base unit, and result formatting, with no
 * window state involved. The fixture tests then build the converter window in global tables
 * (mywindows, text items, a text field, two skin elements). They drive conversions by writing the
 * amount text and the unit captions and then calling runconverterconversion. That call reads those
 * elements, writes the shown text into "converterresult" and keeps the full value in
 * converterresultvalue, which insertconverterresult later hands to the calculator's current
 * equation.
 */
#include "calculator/calcdisplay.h"
#include "calculator/calckeys.h"
#include "calculator/converter.h"
#include "calculator/equation.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// Parses text into a calcnumber. A failed parse is only a non-fatal expectation, so the test goes
// on with whatever the value holds.
calcnumber number(const char *text)
{
    calcnumber value;
    EXPECT_TRUE(readcalcnumber(text, value)) << text;
    return value;
}

// The twelve group sizes add up to 7+21+2+10+18+14+11+6+10+7+12+9 = 127, which the test checks
// against converterunitcount.
TEST(calcconverter, unitnamesholdthe127codesofthetwelvegroups)
{
    // The code table is filled by this call, so it must run before converterunitnames is read.
    initconverterunitnames();
    const int groupsizes[convertergroupcount] = {7, 21, 2, 10, 18, 14, 11, 6, 10, 7, 12, 9};
    std::set<std::string> codes;
    int total = 0;
    for (int group = 0; group < convertergroupcount; ++group) {
        EXPECT_EQ(convertergroupsize(group), groupsizes[group]) << convertergroupnames[group];
        for (int slot = 0; slot < convertergroupunitcount; ++slot) {
            const std::string &code = converterunitnames[group][slot];
            // Each group's codes are packed at the front of its row of convertergroupunitcount
            // slots: a slot is empty exactly when its index is at or past the group's size.
            EXPECT_EQ(code.empty(), slot >= groupsizes[group]) << group << " " << slot;
            if (!code.empty()) {
                codes.insert(code);
                ++total;
                // ASSERT stops the test here, so the dereference on the next line never sees a
                // null result.
                ASSERT_NE(findconverterunit(code), nullptr) << code;
                EXPECT_EQ(findconverterunit(code)->group, group) << code;
            }
        }
    }
    EXPECT_EQ(total, converterunitcount);
    // The set being as large as the count shows no code repeats, even across groups, so lookup by
    // code is unambiguous.
    EXPECT_EQ(codes.size(), std::size_t(converterunitcount));
    // Codes may hold quote characters, and the table must store them as exactly these one- or
    // three-character strings.
    EXPECT_EQ(converterunitnames[1][4], "\"");
    EXPECT_EQ(converterunitnames[1][5], "'");
    EXPECT_EQ(converterunitnames[3][4], "sq.\"");
    EXPECT_EQ(findconverterunit("Wh")->toname, std::string("watt hours (Wh)"));
    EXPECT_EQ(findconverterunit("Nm")->fromname, std::string("newton metre"));
    // An unknown code gives nullptr rather than a fallback unit, so callers must check the result.
    EXPECT_EQ(findconverterunit("nonsense"), nullptr);
    EXPECT_EQ(findconverterunit("deg. C")->fromname, std::string("degrees Celsius"));
    EXPECT_EQ(findconverterunit("deg. F")->toname, std::string("degrees Fahrenheit"));
}

// Every unit of every group, in menu order, under the name its menus show:
// the plain misspellings corrected ("millimetres", "degrees Celsius",
// "acres"), every other name as it always was ("pounds/sq feet").
TEST(calcconverter, everyunitisinitsmenuunderitsname)
{
    // Names are listed group by group in the order of converterunits, so a single running index
    // walks the flat table across all groups.
    const std::vector<std::vector<const char *>> groups = {
        {"seconds", "minutes", "hours", "days", "weeks", "months", "years"},
        {"millimetres", "centimetres", "metres",        "kilometres", "inches",    "feet",   "miles",
         "naut. miles", "yards",       "chains",        "furlongs",   "hands",     "cubits", "fathoms",
         "leagues",     "light years", "astron. units", "parsecs",    "angstroms", "picas",  "points"},
        {"degrees Celsius", "degrees Fahrenheit"},
        {"sq millimetres", "sq centimetres", "sq metres", "sq kms", "sq inches", "sq feet", "sq miles", "acres",
         "hectares", "sq yards"},
        {"millilitres", "litres", "cubic cm", "cubic metres", "cubic inches", "cubic feet", "cubic yards",
         "fluid ounces (UK)", "fluid ounces (US)", "gallons (UK)", "gallons (US dry)", "gallons (US wet)", "pints (UK)",
         "pints (US dry)", "pints (US wet)", "bushels (UK)", "bushels (US)", "barrels (oil)"},
        {"cm/sec", "metres/sec", "metres/hour", "km/sec", "km/hour", "inches/sec", "feet/sec", "feet/hour", "yards/sec",
         "yards/hour", "miles/sec", "miles/hour", "knots", "mach #"},
        {"milligrams", "grams", "kilograms", "ounces (Avoir)", "ounces (Troy)", "pounds", "stones", "tons (UK long)",
         "tons (US short)", "tonnes", "carats"},
        {"miles/gallon (US)", "kms/gallon (US)", "miles/gallon (UK)", "kms/gallon (UK)", "km/litre", "miles/litre"},
        {"joules", "kilojoules", "megajoules", "calories (IT)", "Calories (food)", "watt hours", "kilowatt hours",
         "horsepower hours", "newton metre", "btus (IT)"},
        {"watts", "kilowatts", "horsepower (electric)", "horsepower (metric)", "joules/hour", "calories/hour",
         "btus/hour (IT)"},
        {"pascals", "hectopascals", "millibars", "bars", "atmospheres", "pounds/sq inch", "pounds/sq feet", "kgs/sq cm",
         "kgs/sq metre", "mm of mercury", "cm of mercury", "inches of mercury"},
        {"litres/sq metre", "litres/hectare", "mm/sq metre", "mm of rainfall", "inches of rainfall",
         "gallons/acre (UK)", "gallons/acre (US)", "gallons/hectare (UK)", "gallons/hectare (US)"},
    };
    ASSERT_EQ(groups.size(), std::size_t(convertergroupcount));
    std::size_t unit = 0;
    for (std::size_t group = 0; group < groups.size(); ++group)
        for (const char *name : groups[group]) {
            ASSERT_LT(unit, std::size_t(converterunitcount));
            EXPECT_EQ(converterunits[unit].group, group) << name;
            EXPECT_EQ(std::string(converterunits[unit].fromname), name);
            // Only two "Convert To" names differ from their "Convert From" ones.
            const std::string to = converterunits[unit].toname;
            // For the two listed to-names the conditional compares the name with itself. Every
            // other to-name must equal the from-name in the menu list.
            EXPECT_EQ(to, to == "watt hours (Wh)" || to == "newton metres" ? to : std::string(name));
            ++unit;
        }
    // The running index ending at the count shows the list covers every unit, with none left over
    // in the table.
    EXPECT_EQ(unit, std::size_t(converterunitcount));
    EXPECT_EQ(findconverterunit("Wh")->toname, std::string("watt hours (Wh)"));
    EXPECT_EQ(findconverterunit("Nm")->toname, std::string("newton metres"));
}

// Every unit converts to its group's base unit and back to the amount.
TEST(calcconverter, everyunitroundtripsthroughitsbaseunit)
{
    // The amounts include zero, a negative and the field's largest value. Temperatures thus
    // round-trip through their offset as well as their factor.
    const char *amounts[] = {"1", "0.5", "123.456", "-40", "999999999", "0"};
    for (const converterunit &unit : converterunits)
        for (const char *amount : amounts) {
            const calcnumber base = converttobaseunit(unit.code, number(amount));
            ASSERT_TRUE(base.finite) << unit.code;
            const calcnumber back = convertfrombaseunit(unit.code, base);
            // The result is compared as formatted text, so any error from the two conversions that
            // sits below the digits each formatting keeps does not fail the test.
            EXPECT_EQ(generalnumbertext(back, calcgeneraldigits), generalnumbertext(number(amount), 18))
                << amount << " " << unit.code;
        }
}

// Converting 1 of a unit gives one unit in base units. For "km/h" that is 1000/3600 = 0.2777…, and
// "months" is a twelfth of "years" (31536000 / 12 = 2628000).
TEST(calcconverter, factorsofthebaseunits)
{
    struct factorcase {
        const char *code;
        const char *base; // one unit in base units
    };
    const factorcase cases[] = {
        {"ounceT", "0.0311034768"}, // a troy ounce
        {"ounceA", "0.028349523125"},
        {"pounds", "0.45359237"},
        {"mm/sqm", "1"}, // a millimetre over a square metre is a litre
        {"mm rain", "1"},
        {"\" rain", "25.4"},
        {"'", "0.3048"},
        {"\"", "0.0254"},
        {"yar/h", "0.000254"},
        {"'/h", "0.0000846666666666666666666667"},
        {"km/h", "0.277777777777777777777778"},
        {"months", "2628000"},
        {"years", "31536000"},
        {"angstr", "1E-10"},
        {"pintSW", "0.473176473"},
        {"sq.'", "0.09290304"},
        {"deg. F", "-17.2222222222222222222222"},
        // Defined values where a unit has one.
        {"gal/aK", "0.00112336330363406569074"}, // a UK gallon over an acre
        {"gal/aS", "0.000935395622895622895623"},
        {"gal/hK", "0.000454609"},
        {"gal/hS", "0.0003785411784"},
        {"mm mer", "133.322387415"}, // the conventional millimetre of mercury
        {"cm mer", "1333.22387415"},
        {"\" mer", "3386.388640341"},
        {"l.year", "9460730472580800"},
        {"a.unit", "149597870700"},
        {"parsec", "30856775814913672.7891394"},
        {"cu.yar", "764.554857984"},
        {"p/sq.'", "47.8802589803358426161297"}, // a pound-force over a square foot
        {"p/sq.\"", "6894.75729316836133672267"},
        {"knots", "0.514444444444444444444444"},
        {"picas", "0.00423333333333333333333333"},
        {"points", "0.000352777777777777777777778"},
        {"pintSD", "0.5506104713575"},
        {"HP met", "735.49875"},
        {"HPh", "2684519.537696172792"},
        {"btuIT", "1055.05585262"},
        {"btu/h", "0.293071070172222222222222"},
        // Conventions of the converter's own.
        {"Cal F", "4186"},
        {"mach #", "331.5"},
        {"cubits", "0.45"},
        {"leags", "4500"},
        {"M/galS", "0.4251"},
    };
    // For "deg. F" the result is an offset conversion, not a factor: (1 − 32) × 5/9 = −17.222….
    for (const factorcase &c : cases)
        EXPECT_EQ(generalnumbertext(converttobaseunit(c.code, number("1")), calcgeneraldigits),
                  generalnumbertext(number(c.base), calcgeneraldigits))
            << c.code;
    // A code missing from the table, here "furlong", or an empty code gives a non-finite number
    // instead of a conversion.
    EXPECT_FALSE(converttobaseunit("furlong", number("1")).finite);
    EXPECT_FALSE(convertfrombaseunit("", number("1")).finite);
}

// Each case converts the amount to the base unit with the from-code, then out with the to-code.
// For example, 32.1 °F goes (32.1 − 32) × 5/9 = 0.0555… at 18 digits, and −40 is the same in both
// scales.
TEST(calcconverter, temperatureacceptsnegativeamounts)
{
    struct temperaturecase {
        const char *amount;
        const char *from;
        const char *to;
        const char *result;
    };
    const temperaturecase cases[] = {
        {"100", "deg. C", "deg. F", "212"},         {"-40", "deg. C", "deg. F", "-40"},
        {"-40", "deg. F", "deg. C", "-40"},         {"32", "deg. F", "deg. C", "0"},
        {"-273.15", "deg. C", "deg. F", "-459.67"}, {"32.1", "deg. F", "deg. C", "0.0555555555555555556"},
    };
    for (const temperaturecase &c : cases)
        EXPECT_EQ(generalnumbertext(convertfrombaseunit(c.to, converttobaseunit(c.from, number(c.amount))), 18),
                  c.result)
            << c.amount << " " << c.from;
}

// formatconverternumber rounds the text to the given decimals. A value that was rounded keeps all
// four places, while exact values keep their own digits ("60", "0.5", "1234567.25"). Exponents are
// written as "x10" followed by the power. insertthousandseparators adds commas only to the
// non-negative cases with four or more integer digits. A negative that rounds to zero shows
// without its sign ("-0.00001" becomes "0.0000").
TEST(calcconverter, resultformatting)
{
    struct formatcase {
        const char *text;
        const char *formatted;
        const char *separated;
    };
    const formatcase cases[] = {
        {"60", "60", "60"},
        {"1000000", "1000000", "1,000,000"},
        // A result rounded up keeps its four decimals.
        {"9.99996", "10.0000", "10.0000"},
        {"11.99996", "12.0000", "12.0000"},
        {"1.99995", "2.0000", "2.0000"},
        {"1.23995", "1.2400", "1.2400"},
        {"1234567.25", "1234567.25", "1,234,567.25"},
        {"-17.7777777777777778", "-17.7778", "-17.7778"},
        {"3.28083989501312336", "3.2808", "3.2808"},
        {"999.99995", "1000.0000", "1,000.0000"},
        {"-1234567", "-1234567", "-1234567"},
        {"-0.00001", "0.0000", "0.0000"},
        {"-9.99999", "-10.0000", "-10.0000"},
        {"0.5", "0.5", "0.5"},
        {"123", "123", "123"},
        {"1.5E-5", "1.5x10-5", "1.5x10-5"},
        {"3.17097919837645865E-8", "3.1710x10-8", "3.1710x10-8"},
        {"1.23456E20", "1.2346x1020", "1.2346x1020"},
        {"9.99996E20", "1.0000x1021", "1.0000x1021"},
        {"1E25", "1x1025", "1x1025"},
    };
    for (const formatcase &c : cases) {
        const std::string formatted = formatconverternumber(c.text, converterdecimals);
        EXPECT_EQ(formatted, c.formatted) << c.text;
        EXPECT_EQ(insertthousandseparators(formatted), c.separated) << c.text;
    }
    // With zero decimals the value rounds to a whole number: 2.71828 becomes 3.
    EXPECT_EQ(formatconverternumber("2.71828", 0), "3");
}

// Builds just enough of the main window for runconverterconversion and the menu calls to find
// their elements by name.
class calcconvertertest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        initconverterunitnames();
        // Marks every window id from the converter up to the last group's "convert to" menu as
        // defined at row 0. The unit and group selection calls read and store rows in these
        // entries.
        for (std::uint16_t id = mywindowid::converter; id < mywindowid::firstconverterto + convertergroupcount; ++id) {
            mywindows[id].defined = 1;
            mywindows[id].selecteditem = 0;
        }
        addtextitem(form::mainwindow, mywindowid::converter, "categoryname", "Time", 0, 0, 0, 0, 0, 0, 12);
        addtextitem(form::mainwindow, mywindowid::converter, "converterresult", "0.00", 0, 0, 0, 0, 0, 1, 12);
        // The field's bounds are convertersmallestamount and converterlargestamount, which the
        // conversion checks the amount against.
        addtextfield(form::mainwindow, mywindowid::converter, "converteramount", 0, 0, 115, "1", 12,
                     convertersmallestamount, converterlargestamount, 6, 1, 1, 1);
        // The from and to captions hold unit codes: the conversion reads the units from them, and
        // selecting a unit writes a code back into them.
        addskinelement(form::mainwindow, mywindowid::converter, "convertfrom", anchorplain, 0, 0,
                       imageslot::largerectangle, imageslot::largerectangle, 0, 1, togglepush, "hours");
        addskinelement(form::mainwindow, mywindowid::converter, "convertto", anchorplain, 0, 0,
                       imageslot::largerectangle, imageslot::largerectangle, 0, 1, togglepush, "mins");
        resetcalculator();
    }

    static std::string caption(const char *element)
    {
        return skinelements[findskinelement(element)].caption;
    }
    static std::string result()
    {
        return textitems[findtextitem("converterresult")].text;
    }

    // Writes the field text directly, skipping the field's commit, so the conversion's own amount
    // check is what the refused cases exercise. When a conversion is refused, result() still
    // returns the previous text.
    static std::string convert(const char *amount, const char *from, const char *to)
    {
        textfields[findtextfield("converteramount")].text = amount;
        skinelements[findskinelement("convertfrom")].caption = from;
        skinelements[findskinelement("convertto")].caption = to;
        runconverterconversion();
        return result();
    }
};

TEST_F(calcconvertertest, conversionsshowfourdecimalsandseparators)
{
    struct conversioncase {
        const char *amount;
        const char *from;
        const char *to;
        const char *shown;
    };
    // Each case runs one conversion through the window. Examples: −1 °C gives −1 × 9/5 + 32 =
    // 30.2. "0.12344999999999999999" shows 0.1234 because it is rounded once on the full value; a
    // shorter intermediate rounding would first give 0.1235.
    const conversioncase cases[] = {
        {"1", "hours", "mins", "60"},
        {"100", "deg. C", "deg. F", "212"},
        {"0", "deg. F", "deg. C", "-17.7778"},
        {"1", "m", "'", "3.2808"},
        {"1", "miles", "km", "1.6093"},
        {"1", "km", "mm", "1,000,000"},
        {"1", "secs", "years", "3.1710x10-8"},
        {"1", "l.year", "angstr", "9.4607x1025"},
        {"1", "'/h", "m/s", "8.4667x10-5"},
        {"1", "pintSW", "L", "0.4732"},
        {"1", "sq.'", "sq.m", "0.0929"},
        {"1234567.25", "secs", "secs", "1,234,567.25"},
        {"1", "ounceT", "g", "31.1035"},
        {"1", "kg", "ounceT", "32.1507"},
        {"10", "mm/sqm", "L/sq.m", "10"},
        // One "," is the decimal point, as the field's bounds check reads it.
        {"1,5", "m", "cm", "150"},
        {"1,000", "secs", "secs", "1"},
        {"999999999", "secs", "secs", "999,999,999"},
        {"0", "secs", "mins", "0"},
        // Negative results of an amount in range.
        {"1", "deg. F", "deg. C", "-17.2222"},
        // Amounts below zero down to the smallest; a result below 1 has
        // no separators, however large its digits.
        {"-5000", "hours", "mins", "-300000"},
        {"-40", "deg. C", "deg. F", "-40"},
        {"-1", "deg. C", "deg. F", "30.2"},
        {"-273.15", "deg. C", "deg. F", "-459.67"},
        {"-1234567", "secs", "secs", "-1234567"},
        {"-0.00004", "secs", "secs", "-4x10-5"},
        {"-999999999", "secs", "secs", "-999999999"},
        {"-1,5", "m", "cm", "-150"},
        // The defined values show.
        // The conventional millimetre of mercury is defined by itself, not
        // as a 760th of an atmosphere (that is the torr).
        {"1", "atmos", "mm mer", "759.9999"},
        {"1", "atmos", "cm mer", "76.0000"},
        {"1", "l.year", "m", "9,460,730,472,580,800"},
        {"1", "a.unit", "m", "149,597,870,700"},
        {"1", "cu.yar", "L", "764.5549"},
        {"1", "p/sq.'", "pascal", "47.8803"},
        // Rounded once, on the value, to four decimals, all of them shown.
        {"9.99996", "secs", "secs", "10.0000"},
        {"1.99995", "secs", "secs", "2.0000"},
        {"2", "secs", "secs", "2"},
        {"0.12344999999999999999", "secs", "secs", "0.1234"},
        {"0.00012345", "secs", "secs", "0.0001"},
        {"1.00001", "secs", "secs", "1.0000"},
        {"123456789.12345", "secs", "secs", "123,456,789.1235"},
    };
    for (const conversioncase &c : cases)
        EXPECT_EQ(convert(c.amount, c.from, c.to), c.shown) << c.amount << " " << c.from << " to " << c.to;
}

// The field's commit holds it to a number from -999,999,999 to 999,999,999;
// any other text that reaches the conversion converts nothing.
TEST_F(calcconvertertest, anamountoutsidethefieldsrangeconvertsnothing)
{
    // The list covers text that is not a number, more than one comma, exponents, hex and stray
    // signs, and values just past ±999,999,999.
    const char *refused[] = {
        "12abc", "abc",   "",       ".",          "1,2,3",       "1,234,567",   "-1,000.5",
        "1.5,2", "1E308", "-1E308", "1000000000", "999999999.5", "-1000000000", "-999999999.5",
        "inf",   "-inf",  "0x10",   "--1",        "-",           "1-",
    };
    // Each pass first sets a known result of 120. The refused amount must then leave the shown
    // text, the field text and converterresultvalue as they were.
    for (const char *amount : refused) {
        EXPECT_EQ(convert("2", "hours", "mins"), "120");
        EXPECT_EQ(convert(amount, "hours", "mins"), "120") << amount;
        EXPECT_EQ(textfields[findtextfield("converteramount")].text, amount);
        EXPECT_EQ(generalnumbertext(converterresultvalue, 18), "120") << amount;
    }
}

// Units from different groups ("hours" to "m") and an unknown code both leave the last result in
// place.
TEST_F(calcconvertertest, aconversionthatcannotrunchangesnothing)
{
    EXPECT_EQ(convert("2", "hours", "mins"), "120");
    EXPECT_EQ(convert("2", "hours", "m"), "120");
    EXPECT_EQ(convert("2", "hours", "furlong"), "120");
    EXPECT_EQ(generalnumbertext(converterresultvalue, 18), "120");
}

// The last result stays, shown and for "Insert", until the next conversion.
TEST_F(calcconvertertest, choosingagrouporunitkeepstheresultforinsert)
{
    EXPECT_EQ(convert("2", "hours", "mins"), "120");
    selectconverterunit(mywindowid::firstconverterto, 0);
    EXPECT_EQ(result(), "120");
    selectconverterunit(mywindowid::firstconverterfrom, 1);
    selectconvertergroup(2);
    EXPECT_EQ(result(), "120");
    insertconverterresult();
    const calcequation &step = currentcalcequation();
    EXPECT_EQ(step.tokens[step.index].text, "120");
}

TEST_F(calcconvertertest, choosingagroupsetsbothunits)
{
    // Choosing a group sets the category name and puts each menu's remembered row, here row 0,
    // into both captions.
    selectconvertergroup(3);
    EXPECT_EQ(convertercurrentgroup(), 3);
    EXPECT_EQ(textitems[findtextitem("categoryname")].text, "Area");
    EXPECT_EQ(caption("convertfrom"), "sq.mm");
    EXPECT_EQ(caption("convertto"), "sq.mm");
    selectconverterunit(mywindowid::firstconverterto + 3, 2);
    EXPECT_EQ(caption("convertto"), "sq.m");
    selectconverterunit(mywindowid::firstconverterfrom + 3, 6);
    EXPECT_EQ(caption("convertfrom"), "sq.mi");
    // The group's menus remember their rows.
    selectconvertergroup(0);
    EXPECT_EQ(caption("convertfrom"), "secs");
    selectconvertergroup(3);
    EXPECT_EQ(caption("convertfrom"), "sq.mi");
    EXPECT_EQ(caption("convertto"), "sq.m");
    // Rows and menus that do not exist change nothing.
    selectconverterunit(mywindowid::firstconverterto + 3, 10);
    selectconverterunit(48, 0);
    selectconvertergroup(12);
    EXPECT_EQ(convertercurrentgroup(), 3);
    EXPECT_EQ(caption("convertto"), "sq.m");
    // A remembered row past the group's units falls back to its first.
    mywindows[mywindowid::firstconverterfrom + 2].selecteditem = 9;
    selectconvertergroup(2);
    EXPECT_EQ(caption("convertfrom"), "deg. C");
}

// Insert uses the full-precision value ("3.17097919837645865043125E-8"), not the shown
// "3.1710x10-8". Multiplying it by the 50 that 10 °C converts to gives 1.58548959918823E-6.
TEST_F(calcconvertertest, insertputstheresultintothecalculator)
{
    convert("1", "secs", "years");
    insertconverterresult();
    const calcequation &step = currentcalcequation();
    EXPECT_EQ(step.tokens[step.index].text, "3.17097919837645865043125E-8");
    calculatorbuttonpressed("calcbuttonequals", 0);
    EXPECT_EQ(calcresultshowntext(), "3.17097919837646E-8");
    calculatorbuttonpressed("calcbuttonmultiply", 0);
    convert("10", "deg. C", "deg. F");
    insertconverterresult();
    calculatorbuttonpressed("calcbuttonequals", 0);
    EXPECT_EQ(calcresultshowntext(), "1.58548959918823E-6");
}

} // namespace
