/*
 * Tests drive the calculator through its button and keyboard entry points and check what its
 * result and equation displays, captions, memories and history hold afterwards. Each test turns
 * short key words into element names with keyname and presses them in order with press. The
 * fixture first registers the skin elements and text items the keys read and write, then resets
 * the calculator. Table tests run through checksequences, which resets before every case so that
 * no case depends on the one before it. The last tests compare results against stored reference
 * tables and run seeded random key sequences, checking invariants after every press.
 */
#include "calculator/calcdisplay.h"
#include "calculator/calcfunctions.h"
#include "calculator/calckeys.h"
#include "calculator/converter.h"
#include "calculator/equation.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Short names of the keys for writing sequences: digits, ". ( ) + - * / =",
// "C" clear, "2nd", "M+", "M1".."M3" (left press), "R1".."R3" (right press),
// "<" undo, ">" redo; any other word is the element name after "calcbutton".
std::string keyname(const std::string &word, std::uint8_t &right)
{
    // Every word starts as a left press; only the R1..R3 branch below turns this into a right
    // press.
    right = 0;
    // A single digit maps straight onto its button, so "7" becomes "calcbutton7".
    if (word.size() == 1 && word[0] >= '0' && word[0] <= '9')
        return "calcbutton" + word;
    if (word == ".")
        return "calcbuttondecimal";
    if (word == "(")
        return "calcbuttonleftbracket";
    if (word == ")")
        return "calcbuttonrightbracket";
    if (word == "+")
        return "calcbuttonplus";
    if (word == "-")
        return "calcbuttonminus";
    if (word == "*")
        return "calcbuttonmultiply";
    if (word == "/")
        return "calcbuttondivide";
    if (word == "=")
        return "calcbuttonequals";
    if (word == "C")
        return "calcbuttonclear";
    if (word == "2nd")
        return "calcbuttonsecondfunction";
    if (word == "M+")
        return "calcbuttonstore";
    if (word == "<")
        return "calcbuttonundo";
    if (word == ">")
        return "calcbuttonredo";
    // Memory words take the memory number from the second character and the side from the first,
    // so "R2" gives "calcbuttonmem2" with right set to 1. "M+" never reaches this branch because
    // it is matched earlier, and its second character is not a digit anyway.
    if (word.size() == 2 && (word[0] == 'M' || word[0] == 'R') && word[1] >= '1' && word[1] <= '3') {
        right = word[0] == 'R' ? 1 : 0;
        return std::string("calcbuttonmem") + word[1];
    }
    // Any other word is appended unchanged, so "sin" gives "calcbuttonsin" and "M4" gives
    // "calcbuttonM4".
    return "calcbutton" + word;
}

// Splits the sequence on whitespace and presses one button per word, in order; an empty or blank
// sequence presses nothing.
void press(const std::string &sequence)
{
    std::istringstream words(sequence);
    std::string word;
    while (words >> word) {
        std::uint8_t right = 0;
        const std::string key = keyname(word, right);
        calculatorbuttonpressed(key, right);
    }
}

// Reads the text of the token at the current step's index, which is the number being typed or the
// slot that comes next.
const std::string &currenttoken()
{
    const calcequation &step = currentcalcequation();
    return step.tokens[step.index].text;
}

// The fixture that every test here shares; the table tests and the stand-alone tests all start
// from the state SetUp leaves.
class calckeystest : public ::testing::Test
{
  protected:
    // The elements and text items must be registered before resetcalculator runs, because the
    // reset and the keys look them up by name.
    void SetUp() override
    {
        // The parts of the calculator window the keys read and write.
        const char *keys[] = {"calcbuttonmem1", "calcbuttonmem2", "calcbuttonmem3", "calcbuttondegrad",
                              "calcbuttonplus", "calcbutton1",    "calcbuttonbase"};
        const char *captions[] = {"M1", "M2", "M3", "DEG", "+", "1", "DEC"};
        // Seven is the length of both the keys and captions arrays; the two arrays pair up by
        // index.
        for (int i = 0; i < 7; ++i)
            addskinelement(form::calculator, noid, keys[i], anchorplain, 0, 0, imageslot::hugerectangle,
                           imageslot::hugerectangle, 0, 1, togglepush, captions[i]);
        // Both screens start out showing "0"; displaytextsgointothetextitems reads these items
        // back after presses.
        addtextitem(form::calculator, noid, "calcresultscreen", "0", 190, 40, 0, 1, 0, 1, 12);
        addtextitem(form::calculator, noid, "calcequationscreen", "0", 190, 68, 0, 1, 0, 1, 12);
        // The reset runs after registration so that it can set captions on the elements, for
        // example putting "M1" back on the first memory key, as the memories test checks.
        resetcalculator();
    }

    // Looks up the element by name in skinelements; the name is expected to be one that SetUp
    // registered.
    static std::string caption(const char *element)
    {
        return skinelements[findskinelement(element)].caption;
    }
};

