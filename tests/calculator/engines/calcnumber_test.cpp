/*
 * Checks the calculator's decimal number through its free functions: readcalcnumber turns text
 * into a calcnumber, calcfulltext writes back every kept digit, generalnumbertext and
 * calcshowntext round for display, and calcadd, calcsubtract, calcmultiply and calcdivide compute.
 * Operands are built from text with the number helper, so each test depends on reading working
 * first. The cases fix the rules that other engines depend on: 24 kept digits with halves rounded
 * to even, the point where text switches to exponent notation, overflow giving a value whose
 * finite flag is false, and underflow giving zero.
 */
#include "calculator/calcnumber.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// EXPECT rather than ASSERT, because gtest's ASSERT needs a function returning void; a text that
// fails to read is reported and the default calcnumber is returned.
calcnumber number(const char *text)
{
    calcnumber value;
    EXPECT_TRUE(readcalcnumber(text, value)) << text;
    return value;
}

TEST(calcnumber, readsnumbertextsandwritesthemback)
{
    struct readcase {
        const char *text;
        const char *full; // every digit kept
    };
    // Worked rounding: in "…012345" the 25th digit is a half and the 24th digit, 4, is even, so it
    // stays; in "…012335" the 24th digit, 3, is odd and rounds up to 4; a tail past the half,
    // "…345000001", always rounds up.
    const readcase cases[] = {
        {"0", "0"},
        {"12", "12"},
        {" 12 ", "12"},
        {"+4", "4"},
        {"-0", "0"},
        {"12.", "12"},
        {".5", "0.5"},
        {".", "0"},
        {"-.", "0"},
        {"007", "7"},
        {"0.10", "0.1"},
        {"1e3", "1000"},
        {"1E-3", "0.001"},
        {"2.5E+2", "250"},
        {"0.00005", "5E-5"},
        {"123456789012345678901234", "123456789012345678901234"},
        // A 25th digit rounds, halves to even.
        {"1234567890123456789012345", "1.23456789012345678901234E24"},
        {"1234567890123456789012335", "1.23456789012345678901234E24"},
        {"1234567890123456789012345000001", "1.23456789012345678901235E30"},
        {"0.000000000000000000000000000001", "1E-30"},
    };
    for (const readcase &c : cases) {
        calcnumber value;
        ASSERT_TRUE(readcalcnumber(c.text, value)) << c.text;
        EXPECT_EQ(calcfulltext(value), c.full) << c.text;
    }
}

TEST(calcnumber, refusestextsthatarenonumber)
{
    // The calculator's own no-value texts, "UNDEF" and "Error", are not numbers, and neither is an
    // exponent far outside the range.
    const char *refused[] = {"",    "UNDEF", "-",   "+",   "1.2.3", "E5",    ".E5",    "1E",
                             "1E+", "12a",   "--1", "1 2", "1,5",   "Error", "1E99999"};
    for (const char *text : refused) {
        calcnumber value;
        EXPECT_FALSE(readcalcnumber(text, value)) << text;
    }
}

TEST(calcnumber, generalnumbertextfollowsitsnotationrules)
{
    struct textcase {
        const char *value;
        int digits;
        const char *text;
    };
    // The digit count is in significant digits. These cases expect halves to round up (1234.5 at 4
    // digits gives 1235), unlike the full text's halves to even. A whole number is written plainly
    // while it fits the count (1E17 has 18 digits) and in exponent form beyond it.
    const textcase cases[] = {
        {"1234.5", 4, "1235"},
        {"12345", 4, "1.235E4"},
        {"12.5", 18, "12.5"},
        {"100", 18, "100"},
        {"0.0001", 18, "0.0001"},
        {"0.00005", 18, "5E-5"},
        {"1E20", 18, "1E20"},
        {"1E17", 18, "100000000000000000"},
        {"1E18", 18, "1E18"},
        {"-2.5", 18, "-2.5"},
        {"0.333333333333333333333333", 15, "0.333333333333333"},
        {"0.666666666666666666666667", 15, "0.666666666666667"},
        {"0.999999999999999999999999", 15, "1"},
        {"9.99999999999999999", 15, "10"},
        {"99999.5", 5, "1E5"},
        {"-0.00012345", 3, "-0.000123"},
        {"3.17097919837645865043125317E-8", 18, "3.17097919837645865E-8"},
    };
    for (const textcase &c : cases)
        EXPECT_EQ(generalnumbertext(number(c.value), c.digits), c.text) << c.value << " with " << c.digits;
}

