// The calculator's state and its evaluator: the 300-step history of token
// equations, the status, prompt, memory and mode globals, the bracket
// evaluator and the chaining rule that closes a step.
#pragma once

#include "calculator/calcnumber.h"
#include "skin/fixedtable.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int calctokencount = 25;
constexpr int calchistorysteps = 300;
constexpr int calcmemorycount = 3;

// Kinds of a token slot.
constexpr std::int16_t calctokenempty = -1;
constexpr std::int16_t calctokennumber = 0;
constexpr std::int16_t calctokenbracket = 2;
constexpr std::int16_t calctokenoperator = 3;

struct calctoken {
    std::string text = "UNDEF"; // "UNDEF" in an empty slot; "yroot" for the root of a degree
    std::int16_t kind = calctokenempty;
    std::uint8_t decimal = 0; // the text holds a "." (the "." key then adds nothing)
    // 1 while the number is a result (a bracket's value, a function's result,
    // a recalled memory, pi, an inserted conversion) rather than typed digits:
    // a digit typed next starts a new number.
    std::uint8_t result = 0;
    // 1 when an operator or "=" after this typed number was refused at a
    // table's bound: the number is finished, and digits no longer join it.
    std::uint8_t closed = 0;
};

struct calcequation {
    std::int16_t index = 0; // slot of the token being built: the current token
    std::int16_t openbrackets = 0;
    std::int16_t closebrackets = 0;
    calctoken tokens[calctokencount];
    // Operator key ("calcbuttonplus", ..., "calcbuttonxyroot") that combines this step's value with
    // the result on display; empty for none.
    std::string pendingoperation;
    std::uint8_t hasresult = 0; // opened by closing the step before it: redo may move here
    std::string result = "0";   // the result display's number when the step was opened
};

extern fixedtable<calcequation, calchistorysteps> calcequationhistory;

// What the calculator keeps beside its history, given up whole by
// resetequationstate (the history keeps its own reset).
struct equationstate {
    std::int16_t calchistoryindex = 0;
    // The number the result display shows (every digit kept; the display shows
    // it shortened) and from which the chaining rule starts.
    std::string calcresulttext = "0";
    // "Div by zero error" or "Error" while an error shows, else empty.
    std::string calcstatustext;
    // "Select Memory" while a memory key is awaited after "M+", else empty.
    std::string calcprompttext;
    // Shown on the equation display until the next key: why the last key was
    // refused ("Equation full", "History full", ...) or the number in another base.
    std::string calcnoticetext;
    // The base the number shows in on the equation display after the base key:
    // 10 (none) until that key, and again after any other key.
    int calcnumberbase = 10;
    std::string calcmemory[calcmemorycount]; // number texts, empty while nothing is stored
    std::uint8_t calcsecondfunction = 0;
    std::uint8_t calcclearpressed = 0;
    std::string calcscratchtokens[calctokencount] = {
        "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF",
        "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF",
        "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF", "UNDEF"}; // the evaluator's working list
};
extern equationstate equationkept;
void resetequationstate();

// The names the calculator uses, into equationkept.
extern std::int16_t &calchistoryindex;
extern std::string &calcresulttext;
extern std::string &calcstatustext;
extern std::string &calcprompttext;
extern std::string &calcnoticetext;
extern int &calcnumberbase;
extern std::string (&calcmemory)[calcmemorycount];
extern std::uint8_t &calcsecondfunction;
extern std::uint8_t &calcclearpressed;
extern std::string (&calcscratchtokens)[calctokencount];

// The step being edited.
calcequation &currentcalcequation();
// Every slot "UNDEF", the index and both bracket counts 0.
void emptycalcequation(calcequation &step);

// The value of the current step; brackets in its list are collapsed in place.
// A zero divisor sets "Div by zero error", a result without finite value
// "Error" (callers check calcstatustext).
std::string evaluatecalcexpression();
// The value of the bracket-free list in calcscratchtokens: roots ("yroot")
// first, then multiplications and divisions, then additions and subtractions,
// each left to right, every intermediate kept to 24 digits.
std::string evaluateflattokens();
void reversescratchtokens(int n);
int countoperatortokens();
int countscratchtoken(std::string_view text);
// Slot of the first token of the current step with the text; 25 when none.
int findequationtoken(std::string_view text);
int countequationtoken(std::string_view text);
bool isoperatortoken(std::string_view text);
// Removes the n slots before slot s: every slot from s on moves n slots down
// and the last n slots are emptied.
void closeequationgap(int s, int n);
void closescratchgap(int s, int n);

// The chaining rule, run by "=" or an operator key (its name, or empty for
// "=") while the brackets balance: the result display combines with the
// step's value by the pending operation and the next step opens. The caller
// checks that a next step exists.
void closecalcequationstep(std::string_view operatorkey);
// The closing bracket that balances the brackets: the list collapses to its
// value, which becomes the current token.
void collapsecalcequation();

// The number on the result display (0 when it holds no number).
calcnumber calcresultvalue();
// Sets calcstatustext unless an error already shows (the first error stays).
void setcalcstatus(std::string_view text);