// One table row: the keys to press after a reset, and the texts both displays are expected to show
// after those presses.
struct sequencecase {
    const char *keys;
    const char *result;   // what the result display shows
    const char *equation; // what the equation display shows
};

// Runs each case on a freshly reset calculator and appends the key string to every failure
// message, so that a failing row can be found.
void checksequences(const sequencecase *begin, const sequencecase *end)
{
    for (const sequencecase *c = begin; c != end; ++c) {
        resetcalculator();
        press(c->keys);
        EXPECT_EQ(calcresultshowntext(), c->result) << c->keys;
        EXPECT_EQ(composecalcequationtext(), c->equation) << c->keys;
    }
}

TEST_F(calckeystest, admissionrules)
{
    // Keys that would make the equation ill-formed are refused and leave the display as it was.
    // For example, ")" right after "(" is dropped, so "( )" shows just "(", and a second operator
    // in a row is ignored.
    const sequencecase cases[] = {
        {"1 2 (", "0", "12"},
        {"7 )", "0", "7"},
        {"( ( 1 ) )", "0", "1"},
        {"( ( 1 ) ) )", "0", "1"},
        {"( 2 * ( 3 + 4 ) )", "0", "14"},
        {"( 2 * ( 3 + 4 ) ) =", "14", ""},
        {"( )", "0", "("},
        {"( + 3", "0", "(3"},
        {"( 3 + )", "0", "(3+"},
        {"( 3 + + 4", "0", "(3+4"},
        {"=", "0", ""},
        {". .", "0", "."},
        {". =", "0", ""},
        {"1 . 5 . 2", "0", "1.52"},
        // An operator after an inner closing bracket goes on with the list.
        {"( ( 3 + 4 ) * 2 ) =", "14", ""},
        {"( ( ( 1 ) ) ) =", "1", ""},
        // After a closing bracket a number would have no operator before it.
        {"( ( 3 ) 4", "0", "((3)"},
        {"( ( 3 ) .", "0", "((3)"},
        {"( ( 3 ) (", "0", "((3)"},
        {"( ( 3 ) sin", "0", "((3)"},
        {"5 = ( ( 3 ) 2nd exp", "5", "2nd Function"},
    };
    checksequences(std::begin(cases), std::end(cases));
}

TEST_F(calckeystest, chainingandbrackets)
{
    // Outside brackets operators chain from left to right, so "2 + 3 * 4 =" works out 2 + 3 = 5
    // when "*" is pressed and then 5 * 4 = 20. Inside brackets products come first, so the same
    // keys in brackets give 14.
    const sequencecase cases[] = {
        {"2 + 3 * 4 =", "20", ""},
        {"2 +", "2", ""},
        {"2 + 3 *", "5", ""},
        {"5 = + 3 =", "8", ""},
        {"5 + * 3 =", "8", ""},
        {"( 2 + 3 * 4 ) =", "14", ""},
        {"( 1 - 2 + 3 ) =", "2", ""},
        {"( 1 0 - 1 - 2 - 3 ) =", "4", ""},
        {"( 8 / 2 * 2 ) =", "8", ""},
        {"0 . 1 + 0 . 2 =", "0.3", ""},
        {"1 - 0 . 9 =", "0.1", ""},
        {"1 / 3 * 3 =", "1", ""},
        {"( 1 / 3 ) * 3 =", "1", ""},
        {"2 / 3 =", "0.666666666666667", ""},
        {"( 1 2 3 4 5 + 1 ) =", "12346", ""},
        {"9 = ( root + 1 ) =", "4", ""},
        {"( 1 / 3 )", "0", "0.333333333333333"},
        {"1 2 + ( 2 * 3 ) =", "18", ""},
    };
    checksequences(std::begin(cases), std::end(cases));
}

// The kept digits past the shown ones are guard digits: what cancels below
// their noise is 0, and a value that shows whole is whole.
TEST_F(calckeystest, guarddigitsneverleak)
{
    // Each pair shows a sum that cancels exactly, or a value that rounds to a whole number, coming
    // out as 0 or as that whole number rather than as a tiny remainder.
    const sequencecase cases[] = {
        {"1 / 3 * 3 - 1 =", "0", ""},
        {"1 - 1 / 3 * 3 =", "0", ""},
        {"2 root 2nd root - 2 =", "0", ""},
        {"( 2 root 2nd root - 2 ) =", "0", ""},
        {"( 1 / 3 * 3 - 1 ) =", "0", ""},
        {"1 / 3 * 3 = factorial", "1", "1"},
        {"1 / 3 * 3 = 2nd root factorial", "1", "1"},
        {"2 / 3 * 3 = factorial", "2", "2"},
        // Differences of typed numbers above the noise stay.
        {"1 . 0 0 0 0 0 0 0 0 0 0 0 0 1 - 1 =", "1E-13", ""},
        {"1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 . 5 - 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 =", "0.5", ""},
        {"0 . 1 + 0 . 2 - 0 . 3 =", "0", ""},
        {"5 - 5 =", "0", ""},
        {"1 . 5 factorial", "Error", "1.5"},
    };
    checksequences(std::begin(cases), std::end(cases));
}

