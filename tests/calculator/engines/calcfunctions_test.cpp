/*
 * Tests the calculator's one-argument keys through applycalculatorfunction. It takes the key's
 * element name, the argument, a flag for the key's second function and the angle mode. It returns
 * the result as text: "UNDEF" where the function is undefined or overflows, and an empty string
 * for keys without such a computation. Results are compared as the displays show them. The file
 * also checks that the angle mode follows the caption of the deg/rad key, and the plain
 * degree/radian helpers.
 */
#include "calculator/calcfunctions.h"
#include "calculator/calckeys.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/skinelements.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct functioncase {
    const char *key;
    const char *argument;
    // Nonzero selects the key's second function, such as arcsine for the sine key or squaring for
    // the root key.
    std::uint8_t second;
    bool degrees;
    const char *shown; // the result with the displays' 15 digits, or "UNDEF"
};

// Parses the argument, applies the key, and passes any result other than "UNDEF" through
// calcshowntext so it compares at display precision.
std::string shownresult(const functioncase &c)
{
    calcnumber x;
    EXPECT_TRUE(readcalcnumber(c.argument, x)) << c.argument;
    const std::string result = applycalculatorfunction(c.key, x, c.second, c.degrees);
    return result == "UNDEF" ? result : calcshowntext(result);
}

// Failure messages name the key, whether it was the second function, the argument and the angle
// mode.
void checkcases(const functioncase *begin, const functioncase *end)
{
    for (const functioncase *c = begin; c != end; ++c)
        EXPECT_EQ(shownresult(*c), c->shown)
            << c->key << (c->second ? " (2nd)" : "") << " of " << c->argument << (c->degrees ? " deg" : " rad");
}

// Expected values are the known values of the functions (to 40 digits),
// rounded to 15 significant digits.
TEST(calcfunctions, trigonometryindegrees)
{
    // Reduction is exact before the sine is taken. For 179.999999999° the remaining 1E-9 degree is
    // 1.745…E-11 radians. Exact multiples of 90 give exactly 0, 1 or −1, and tan at 90 + 180k is
    // UNDEF. The inverse functions reject arguments even barely outside [−1, 1] instead of
    // clamping them.
    const functioncase cases[] = {
        {"calcbuttonsin", "30", 0, true, "0.5"},
        // Near the multiples of 90 every shown digit is right.
        {"calcbuttonsin", "179.999999999", 0, true, "1.74532925199433E-11"},
        {"calcbuttontan", "89.999999", 0, true, "57295779.5130823"},
        {"calcbuttoncos", "90.000000000001", 0, true, "-1.74532925199433E-14"},
        {"calcbuttontan", "45", 0, true, "1"},
        {"calcbuttontan", "-135", 0, true, "1"},
        {"calcbuttonsin", "390", 0, true, "0.5"},
        {"calcbuttonsin", "-390", 0, true, "-0.5"},
        {"calcbuttonsin", "150", 0, true, "0.5"},
        {"calcbuttonsin", "180", 0, true, "0"},
        {"calcbuttonsin", "-180", 0, true, "0"},
        {"calcbuttonsin", "360", 0, true, "0"},
        {"calcbuttonsin", "90", 0, true, "1"},
        {"calcbuttonsin", "45", 0, true, "0.707106781186548"},
        {"calcbuttonsin", "280", 0, true, "-0.984807753012208"},
        // Past the 24 kept digits the turn is still reduced exactly.
        {"calcbuttonsin", "1E30", 0, true, "-0.984807753012208"},
        {"calcbuttonsin", "720000000000000000030", 0, true, "0.5"},
        {"calcbuttonsin", "3.6E30", 0, true, "0"},
        {"calcbuttoncos", "90", 0, true, "0"},
        {"calcbuttoncos", "270", 0, true, "0"},
        {"calcbuttoncos", "-90", 0, true, "0"},
        {"calcbuttoncos", "60", 0, true, "0.5"},
        {"calcbuttoncos", "180", 0, true, "-1"},
        {"calcbuttoncos", "0", 0, true, "1"},
        {"calcbuttontan", "45", 0, true, "1"},
        {"calcbuttontan", "135", 0, true, "-1"},
        {"calcbuttontan", "225", 0, true, "1"},
        {"calcbuttontan", "180", 0, true, "0"},
        {"calcbuttontan", "90", 0, true, "UNDEF"},
        {"calcbuttontan", "-270", 0, true, "UNDEF"},
        {"calcbuttonsin", "0.5", 1, true, "30"},
        {"calcbuttonsin", "1", 1, true, "90"},
        {"calcbuttonsin", "-1", 1, true, "-90"},
        {"calcbuttonsin", "1.5", 1, true, "UNDEF"},
        {"calcbuttoncos", "-0.5", 1, true, "120"},
        {"calcbuttoncos", "0", 1, true, "90"},
        {"calcbuttoncos", "-1", 1, true, "180"},
        {"calcbuttoncos", "1", 1, true, "0"},
        {"calcbuttoncos", "0.3", 1, true, "72.5423968762779"},
        {"calcbuttoncos", "-1.0000000000000000000001", 1, true, "UNDEF"},
        {"calcbuttontan", "1", 1, true, "45"},
        // The arctangent's argument is a ratio, not an angle to reduce.
        {"calcbuttontan", "400", 1, true, "89.8567608496317"},
    };
    checkcases(std::begin(cases), std::end(cases));
}