TEST(calcnumber, decimaloperationsareexactwheretheresultfits)
{
    enum operation { add, subtract, multiply, divide };
    struct operationcase {
        const char *a;
        operation op;
        const char *b;
        const char *full;
    };
    // Worked rounding: 1 + 1.5E-23 is 1.00000000000000000000001|5 at 24 digits; the last kept
    // digit, 1, is odd, so the half rounds it up to 2.
    const operationcase cases[] = {
        {"0.1", add, "0.2", "0.3"},
        {"1", subtract, "0.9", "0.1"},
        {"1.0000001", subtract, "1", "1E-7"},
        {"0.3", subtract, "0.1", "0.2"},
        {"1E20", add, "1", "100000000000000000001"},
        {"-5", add, "5", "0"},
        {"2", subtract, "7.5", "-5.5"},
        {"123456789", multiply, "987654321", "121932631112635269"},
        {"1.1", multiply, "1.1", "1.21"},
        {"-3", multiply, "0.5", "-1.5"},
        {"10", divide, "4", "2.5"},
        {"1", divide, "3", "0.333333333333333333333333"},
        {"2", divide, "3", "0.666666666666666666666667"},
        {"1", divide, "7", "0.142857142857142857142857"},
        {"-1", divide, "8", "-0.125"},
        // Rounding to 24 digits, halves to even.
        {"1", add, "5E-24", "1"},
        {"1", add, "1.5E-23", "1.00000000000000000000002"},
        {"1", add, "5.000001E-24", "1.00000000000000000000001"},
        // A value far below the other's last digit leaves it as it is.
        {"1", add, "1E-40", "1"},
        {"1", subtract, "1E-40", "1"},
        {"1E-40", subtract, "1", "-1"},
    };
    for (const operationcase &c : cases) {
        const calcnumber a = number(c.a), b = number(c.b);
        // Picks the function for the case's operation; the enum value is also what is printed when
        // a case fails.
        const calcnumber result = c.op == add        ? calcadd(a, b)
                                  : c.op == subtract ? calcsubtract(a, b)
                                  : c.op == multiply ? calcmultiply(a, b)
                                                     : calcdivide(a, b);
        // ASSERT, so the text of a non-finite result is never compared.
        ASSERT_TRUE(result.finite) << c.a << " " << c.op << " " << c.b;
        EXPECT_EQ(calcfulltext(result), c.full) << c.a << " " << c.op << " " << c.b;
    }
}

TEST(calcnumber, overflowandzerodivisorhavenofinitevalue)
{
    EXPECT_FALSE(calcmultiply(number("1E4000"), number("1E1000")).finite);
    EXPECT_FALSE(calcdivide(number("1"), number("0")).finite);
    // The sum is about 1.9E4932, past the range, while 1E4900 on the line below still fits.
    EXPECT_FALSE(calcadd(number("9.99999999999999999999999E4931"), number("9E4931")).finite);
    EXPECT_TRUE(calcmultiply(number("1E4000"), number("1E900")).finite);
    // Below the range a value is 0.
    EXPECT_TRUE(calciszero(calcmultiply(number("1E-4000"), number("1E-1000"))));
    // A non-finite value is written as "Error".
    EXPECT_EQ(generalnumbertext(calcdivide(number("1"), number("0")), 18), "Error");
}

TEST(calcnumber, comparesandtellswholenumbers)
{
    // calccompare answers -1, 0 or 1, and trailing zeros make no difference.
    EXPECT_EQ(calccompare(number("0.3"), number("0.30")), 0);
    EXPECT_EQ(calccompare(number("-2"), number("1")), -1);
    EXPECT_EQ(calccompare(number("1E-30"), number("0")), 1);
    EXPECT_TRUE(calciswhole(number("120")));
    EXPECT_TRUE(calciswhole(number("0")));
    EXPECT_TRUE(calciswhole(number("1E30")));
    EXPECT_FALSE(calciswhole(number("2.5")));
    EXPECT_FALSE(calciswhole(number("0.5")));
    // All 24 digits are kept, so the .5 survives and the number is not whole.
    EXPECT_FALSE(calciswhole(number("12345678901234567890123.5")));
}

TEST(calcnumber, showntexthasfifteendigits)
{
    // calcshowntext works on text: it rounds to 15 significant digits and passes a text that is
    // not a number through unchanged.
    EXPECT_EQ(calcshowntext("0.333333333333333333333333"), "0.333333333333333");
    EXPECT_EQ(calcshowntext("123456789012345678"), "1.23456789012346E17");
    EXPECT_EQ(calcshowntext("0.3"), "0.3");
    EXPECT_EQ(calcshowntext("Div by zero error"), "Div by zero error");
}

TEST(calcnumber, extendedprecisionroundtrip)
{
    EXPECT_EQ(calctolongdouble(number("3.25")), 3.25L);
    EXPECT_EQ(calctolongdouble(number("-0.5")), -0.5L);
    // The 18 is the digit count the long double is rounded to, so the binary error in 0.1L is gone
    // before it is written.
    EXPECT_EQ(calcfulltext(calcfromlongdouble(0.1L, 18)), "0.1");
    EXPECT_EQ(calcfulltext(calcfromlongdouble(1.0L / 3.0L, 18)), "0.333333333333333333");
    EXPECT_FALSE(calcfromlongdouble(1.0L / 0.0L, 18).finite);
    // The largest values of the range still convert.
    EXPECT_GT(calctolongdouble(number("9.99E4931")), 9.9e4931L);
}

} // namespace