// The y-th root of x is an operation of two numbers: x, the key, y, "=".
TEST_F(calckeystest, rootofanydegreeisabinaryoperation)
{
    // The first number is the radicand and the second is the degree. For example, "3 2 xyroot 0 .
    // 5" takes the 0.5th root of 32, which is 32² = 1024. A negative radicand with an even degree,
    // a zero degree, or a zero radicand with a negative degree all show Error.
    const sequencecase cases[] = {
        {"2 7 xyroot 3 =", "3", ""},
        {"8 xyroot", "8", ""},
        {"1 6 xyroot 4 = + 1 =", "3", ""},
        {"2 xyroot 2 =", "1.4142135623731", ""},
        {"8 sign xyroot 3 =", "-2", ""},
        {"3 2 xyroot 0 . 5 =", "1024", ""},
        {"1 0 0 0 0 0 0 xyroot 6 sign =", "0.1", ""},
        {"0 xyroot 5 =", "0", ""},
        // Roots go first in brackets, before products and sums.
        {"( 2 * 2 7 xyroot 3 + 1 ) =", "7", ""},
        {"( 2 * 2 7 xyroot 3", "0", "(2*27yroot3"},
        {"1 + 6 4 xyroot 2 =", "8.06225774829855", ""},
        {"4 sign xyroot 2 =", "Error", ""},
        {"8 xyroot 0 =", "Error", ""},
        {"0 xyroot 2 sign =", "Error", ""},
        {"( 4 sign xyroot 2 )", "Error", ""},
    };
    checksequences(std::begin(cases), std::end(cases));
    // Two clears reach a fresh step; "8 xyroot" then leaves the root as the pending operation, and
    // its symbol reads "yroot".
    press("C C 8 xyroot");
    EXPECT_EQ(calcoperatorsymbol(currentcalcequation().pendingoperation), "yroot");
}

// The base key shows the number in hexadecimal, octal and binary in turn; the
// numbers stay decimal.
TEST_F(calckeystest, numberbasekeyshowsthewholenumberinotherbases)
{
    // 65535 still fits in sixteen binary digits, but 65536 needs seventeen and is refused. A typed
    // digit after the base key goes back to decimal and appends to the number.
    const sequencecase cases[] = {
        {"2 5 5 base", "0", "HEX FF"},
        {"2 5 5 base base", "0", "OCT 377"},
        {"2 5 5 base base base", "0", "BIN 11111111"},
        {"2 5 5 base base base base", "0", "255"},
        {"2 5 5 sign base", "0", "HEX -FF"},
        {"2 5 5 = base", "255", "HEX FF"},
        {"1 / 3 * 3 = base", "1", "HEX 1"},
        {"2 5 5 base + 1 =", "256", ""},
        {"2 5 5 base 1", "0", "2551"},
        {"1 . 5 base", "0", "Not a whole number"},
        {"1 . 5 base 1", "0", "1.51"},
        {"6 5 5 3 6 base base base", "0", "Too large for BIN"},
        {"6 5 5 3 5 base base base", "0", "BIN 1111111111111111"},
    };
    checksequences(std::begin(cases), std::end(cases));
    resetcalculator();
    // The caption names the base currently shown and moves through HEX, OCT and BIN, returning to
    // DEC on the fourth press.
    press("1 2 base");
    EXPECT_EQ(caption("calcbuttonbase"), "HEX");
    press("base base base");
    EXPECT_EQ(caption("calcbuttonbase"), "DEC");
    // A digit after the base key drops the other-base view, so the caption goes back to DEC and 12
    // becomes 123.
    press("base 3");
    EXPECT_EQ(caption("calcbuttonbase"), "DEC");
    EXPECT_EQ(currenttoken(), "123");
    EXPECT_EQ(composecalcequationtext(), "123");
    // A number a base cannot show leaves the key at decimal.
    press("C C 6 5 5 3 6 base base base");
    EXPECT_EQ(composecalcequationtext(), "Too large for BIN");
    EXPECT_EQ(caption("calcbuttonbase"), "DEC");
    // A refusal does not stop the cycle; the next press shows 65536 in hexadecimal.
    press("base");
    EXPECT_EQ(composecalcequationtext(), "HEX 10000");
    press("C C 0 . 5 base");
    EXPECT_EQ(caption("calcbuttonbase"), "DEC");
}

TEST_F(calckeystest, adigitafteraresultstartsanewnumber)
{
    // A finished value such as a closed bracket, a function result or a computed result is
    // replaced by the next digit or decimal point rather than extended.
    const sequencecase cases[] = {
        {"( 2 + 3 ) 4", "0", "4"},
        {"( 2 + 3 ) 4 =", "4", ""},
        {"( 2 + 3 ) .", "0", "."},
        {"2nd exp 5", "0", "5"},
        {"9 root 1", "0", "1"},
        {"1 2 = 3", "12", "3"},
        // The sign of a number being typed flips and typing goes on.
        {"5 sign 0", "0", "-50"},
        {"5 sign sign 0", "0", "50"},
    };
    checksequences(std::begin(cases), std::end(cases));
}

