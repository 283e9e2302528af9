/*
 * Checks the equation engine: evaluating a flat token list held in the global calcscratchtokens,
 * evaluating the current step's bracketed tokens, the helpers that close gaps in either list,
 * token searches, and closecalcequationstep, which chains one history step into the next. The
 * fixture writes tokens straight into that shared state, and "UNDEF" marks an empty slot. Errors
 * never throw: they are left in calcstatustext, which is why cases clear it between checks and
 * compare it afterwards.
 */
#include "calculator/calckeys.h"
#include "calculator/equation.h"
#include "skin/skinelements.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace
{

class calcequationtest : public ::testing::Test
{
  protected:
    // Every slot is set to "UNDEF" first, so tokens left over from an earlier case cannot join the
    // new list.
    static void setscratch(std::initializer_list<const char *> texts)
    {
        for (std::string &entry : calcscratchtokens)
            entry = "UNDEF";
        int i = 0;
        for (const char *text : texts)
            calcscratchtokens[i++] = text;
    }

    // The step is emptied first. Kinds are inferred: brackets, texts that isoperatortoken accepts,
    // and everything else as a number, so "a" or "-2" counts as a number.
    static void setstep(std::initializer_list<const char *> texts)
    {
        calcequation &step = currentcalcequation();
        emptycalcequation(step);
        int i = 0;
        for (const char *text : texts) {
            calctoken &token = step.tokens[i++];
            token.text = text;
            token.kind = std::string(text) == "(" || std::string(text) == ")" ? calctokenbracket
                         : isoperatortoken(text)                              ? calctokenoperator
                                                                              : calctokennumber;
        }
    }
};

TEST_F(calcequationtest, flatlistmultipliesanddividesfirstthenaddsandsubtractslefttoright)
{
    struct flatcase {
        std::initializer_list<const char *> tokens;
        const char *value;
    };
    // Worked order: 8 / 2 * 2 is (8 / 2) * 2 = 8; 10 - 1 - 2 - 3 = 4; 2 * 3 + 4 * 5 = 6 + 20 = 26.
    // A sign inside a token ("-2") makes it a negative number, not an operator.
    const flatcase cases[] = {
        {{"7"}, "7"},
        {{"8", "/", "2", "*", "2"}, "8"},
        {{"2", "*", "6", "/", "3"}, "4"},
        {{"8", "/", "4", "/", "2"}, "1"},
        {{"1", "-", "2", "+", "3"}, "2"},
        {{"10", "-", "1", "-", "2", "-", "3"}, "4"},
        {{"2", "+", "3", "*", "4"}, "14"},
        {{"2", "*", "3", "+", "4", "*", "5"}, "26"},
        {{"1", "/", "3", "*", "3"}, "1"},
        {{"0.1", "+", "0.2"}, "0.3"},
        {{"1", "-", "0.9", "-", "0.1"}, "0"},
        {{"12345", "+", "1"}, "12346"},
        {{"-2", "*", "-3", "-", "-1"}, "7"},
    };
    for (const flatcase &c : cases) {
        setscratch(c.tokens);
        // &c - cases is the case's index, printed when the case fails.
        EXPECT_EQ(calcshowntext(evaluateflattokens()), c.value) << "case " << &c - cases;
        EXPECT_EQ(calcstatustext, "");
    }
}

TEST_F(calcequationtest, zerodivisorinsidethelistreportsandgoeson)
{
    // The division by zero is reported, but evaluation continues through the rest of the list.
    setscratch({"2", "/", "0", "+", "1"});
    evaluateflattokens();
    EXPECT_EQ(calcstatustext, "Div by zero error");
    calcstatustext.clear();
    setscratch({"1E4000", "*", "1E4000"});
    evaluateflattokens();
    EXPECT_EQ(calcstatustext, "Error");
}

TEST_F(calcequationtest, malformedlistisanerrornotacrash)
{
    setscratch({"+", "3"});
    // A list with an operator at either end gives "UNDEF" and reports "Error".
    EXPECT_EQ(evaluateflattokens(), "UNDEF");
    EXPECT_EQ(calcstatustext, "Error");
    calcstatustext.clear();
    setscratch({"3", "+"});
    evaluateflattokens();
    EXPECT_EQ(calcstatustext, "Error");
    calcstatustext.clear();
    // A ")" without its "(".
    setstep({"3", ")", "+", "1"});
    evaluatecalcexpression();
    EXPECT_EQ(calcstatustext, "Error");
}

TEST_F(calcequationtest, innerbracketscollapsefirst)
{
    // (2 + 3) collapses to 5 first, then (5 * 4) collapses to 20.
    setstep({"(", "(", "2", "+", "3", ")", "*", "4", ")"});
    EXPECT_EQ(evaluatecalcexpression(), "20");
    setstep({"(", "1", "/", "3", ")", "*", "3"});
    // 1 / 3 keeps 24 threes, so times 3 gives 0.999…9; only the 15-digit shown text reads 1.
    EXPECT_EQ(calcshowntext(evaluatecalcexpression()), "1");
    setstep({"(", "2", ")", "*", "(", "3", "+", "1", ")"});
    EXPECT_EQ(evaluatecalcexpression(), "8");
}

TEST_F(calcequationtest, bracketcollapsemovesthetokensafteritup)
{
    // A bracket from slot 0 to slot 12 collapses into slot 0; what follows it
    // moves up to slot 1 on and the last 12 slots are empty.
    setstep({"(", "1", "+", "2", "+", "3", "+", "4", "+", "5", "+", "6", ")", "*", "2"});
    const calcequation &step = currentcalcequation();
    // Evaluation rewrites the step in place: 1 + … + 6 = 21 replaces the bracket, and 21 * 2 = 42.
    EXPECT_EQ(evaluatecalcexpression(), "42");
    EXPECT_EQ(step.tokens[0].text, "21");
    EXPECT_EQ(step.tokens[0].kind, calctokennumber);
    EXPECT_EQ(step.tokens[1].text, "*");
    EXPECT_EQ(step.tokens[2].text, "2");
    // calctokencount is 25 slots here, as the 18 empty slots counted below show (25 - 7).
    for (int slot = 3; slot < calctokencount; ++slot)
        EXPECT_EQ(step.tokens[slot].text, "UNDEF") << slot;
}

TEST_F(calcequationtest, gapsmovewholetokensandemptythelastslots)
{
    setstep({"a", "b", "c", "d", "e"});
    currentcalcequation().tokens[4].decimal = 1;
    // Slot 4 moves to slot 2, carrying its decimal field with it; c and d are dropped and the last
    // two slots are emptied, so their text is "UNDEF" and their kind is calctokenempty.
    closeequationgap(4, 2);
    const calcequation &step = currentcalcequation();
    EXPECT_EQ(step.tokens[1].text, "b");
    EXPECT_EQ(step.tokens[2].text, "e");
    EXPECT_EQ(step.tokens[2].decimal, 1);
    EXPECT_EQ(step.tokens[23].text, "UNDEF");
    EXPECT_EQ(step.tokens[24].kind, calctokenempty);
    // Out-of-range requests change nothing.
    closeequationgap(1, 2);
    closeequationgap(30, 2);
    closeequationgap(5, 0);
    EXPECT_EQ(step.tokens[2].text, "e");
    setscratch({"1", "2", "3"});
    closescratchgap(25, 2);
    EXPECT_EQ(calcscratchtokens[2], "3");
    EXPECT_EQ(calcscratchtokens[23], "UNDEF");
    // Reverses only the first three slots.
    reversescratchtokens(3);
    EXPECT_EQ(calcscratchtokens[0], "3");
    EXPECT_EQ(calcscratchtokens[2], "1");
}

TEST_F(calcequationtest, tokensearchesandcounts)
{
    setstep({"(", "1", "+", "(", "2", ")", ")"});
    // The first ")" is found at slot 5; a token that is absent gives calctokencount.
    EXPECT_EQ(findequationtoken(")"), 5);
    EXPECT_EQ(findequationtoken("*"), calctokencount);
    EXPECT_EQ(countequationtoken("("), 2);
    EXPECT_EQ(countequationtoken("UNDEF"), 18);
    setscratch({"1", "+", "2", "*", "3", "+", "4"});
    EXPECT_EQ(countoperatortokens(), 3);
    EXPECT_EQ(countscratchtoken("+"), 2);
    EXPECT_TRUE(isoperatortoken("/"));
    EXPECT_FALSE(isoperatortoken("("));
    // Operators are symbol texts; a button's name is not one.
    EXPECT_FALSE(isoperatortoken("calcbuttonplus"));
}

TEST_F(calcequationtest, closingastepchainswiththeresultondisplay)
{
    struct chaincase {
        const char *shown;
        const char *pending;
        const char *value;
        const char *result;
        const char *status;
    };
    // pending is applied as the shown number, then the operation, then value. With no pending
    // operation, value replaces the shown number. On a zero divisor or an overflow, the shown
    // number stays and the status reports the error.
    const chaincase cases[] = {
        {"12", "calcbuttonplus", "3", "15", ""},
        {"12", "calcbuttonminus", "3", "9", ""},
        {"12", "calcbuttonmultiply", "3", "36", ""},
        {"12", "calcbuttondivide", "3", "4", ""},
        {"1", "calcbuttondivide", "3", "0.333333333333333333333333", ""},
        {"12", "", "3", "3", ""},
        {"12", "calcbuttondivide", "0", "12", "Div by zero error"},
        {"1E4000", "calcbuttonmultiply", "1E4000", "1E4000", "Error"},
    };
    for (const chaincase &c : cases) {
        resetcalculator();
        calcresulttext = c.shown;
        setstep({c.value});
        currentcalcequation().pendingoperation = c.pending;
        // Set, so that the check below can confirm that closing a step clears it.
        calcsecondfunction = 1;
        // The key passed here becomes the next step's pendingoperation.
        closecalcequationstep("calcbuttonminus");
        EXPECT_EQ(calcresulttext, c.result) << c.shown << " " << c.pending << " " << c.value;
        EXPECT_EQ(calcstatustext, c.status);
        // The next step opens, remembering the number on display.
        EXPECT_EQ(calchistoryindex, 1);
        const calcequation &next = currentcalcequation();
        EXPECT_EQ(next.hasresult, 1);
        EXPECT_EQ(next.result, c.result);
        EXPECT_EQ(next.pendingoperation, "calcbuttonminus");
        EXPECT_EQ(next.tokens[0].text, "UNDEF");
        EXPECT_EQ(calcsecondfunction, 0);
    }
}

TEST_F(calcequationtest, closingthelaststephasnonextstep)
{
    // At the last history step there is no step to move to, so the index stays where it is.
    calchistoryindex = calchistorysteps - 1;
    setstep({"5"});
    closecalcequationstep("");
    EXPECT_EQ(calchistoryindex, calchistorysteps - 1);
}

} // namespace