TEST(calcfunctions, trigonometryinradians)
{
    // Angles are in radians here. An argument equal to the pi key's text, or to a multiple of it,
    // is treated as an exact multiple of pi, so sine gives 0 and tangent at 3π/2 gives UNDEF.
    const functioncase cases[] = {
        {"calcbuttonsin", "1", 0, false, "0.841470984807897"},
        {"calcbuttoncos", "1", 0, false, "0.54030230586814"},
        {"calcbuttontan", "1", 0, false, "1.5574077246549"},
        // Pi as its key writes it: the rounding noise of the argument is no value.
        {"calcbuttonsin", calcpitext.c_str(), 0, false, "0"},
        {"calcbuttoncos", calcpitext.c_str(), 0, false, "-1"},
        {"calcbuttontan", calcpitext.c_str(), 0, false, "0"},
        {"calcbuttoncos", "1.57079632679489661923132", 0, false, "0"},
        {"calcbuttonsin", "1E-30", 0, false, "1E-30"},
        // Large angles are reduced with every shown digit right.
        {"calcbuttonsin", "1E18", 0, false, "-0.992969320740405"},
        {"calcbuttoncos", "1E18", 0, false, "0.118371990218711"},
        {"calcbuttonsin", "1E4000", 0, false, "0.486928099872846"},
        {"calcbuttonsin", "-1E22", 0, false, "0.852200849767189"},
        // Multiples of the pi key's value are multiples of pi.
        {"calcbuttonsin", "9.42477796076937971538792", 0, false, "0"},
        {"calcbuttoncos", "4.71238898038468985769396", 0, false, "0"},
        {"calcbuttontan", "4.71238898038468985769396", 0, false, "UNDEF"},
        {"calcbuttonsin", "1", 1, false, "1.5707963267949"},
        {"calcbuttonsin", "-1", 1, false, "-1.5707963267949"},
        {"calcbuttoncos", "0", 1, false, "1.5707963267949"},
        {"calcbuttoncos", "-1", 1, false, "3.14159265358979"},
        {"calcbuttoncos", "2", 1, false, "UNDEF"},
        {"calcbuttontan", "1", 1, false, "0.785398163397448"},
    };
    checkcases(std::begin(cases), std::end(cases));
}

TEST(calcfunctions, rootsinversesandpercent)
{
    // The root key's second function squares its argument (−1.5 gives 2.25). The inverse, percent
    // and sign cases give the same result with the second flag set. Percent divides by 100, so 0.3
    // gives 0.003.
    const functioncase cases[] = {
        {"calcbuttonroot", "9", 0, true, "3"},
        {"calcbuttonroot", "2", 0, true, "1.4142135623731"},
        {"calcbuttonroot", "0.09", 0, true, "0.3"},
        {"calcbuttonroot", "0", 0, true, "0"},
        {"calcbuttonroot", "-4", 0, true, "UNDEF"},
        {"calcbuttonroot", "3", 1, true, "9"},
        {"calcbuttonroot", "-1.5", 1, true, "2.25"},
        {"calcbuttoninverse", "4", 0, true, "0.25"},
        {"calcbuttoninverse", "3", 0, true, "0.333333333333333"},
        {"calcbuttoninverse", "0", 0, true, "UNDEF"},
        {"calcbuttoninverse", "-8", 1, true, "-0.125"},
        {"calcbuttonpercent", "50", 0, true, "0.5"},
        {"calcbuttonpercent", "50", 1, true, "0.5"},
        {"calcbuttonpercent", "0.3", 0, true, "0.003"},
        {"calcbuttonsign", "2.5", 0, true, "-2.5"},
        {"calcbuttonsign", "-7", 1, true, "7"},
        {"calcbuttonsign", "0", 0, true, "0"},
    };
    checkcases(std::begin(cases), std::end(cases));
}