TEST_F(calckeystest, errorsshowandonlyclearedits)
{
    // Once an error shows, further keys other than clear leave the displays untouched, as the "5 +
    // 1" and "5 (" rows show.
    const sequencecase cases[] = {
        {"( 2 / 0 )", "Div by zero error", ""},
        {"6 / ( 1 - 1 ) =", "Div by zero error", ""},
        {"6 / 0 =", "Div by zero error", ""},
        {"6 / 0 = 5 + 1", "Div by zero error", ""},
        {"6 / 0 = C", "0", ""},
        {"4 sign root", "Error", "-4"},
        {"4 sign root 5 (", "Error", "-4"},
        {"4 sign root C", "0", ""},
        {"1 . 5 factorial", "Error", "1.5"},
        {"2 inverse", "0", "0.5"},
        {"0 inverse", "Error", "0"},
        {"1 7 5 4 factorial * 1 0 0 0 =", "Error", ""},
        {"1 . 5 2nd sin", "Error", "1.5"},
    };
    checksequences(std::begin(cases), std::end(cases));
}

TEST_F(calckeystest, functionsactonthetokenorthedisplay)
{
    // Functions act on the token being typed, or on the shown result straight after "=". For
    // example, "9 = root" keeps 9 as the result and shows 3 in the equation.
    const sequencecase cases[] = {
        {"3 0 sin", "0", "0.5"},     {"9 = root", "9", "3"},
        {"3 2nd root", "0", "9"},    {"5 0 percent", "0", "0.5"},
        {"5 factorial", "0", "120"}, {"0 factorial", "0", "1"},
        {"1 0 0 0 log", "0", "3"},   {"2nd exp", "0", "3.14159265358979"},
    };
    checksequences(std::begin(cases), std::end(cases));
    resetcalculator();
    // The second-function exp key puts calcpitext in as a token and turns the second-function flag
    // off again.
    press("2nd exp");
    EXPECT_EQ(currenttoken(), calcpitext);
    EXPECT_EQ(calcsecondfunction, 0);
}

TEST_F(calckeystest, anglemodekey)
{
    // The first press switches from DEG to RAD. In radians the sine of pi shows as 0, and the
    // second-function sine of 1 gives pi/2.
    press("degrad");
    EXPECT_EQ(caption("calcbuttondegrad"), "RAD");
    press("2nd exp sin");
    EXPECT_EQ(composecalcequationtext(), "0");
    press("C C 1 2nd sin");
    EXPECT_EQ(composecalcequationtext(), "1.5707963267949");
    press("degrad");
    EXPECT_EQ(caption("calcbuttondegrad"), "DEG");
    // The angle mode survives an opening.
    press("degrad");
    resetcalculator();
    EXPECT_EQ(caption("calcbuttondegrad"), "RAD");
}

TEST_F(calckeystest, secondfunctionandpendingoperator)
{
    // With the flag on, the equation display shows the second-function notice rather than the
    // equation.
    press("2nd");
    EXPECT_EQ(calcsecondfunction, 1);
    EXPECT_EQ(composecalcequationtext(), "2nd Function");
    // The operator is refused on the fresh step and becomes its pending operation.
    press("+");
    EXPECT_EQ(currentcalcequation().pendingoperation, "calcbuttonplus");
    press("2nd");
    EXPECT_EQ(calcsecondfunction, 0);
    press("4 =");
    EXPECT_EQ(calcresultshowntext(), "4");
    EXPECT_EQ(calcoperatorsymbol(currentcalcequation().pendingoperation), "");
    press("*");
    EXPECT_EQ(calcoperatorsymbol(currentcalcequation().pendingoperation), "*");
}

TEST_F(calckeystest, clearfirstemptiestheequationthenthewholehistory)
{
    // The first clear empties the equation but keeps the step holding 1 and the pending plus in
    // history; the second clear goes back to step 0.
    press("1 + 2");
    press("C");
    EXPECT_EQ(composecalcequationtext(), "");
    EXPECT_EQ(calcresultshowntext(), "1");
    EXPECT_EQ(calchistoryindex, 1);
    EXPECT_EQ(calcclearpressed, 1);
    press("C");
    EXPECT_EQ(calcresultshowntext(), "0");
    EXPECT_EQ(calchistoryindex, 0);
    EXPECT_EQ(calcclearpressed, 0);
    EXPECT_EQ(currentcalcequation().pendingoperation, "");
    // With nothing on the equation display the first press resets everything.
    press("5 = C");
    EXPECT_EQ(calcresultshowntext(), "0");
    EXPECT_EQ(calchistoryindex, 0);
}

TEST_F(calckeystest, undoandredomovethroughthehistory)
{
    // "1 + 2 =" makes step 1 with result 3, and "4 =" makes step 2 with result 4. Each undo goes
    // back one step and shows the equation that step held.
    press("1 + 2 = 4 =");
    EXPECT_EQ(calcresultshowntext(), "4");
    press("<");
    EXPECT_EQ(calcresultshowntext(), "3");
    EXPECT_EQ(composecalcequationtext(), "4");
    press("<");
    EXPECT_EQ(calcresultshowntext(), "1");
    EXPECT_EQ(currentcalcequation().pendingoperation, "calcbuttonplus");
    EXPECT_EQ(composecalcequationtext(), "2");
    press(">");
    EXPECT_EQ(calcresultshowntext(), "3");
    press(">");
    EXPECT_EQ(calcresultshowntext(), "4");
    press(">");
    EXPECT_EQ(calcresultshowntext(), "4");
    // A digit after an undo cuts the redo path.
    press("< 7 >");
    EXPECT_EQ(calcresultshowntext(), "3");
    EXPECT_EQ(calchistoryindex, 2);
    // Undo takes an error away.
    resetcalculator();
    // Undo goes back to the step before the division by zero, with the divide operation still
    // pending and the status text empty.
    press("5 / 0 = <");
    EXPECT_EQ(calcresultshowntext(), "5");
    EXPECT_EQ(currentcalcequation().pendingoperation, "calcbuttondivide");
    EXPECT_EQ(calcstatustext, "");
}

TEST_F(calckeystest, historyreachesstep299andrefusesthestepafter)
{
    // Each step types one digit and "=", so the final step's result is the digit (calchistorysteps
    // - 1) % 10, which is 9 at step 299.
    for (int step = 1; step < calchistorysteps; ++step)
        press(std::to_string(step % 10) + " =");
    EXPECT_EQ(calchistoryindex, calchistorysteps - 1);
    EXPECT_EQ(calcresultshowntext(), "9");
    // A step past the last is refused: the display and the step stay.
    press("4 =");
    EXPECT_EQ(calchistoryindex, calchistorysteps - 1);
    EXPECT_EQ(calcresultshowntext(), "9");
    // The refusal is told on the equation display until the next key.
    EXPECT_EQ(composecalcequationtext(), "History full");
    press("+");
    EXPECT_EQ(calchistoryindex, calchistorysteps - 1);
    EXPECT_EQ(composecalcequationtext(), "History full");
    // The digits after a refused operator never join the number before it.
    press("5 . 6");
    // The operator was refused, so 5, "." and 6 do not append to the 4 and the token stays "4"
    // with no pending operation.
    EXPECT_EQ(currenttoken(), "4");
    EXPECT_EQ(composecalcequationtext(), "History full");
    EXPECT_EQ(currentcalcequation().pendingoperation, "");
    press("sign");
    EXPECT_EQ(composecalcequationtext(), "-4");
    // Once sign has turned the token into -4, a digit still does not extend it.
    press("5");
    EXPECT_EQ(currenttoken(), "-4");
    // Steps back to 0 one at a time; redo then walks forward again to the last step.
    for (int step = 1; step < calchistorysteps; ++step)
        press("<");
    EXPECT_EQ(calchistoryindex, 0);
    EXPECT_EQ(calcresultshowntext(), "0");
    for (int step = 1; step < calchistorysteps; ++step)
        press(">");
    EXPECT_EQ(calchistoryindex, calchistorysteps - 1);
    EXPECT_EQ(calcresultshowntext(), "9");
    press(">");
    EXPECT_EQ(calchistoryindex, calchistorysteps - 1);
    // After an undo a step closed over the old ones goes on.
    press("< C 1 =");
    EXPECT_EQ(calcresultshowntext(), "1");
    EXPECT_EQ(composecalcequationtext(), "");
}