TEST(calcfunctions, logarithmsandexponential)
{
    // Logarithms of zero or negatives are UNDEF. exp of 11400 overflows to UNDEF, while exp of
    // −20000 underflows to 0 rather than UNDEF.
    const functioncase cases[] = {
        {"calcbuttonnatlog", "2", 0, true, "0.693147180559945"},
        {"calcbuttonnatlog", "10", 0, true, "2.30258509299405"},
        {"calcbuttonnatlog", "1", 0, true, "0"},
        {"calcbuttonnatlog", "0", 0, true, "UNDEF"},
        {"calcbuttonnatlog", "-1", 1, true, "UNDEF"},
        {"calcbuttonlog", "2", 0, true, "0.301029995663981"},
        {"calcbuttonlog", "1000", 0, true, "3"},
        {"calcbuttonlog", "0.001", 0, true, "-3"},
        {"calcbuttonlog", "1E-300", 0, true, "-300"},
        {"calcbuttonlog", "0", 0, true, "UNDEF"},
        {"calcbuttonexp", "1", 0, true, "2.71828182845905"},
        {"calcbuttonexp", "-1", 0, true, "0.367879441171442"},
        {"calcbuttonexp", "0", 0, true, "1"},
        {"calcbuttonexp", "11400", 0, true, "UNDEF"},
        {"calcbuttonexp", "-20000", 0, true, "0"},
    };
    checkcases(std::begin(cases), std::end(cases));
}

TEST(calcfunctions, factorialofwholenumbersuptothelargestfinite)
{
    // Only whole numbers from 0 to 1754 have a factorial. 1754! is the largest finite result, so
    // 1755 and anything above it give UNDEF, as do fractions and negatives.
    const functioncase cases[] = {
        {"calcbuttonfactorial", "0", 0, true, "1"},
        {"calcbuttonfactorial", "1", 0, true, "1"},
        {"calcbuttonfactorial", "5", 0, true, "120"},
        {"calcbuttonfactorial", "5", 1, true, "120"},
        {"calcbuttonfactorial", "20", 0, true, "2.43290200817664E18"},
        {"calcbuttonfactorial", "2.5", 0, true, "UNDEF"},
        {"calcbuttonfactorial", "-4", 0, true, "UNDEF"},
        {"calcbuttonfactorial", "1755", 0, true, "UNDEF"},
        {"calcbuttonfactorial", "1E30", 0, true, "UNDEF"},
        {"calcbuttonfactorial", "1754", 0, true, "1.97926189010501E4930"},
    };
    checkcases(std::begin(cases), std::end(cases));
    calcnumber twentyfive;
    readcalcnumber("25", twentyfive);
    // The raw result keeps every digit that calcshowntext would round away: 25! =
    // 15511210043330985984000000.
    EXPECT_EQ(applycalculatorfunction("calcbuttonfactorial", twentyfive, 0, true), "1.5511210043330985984E25");
}

// Number keys and keys that need a second operand or another mode return an empty string, not
// "UNDEF".
TEST(calcfunctions, keyswithoutacomputationgivenothing)
{
    calcnumber x;
    readcalcnumber("8", x);
    EXPECT_EQ(applycalculatorfunction("calcbuttonxyroot", x, 0, true), "");
    EXPECT_EQ(applycalculatorfunction("calcbuttonbase", x, 1, true), "");
    EXPECT_EQ(applycalculatorfunction("calcbutton7", x, 0, true), "");
}

TEST(calcfunctions, anglemodeisthecaptionofthedegradkey)
{
    // Clearing the part tables before and after keeps this key from leaking into other tests.
    // Without the key, degree mode is assumed.
    clearparttables();
    EXPECT_TRUE(calcdegreemode()); // before the window makes the key
    const std::int16_t key = addskinelement(form::calculator, noid, "calcbuttondegrad", anchorplain, 132, 183,
                                            imageslot::largesquare, imageslot::largesquare, 0, 1, togglepush, "DEG");
    ASSERT_GE(key, 0);
    EXPECT_TRUE(calcdegreemode());
    skinelements[key].caption = "RAD";
    EXPECT_FALSE(calcdegreemode());
    clearparttables();
}

TEST(calcfunctions, degreesandradians)
{
    // The tolerances allow for the rounding when the long double results are converted to double.
    EXPECT_NEAR(double(degreestoradians(180.0L)), 3.141592653589793, 1e-15);
    EXPECT_NEAR(double(radianstodegrees(1.0L)), 57.29577951308232, 1e-13);
}

} // namespace