TEST_F(calckeystest, tokentablerefusesinputpastitsslots)
{
    // Twelve open brackets leave room for a number and twelve closing ones.
    for (int i = 0; i < 14; ++i)
        press("(");
    // Of the fourteen presses, only twelve open brackets are accepted; the two refused ones leave
    // room for a number and the matching closing brackets.
    EXPECT_EQ(currentcalcequation().openbrackets, 12);
    press("1");
    for (int i = 0; i < 14; ++i)
        press(")");
    EXPECT_EQ(composecalcequationtext(), "1");
    press("=");
    EXPECT_EQ(calcresultshowntext(), "1");

    // A full step refuses the operator, says so, and keeps the digits after
    // it from joining the number before it.
    const struct {
        int ones;
        const char *sum;
    } fullsteps[] = {{12, "12"}, {13, "12"}, {21, "12"}};
    for (const auto &c : fullsteps) {
        resetcalculator();
        press("( 1");
        for (int i = 1; i < c.ones; ++i) {
            press("+");
            press("1");
        }
        press(")");
        EXPECT_EQ(currentcalcequation().index, 0) << c.ones;
        EXPECT_EQ(composecalcequationtext(), c.sum) << c.ones;
        press("=");
        EXPECT_EQ(calcresultshowntext(), c.sum) << c.ones;
    }
    resetcalculator();
    press("( 1");
    for (int i = 1; i < 12; ++i)
        press("+ 1");
    // Keeps the text of the full equation so that it can be compared after the refusal notice has
    // gone.
    const std::string full = composecalcequationtext();
    press("+");
    EXPECT_EQ(composecalcequationtext(), "Equation full");
    press("7");
    EXPECT_EQ(composecalcequationtext(), "Equation full");
    // The two 2nd presses turn the flag on and then off again, which replaces the notice with the
    // equation itself.
    press("2nd");
    press("2nd");
    EXPECT_EQ(composecalcequationtext(), full);
    press("7 .");
    EXPECT_EQ(currenttoken(), "1");
    press("(");
    EXPECT_EQ(composecalcequationtext(), full);

    // A typed number keeps at most 24 digits.
    resetcalculator();
    // Thirty nines are pressed, but only the first 24 are kept, and the notice tells why.
    for (int i = 0; i < 30; ++i)
        press("9");
    EXPECT_EQ(currenttoken(), std::string(24, '9'));
    EXPECT_EQ(composecalcequationtext(), "24 digits at most");
}

TEST_F(calckeystest, memories)
{
    // M+ asks which memory to use; the prompt stays until a memory key completes the store.
    press("1 2 =");
    press("M+");
    EXPECT_EQ(calcprompttext, "Select Memory");
    EXPECT_EQ(composecalcequationtext(), "Select Memory");
    // A right press stores what is being typed; nothing is typed, so the prompt stays.
    press("R1");
    EXPECT_EQ(calcprompttext, "Select Memory");
    EXPECT_EQ(calcmemory[0], "");
    press("=");
    EXPECT_EQ(calcprompttext, "Select Memory");
    press("M1");
    // A left memory press after M+ stores the shown result and puts the value on the key's
    // caption.
    EXPECT_EQ(calcmemory[0], "12");
    EXPECT_EQ(caption("calcbuttonmem1"), "12");
    EXPECT_EQ(calcprompttext, "");
    // The right press on memory 2 stores the number being typed, 3.5.
    press("3 . 5 M+ R2");
    EXPECT_EQ(calcmemory[1], "3.5");
    EXPECT_EQ(caption("calcbuttonmem2"), "3.5");
    // Recall puts the memory in as a number; a digit then starts afresh.
    press("C C M1");
    EXPECT_EQ(currenttoken(), "12");
    press("+ M2 =");
    EXPECT_EQ(calcresultshowntext(), "15.5");
    press("M1 4");
    EXPECT_EQ(currenttoken(), "4");
    // An empty memory recalls its empty text: the number typed goes, and what
    // follows takes its place as on a fresh token.
    press("C C 1 2 M3");
    // The empty memory turns the current token into "UNDEF", which the equation display shows as
    // nothing.
    EXPECT_EQ(currenttoken(), "UNDEF");
    EXPECT_EQ(composecalcequationtext(), "");
    press("5 + 1 2");
    EXPECT_EQ(composecalcequationtext(), "12");
    press("M3");
    EXPECT_EQ(currenttoken(), "UNDEF");
    EXPECT_EQ(composecalcequationtext(), "");
    // "=" on the emptied token is refused; a bracket takes the token's slot.
    press("=");
    // The refused "=" leaves 5 as the result; the bracketed 3 then fills the slot, and 5 + 3 gives
    // 8.
    EXPECT_EQ(calcresultshowntext(), "5");
    press("( 3 ) =");
    EXPECT_EQ(calcresultshowntext(), "8");
    // Nothing is stored while an error shows.
    press("C C 1 / 0 = M+");
    EXPECT_EQ(calcprompttext, "");
    // Full precision is kept.
    press("C C 1 / 3 = M+ M3 C C M3 * 3 =");
    EXPECT_EQ(calcresultshowntext(), "1");
    resetcalculator();
    // The reset empties the memories and puts the default captions back.
    EXPECT_EQ(calcmemory[0], "");
    EXPECT_EQ(caption("calcbuttonmem1"), "M1");
}

TEST_F(calckeystest, keyboardmap)
{
    // Key codes reach the calculator through calculatorkeypressed; this sequence computes 1 + 2.5.
    calculatorkeypressed(49);  // 1
    calculatorkeypressed(107); // keypad +
    calculatorkeypressed(98);  // keypad 2
    calculatorkeypressed(110); // keypad .
    calculatorkeypressed(101); // keypad 5
    calculatorkeypressed(13);  // Enter
    EXPECT_EQ(calcresultshowntext(), "3.5");
    // These five key codes work on the 3.5 to give 2, and undo brings back 14; the test checks
    // only those results.
    calculatorkeypressed(106);
    calculatorkeypressed(52);
    calculatorkeypressed(111);
    calculatorkeypressed(55);
    calculatorkeypressed(109);
    EXPECT_EQ(calcresultshowntext(), "2");
    calculatorkeypressed(37); // Left arrow: undo
    EXPECT_EQ(calcresultshowntext(), "14");
    calculatorkeypressed(39); // Right arrow: redo
    EXPECT_EQ(calcresultshowntext(), "2");
    calculatorkeypressed(65); // not mapped
    EXPECT_EQ(calcresultshowntext(), "2");
    calculatorkeypressed(46); // Delete: clear
    EXPECT_EQ(calcresultshowntext(), "0");
    // calculatorkeyname exposes the code-to-element map itself; an unmapped code gives an empty
    // name.
    EXPECT_EQ(calculatorkeyname(57), "calcbutton9");
    EXPECT_EQ(calculatorkeyname(96), "calcbutton0");
    EXPECT_EQ(calculatorkeyname(0), "");
}

TEST_F(calckeystest, pressedlookandrelease)
{
    press("1");
    // The pressed key shows a state of 1 until releasecalculatorkeys sets it back to 0.
    EXPECT_EQ(skinelements[findskinelement("calcbutton1")].state, 1);
    releasecalculatorkeys();
    EXPECT_EQ(skinelements[findskinelement("calcbutton1")].state, 0);
}

TEST_F(calckeystest, displaytextsgointothetextitems)
{
    // The display texts are copied into the registered text items, so the screens follow each
    // press.
    press("1 / 3 =");
    EXPECT_EQ(textitems[findtextitem("calcresultscreen")].text, "0.333333333333333");
    EXPECT_EQ(textitems[findtextitem("calcequationscreen")].text, "");
    press("( 1 2");
    EXPECT_EQ(textitems[findtextitem("calcequationscreen")].text, "(12");
    press("C C 5 / 0 =");
    EXPECT_EQ(textitems[findtextitem("calcresultscreen")].text, "Div by zero error");
}

TEST_F(calckeystest, equationtextleavesoutwhatdoesnotfit)
{
    press("( 1 2 + 3 4 5 6 7 8 * 9");
    // Measures text at ten units per character, so width limits map directly onto character
    // counts.
    const auto tenperchar = [](std::string_view text) { return int(text.size()) * 10; };
    // With room for 61 units the long middle number is left out, while the bracket, the operators
    // and the last number stay. At 60 units the final 9 goes as well; with no width given, the
    // whole equation is returned.
    EXPECT_EQ(composecalcequationtext(61, tenperchar), "(12+*9");
    EXPECT_EQ(composecalcequationtext(60, tenperchar), "(12+*");
    EXPECT_EQ(composecalcequationtext(), "(12+345678*9");
}

TEST_F(calckeystest, convertkeyopenstheconverter)
{
    // The convert key records the window that was open as the previous one before it opens the
    // converter, and it uses up the second-function flag.
    openmywindow = mywindowid::generaleditor;
    press("2nd convert");
    EXPECT_EQ(openmywindow, mywindowid::converter);
    EXPECT_EQ(previousmywindow, mywindowid::generaleditor);
    EXPECT_EQ(calcsecondfunction, 0);
}

TEST_F(calckeystest, insertingacomputednumber)
{
    // A computed number is accepted on a fresh token. It is refused after a closed bracket, when
    // the text is "UNDEF", or while an error shows.
    EXPECT_TRUE(insertcalcnumber("2.5"));
    press("=");
    EXPECT_EQ(calcresultshowntext(), "2.5");
    press("( ( 3 )");
    EXPECT_FALSE(insertcalcnumber("7"));
    EXPECT_FALSE(insertcalcnumber("UNDEF"));
    press("C C 1 / 0 =");
    EXPECT_FALSE(insertcalcnumber("7"));
}

struct referencesequence {
    const char *keys;
    const char *result;
};
struct referencefunction {
    const char *key;
    const char *argument;
    bool degrees;
    const char *shown;
};
#include "referencevalues.inc"

// Random expressions, chained and in brackets, against bc's exact values.
TEST_F(calckeystest, randomexpressionsagreewithanexactreference)
{
    // Each reference sequence starts from a reset and compares only the result display.
    for (const referencesequence &c : referencesequences) {
        resetcalculator();
        press(c.keys);
        EXPECT_EQ(calcresultshowntext(), c.result) << c.keys;
    }
}

// Angles near the multiples of a right angle, and large angles in radians:
// every shown digit agrees with bc's.
TEST_F(calckeystest, trigonometryagreeswithanexactreference)
{
    for (const referencefunction &c : referencefunctions) {
        calcnumber x;
        // The argument text must read as a calcnumber before the function is applied; a failed
        // read stops the test.
        ASSERT_TRUE(readcalcnumber(c.argument, x)) << c.argument;
        EXPECT_EQ(calcshowntext(applycalculatorfunction(c.key, x, 0, c.degrees)), c.shown)
            << c.key << " of " << c.argument << (c.degrees ? " deg" : " rad");
    }
}

// Declared here so that the soak test can call it; the definition follows the test.
void randomkeys(const char *const *keys, std::size_t keycount, unsigned seed, int presses);

// No key sequence crashes the calculator or leaves its tables.
TEST_F(calckeystest, randomkeysequenceskeeptheinvariants)
{
    // The brackets and "=" are listed twice, which doubles their chance of being picked. The empty
    // name at the end presses a key that matches no element.
    const char *keys[] = {"calcbutton0",
                          "calcbutton1",
                          "calcbutton5",
                          "calcbutton9",
                          "calcbuttondecimal",
                          "calcbuttonleftbracket",
                          "calcbuttonleftbracket",
                          "calcbuttonrightbracket",
                          "calcbuttonrightbracket",
                          "calcbuttonplus",
                          "calcbuttonminus",
                          "calcbuttonmultiply",
                          "calcbuttondivide",
                          "calcbuttonequals",
                          "calcbuttonequals",
                          "calcbuttonsin",
                          "calcbuttoncos",
                          "calcbuttontan",
                          "calcbuttonroot",
                          "calcbuttoninverse",
                          "calcbuttonpercent",
                          "calcbuttonsign",
                          "calcbuttonfactorial",
                          "calcbuttonnatlog",
                          "calcbuttonlog",
                          "calcbuttonexp",
                          "calcbuttonxyroot",
                          "calcbuttonbase",
                          "calcbuttonsecondfunction",
                          "calcbuttonclear",
                          "calcbuttonundo",
                          "calcbuttonredo",
                          "calcbuttonstore",
                          "calcbuttonmem1",
                          "calcbuttonmem2",
                          "calcbuttonmem3",
                          "calcbuttondegrad",
                          "calcbuttonconvert",
                          "calcbuttonshoworvane",
                          ""};
    // A fixed set of seeds in every run; scripts/calculatorsoak.sh asks for
    // more through ORVANE_CALCULATOR_SOAK_SEEDS for a longer soak.
    std::vector<unsigned> seeds = {1957, 26, 4521};
    // The variable is read as a decimal count N and adds the seeds 100001 through 100000 + N; text
    // that does not read as a number gives 0 and adds none.
    if (const char *more = std::getenv("ORVANE_CALCULATOR_SOAK_SEEDS"))
        for (unsigned seed = 1, count = unsigned(std::strtoul(more, nullptr, 10)); seed <= count; ++seed)
            seeds.push_back(100000 + seed);
    for (const unsigned seed : seeds) {
        SCOPED_TRACE(seed);
        resetcalculator();
        // Each seed gets 12000 presses from a reset, and SCOPED_TRACE puts the seed into any
        // failure message.
        randomkeys(keys, std::size(keys), seed, 12000);
    }
}

void randomkeys(const char *const *keys, std::size_t keycount, unsigned seed, int presses)
{
    // Seeding mt19937 makes each seed press the same keys in every run, so a failure can be
    // replayed.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, int(keycount) - 1);
    // A value of 0 out of 0 to 3 makes one press in four, on average, a right press.
    std::uniform_int_distribution<int> button(0, 3);
    for (int press = 0; press < presses; ++press) {
        calculatorbuttonpressed(keys[pick(random)], button(random) == 0 ? 1 : 0);
        const calcequation &step = currentcalcequation();
        // An ASSERT failure returns from randomkeys only; the loop in the test goes on with the
        // next seed.
        ASSERT_GE(calchistoryindex, 0);
        ASSERT_LT(calchistoryindex, calchistorysteps);
        ASSERT_GE(step.index, 0);
        ASSERT_LT(step.index, calctokencount);
        ASSERT_GE(step.openbrackets, step.closebrackets);
        // The number of "(" and ")" tokens must equal the step's bracket counters, and there can
        // never be more closing brackets than opening ones.
        ASSERT_EQ(countequationtoken("("), step.openbrackets);
        ASSERT_EQ(countequationtoken(")"), step.closebrackets);
        calcnumber shown;
        // The stored result text must read as a number after every press.
        ASSERT_TRUE(readcalcnumber(calcresulttext, shown)) << calcresulttext;
        // Every slot before the current one holds a token.
        for (int slot = 0; slot < step.index; ++slot)
            ASSERT_NE(step.tokens[slot].text, "UNDEF") << slot;
        ASSERT_TRUE(calcnumberbase == 10 || calcnumberbase == 16 || calcnumberbase == 8 || calcnumberbase == 2);
        // The number being typed or put in reads as one.
        const calctoken &token = step.tokens[step.index];
        // Empty and "UNDEF" tokens mark a slot with nothing in it yet, so they are not read as
        // numbers.
        if (token.kind == calctokennumber && !token.text.empty() && token.text != "UNDEF") {
            ASSERT_TRUE(readcalcnumber(token.text, shown)) << token.text;
        }
    }
}

} // namespace
