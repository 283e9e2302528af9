/*
 * Handles the calculator's keys: it maps keyboard codes and typed characters to key element names,
 * checks each key against the order of tokens and the table bounds, edits the current equation
 * step, runs the keys that act outside the equation, and refreshes both displays. Every press goes
 * through calculatorbuttonpressed in this order: admittedinorder, calcboundnotice,
 * editcalcequation, actoutsideequation, then updatecalcdisplays and drawcalculatorwindow. The
 * state lives in globals shared with the display code. calcstatustext holds an error and blocks
 * every key but clear. calcprompttext holds "Select Memory", which turns memory keys into stores.
 * calcnoticetext holds a one-key notice, and calcsecondfunction, calcclearpressed and
 * calcnumberbase hold the remaining modes.
 */
#include "calculator/calckeys.h"

#include "calculator/calcdisplay.h"
#include "calculator/calcfunctions.h"
#include "calculator/converter.h"
#include "calculator/equation.h"
#include "skin/formids.h"
#include "skin/skinelements.h"
#include "skin/textfields.h"

// The text the exp key puts in as a result while the second function is on, since only then does
// it count as a number key.
const std::string calcpitext = "3.14159265358979323846264";

namespace
{

// Index i of memorykeys, memorycaptions and calcmemory refers to the same memory; resetcalculator
// puts these captions back.
constexpr std::string_view memorykeys[calcmemorycount] = {"calcbuttonmem1", "calcbuttonmem2", "calcbuttonmem3"};
constexpr std::string_view memorycaptions[calcmemorycount] = {"M1", "M2", "M3"};

// "UNDEF" counts as empty, so an undefined result admits the same keys as an empty slot and is
// replaced by typing rather than extended.
bool isemptytext(std::string_view text)
{
    return text.empty() || text == "UNDEF";
}

// Gives -1 for any key that is not a memory key; callers index calcmemory only after
// iscalculatormemorybutton has confirmed the key.
int memoryindex(std::string_view key)
{
    for (int i = 0; i < calcmemorycount; ++i)
        if (key == memorykeys[i])
            return i;
    return -1;
}

// Does nothing when the element is not found, for example before the calculator window has made
// its keys.
void setcaption(std::string_view element, std::string_view caption)
{
    const std::int16_t index = findskinelement(element);
    if (index >= 0)
        skinelements[index].caption = caption;
}

// Counts digits only, so "-12.5" counts 3: the sign and the point do not count against the digit
// limit.
int typeddigits(std::string_view text)
{
    int count = 0;
    for (char c : text)
        if (c >= '0' && c <= '9')
            ++count;
    return count;
}

// The current token follows a closing bracket (it is empty then).
bool followsclosingbracket(const calcequation &step)
{
    // The index > 0 test keeps tokens[index - 1] inside the array for the first slot.
    return step.index > 0 && step.tokens[step.index - 1].text == ")" && isemptytext(step.tokens[step.index].text);
}

// Slot where a bracket or operator key stores its token: after the current
// token when that holds a number, else in its place.
int tokenslot(const calcequation &step)
{
    // Example: at index 2 holding "5" the slot is 3; at index 2 left empty after an operator the
    // slot is 2 itself.
    return step.index + (step.tokens[step.index].kind == calctokennumber ? 1 : 0);
}

// A token stored at this slot leaves a slot for the number after it and one
// for each closing bracket then owed.
bool leavesroom(int slot, int owedbrackets)
{
    // Example: slot 5 with 2 brackets owed needs 5 + 1 + 2 <= calctokencount - 1, that is, a table
    // of at least 9 tokens.
    return slot + 1 + owedbrackets <= calctokencount - 1;
}

// The slot must leave slot + 1 inside the table, which calcboundnotice checks beforehand. The
// token is reset first so that result, closed and decimal flags of an earlier number do not carry
// over, and index then moves to the fresh slot for the next number.
void storetoken(calcequation &step, int slot, std::string_view text, std::int16_t kind)
{
    calctoken &token = step.tokens[slot];
    token = calctoken{};
    token.text = text;
    token.kind = kind;
    step.index = std::int16_t(slot + 1);
}

// The result flag makes the next digit start a new number through typingtoken and exempts the
// token from the digit limit; closed is cleared so it can be followed again.
void setresult(calctoken &token, const std::string &text)
{
    token.text = text;
    token.kind = calctokennumber;
    token.decimal = text.find('.') != std::string::npos ? 1 : 0;
    token.result = 1;
    token.closed = 0;
}

// A typed number, or the start of a new one in place of a result.
calctoken &typingtoken(calcequation &step)
{
    // A result, an empty slot or "UNDEF" is replaced by a fresh token, so digits never append to a
    // shown result; a number being typed keeps its text and flags.
    calctoken &token = step.tokens[step.index];
    if (token.result || isemptytext(token.text)) {
        token = calctoken{};
        token.text.clear();
    }
    token.kind = calctokennumber;
    return token;
}

void emptyhistory()
{
    // Every step goes back to its defaults, so a history not built yet is
    // left unbuilt.
    if (calcequationhistory.built())
        for (calcequation &step : calcequationhistory) {
            emptycalcequation(step);
            step.hasresult = 0;
            step.pendingoperation.clear();
            step.result = "0";
        }
    // The index returns to the first step even when the history is not built yet.
    calchistoryindex = 0;
}

// The order of tokens: whether the key may follow what the step holds.
bool admittedinorder(std::string_view key, std::string_view currenttext)
{
    // Rules in order: an error admits only clear; a bracket or number must fit what the current
    // slot holds; equals needs something to close.
    const calcequation &step = currentcalcequation();
    const bool empty = isemptytext(currenttext);
    const bool number = iscalculatornumberbutton(key);
    const bool operatorkey = iscalculatoroperatorbutton(key);
    const int owed = step.openbrackets - step.closebrackets;
    if (!calcstatustext.empty())
        return key == "calcbuttonclear";
    // A left bracket goes only into an empty slot; after a number it would have no operator before
    // it.
    if (!empty && key == "calcbuttonleftbracket")
        return false;
    // A right bracket needs an open bracket still owed.
    if (key == "calcbuttonrightbracket" && owed <= 0)
        return false;
    if (empty && followsclosingbracket(step)) {
        // After a closing bracket the list goes on with an operator or another
        // closing bracket; a number there would have no operator before it.
        if (!operatorkey && key != "calcbuttonrightbracket" && key != "calcbuttonsecondfunction")
            return false;
    } else if (empty && !number && !iscalculatorfunctionbutton(key) && key != "calcbuttonleftbracket" &&
               !iscalculatormemorybutton(key) && key != "calcbuttonsecondfunction" && key != "calcbuttondecimal") {
        return false;
    }
    // Equals is refused while a memory is being chosen, or with nothing in the current slot, as
    // after "5 +".
    if (key == "calcbuttonequals" && (calcprompttext == "Select Memory" || empty))
        return false;
    return true;
}

} // namespace

// Gives the notice for a key that is in order but would run past a table: "History full",
// "Equation full" or "24 digits at most"; an empty view means the key fits.
std::string_view calcboundnotice(std::string_view key, std::string_view currenttext)
{
    const calcequation &step = currentcalcequation();
    const int owed = step.openbrackets - step.closebrackets;
    const bool operatorkey = iscalculatoroperatorbutton(key);
    const calctoken &token = step.tokens[step.index];
    // With no bracket owed, equals and operators close the step into the next history step, so the
    // history is the bound; inside brackets the token table is.
    const std::string_view full = owed == 0 ? "History full" : "Equation full";
    if ((key == "calcbuttonequals" || operatorkey) && owed == 0)
        return calchistoryindex < calchistorysteps - 1 ? "" : full;
    if (operatorkey)
        return leavesroom(tokenslot(step), owed) ? "" : full;
    if (key == "calcbuttonleftbracket")
        return leavesroom(tokenslot(step), owed + 1) ? "" : full;
    if (key == "calcbuttonrightbracket")
        return tokenslot(step) <= calctokencount - (owed == 1 ? 1 : 2) ? "" : full;
    const bool typing = key == "calcbuttondecimal" || (iscalculatornumberbutton(key) && key != "calcbuttonexp");
    // A number closed by a refused operator takes no more digits, so "Equation full" stays until
    // another key.
    if (typing && token.closed && !token.result && !isemptytext(currenttext))
        return full;
    // Results are exempt because the next digit replaces them; the decimal point is admitted past
    // the limit because it adds no digit.
    if (typing && key != "calcbuttondecimal" && !token.result && typeddigits(currenttext) >= calcdigits)
        return "24 digits at most";
    return "";
}

namespace
{

void applyfunctionkey(calcequation &step, std::string_view key)
{
    calctoken &token = step.tokens[step.index];
    // The sign of a number being typed flips in its text, so typing goes on.
    if (key == "calcbuttonsign" && !token.result && !isemptytext(token.text)) {
        if (token.text[0] == '-')
            token.text.erase(0, 1);
        else
            token.text.insert(0, 1, '-');
        return;
    }
    calcnumber operand;
    // With nothing typed the function applies to the displayed result; text that does not read as
    // a number gives the error status.
    if (!readcalcnumber(isemptytext(token.text) ? std::string_view(calcresulttext) : std::string_view(token.text),
                        operand)) {
        setcalcstatus("Error");
        return;
    }
    const std::string result = applycalculatorfunction(key, operand);
    // "UNDEF" becomes the error status; an empty result, from a key that is no function of one
    // number, leaves the token as it was.
    if (result == "UNDEF")
        setcalcstatus("Error");
    else if (!result.empty())
        setresult(token, result);
}

// The editing part of a key the admission rules let through.
void editcalcequation(std::string_view key)
{
    calcequation &step = currentcalcequation();
    // Paying the last owed bracket collapses the bracketed part instead of storing a ")".
    if (key == "calcbuttonrightbracket" && step.openbrackets == step.closebrackets + 1) {
        collapsecalcequation();
        return;
    }
    // At bracket depth 0, equals or an operator closes the step; the operator key is passed on,
    // equals passes an empty view.
    if ((key == "calcbuttonequals" || iscalculatoroperatorbutton(key)) && step.openbrackets == step.closebrackets) {
        closecalcequationstep(key == "calcbuttonequals" ? std::string_view() : key);
        return;
    }
    calctoken &current = step.tokens[step.index];
    // An undefined result is cleared so typing starts from nothing rather than appending to
    // "UNDEF".
    if (current.text == "UNDEF")
        current.text.clear();
    if (key == "calcbuttondecimal") {
        calctoken &token = typingtoken(step);
        if (!token.decimal) {
            token.text += '.';
            token.decimal = 1;
        }
        calcsecondfunction = 0;
    } else if (iscalculatornumberbutton(key)) {
        // The exp key reaches this branch only with the second function on.
        if (key == "calcbuttonexp") {
            setresult(current, calcpitext);
        } else {
            calctoken &token = typingtoken(step);
            // Digit keys are "calcbutton" plus one digit, so the last character is the digit
            // typed.
            token.text += key.back();
        }
        // Typing resets calcclearpressed, so the next clear again empties only the equation first.
        calcclearpressed = 0;
        calcsecondfunction = 0;
    } else if (key == "calcbuttonleftbracket") {
        storetoken(step, tokenslot(step), "(", calctokenbracket);
        ++step.openbrackets;
        calcsecondfunction = 0;
    } else if (key == "calcbuttonrightbracket") {
        storetoken(step, tokenslot(step), ")", calctokenbracket);
        ++step.closebrackets;
        calcsecondfunction = 0;
    } else if (iscalculatoroperatorbutton(key)) {
        storetoken(step, tokenslot(step), calcoperatorsymbol(key), calctokenoperator);
        calcsecondfunction = 0;
    } else if (iscalculatorfunctionbutton(key)) {
        applyfunctionkey(step, key);
        calcsecondfunction = 0;
    } else if (key == "calcbuttonsecondfunction") {
        calcsecondfunction = calcsecondfunction ? 0 : 1;
    } else if (iscalculatormemorybutton(key) && calcprompttext != "Select Memory") {
        const std::string &stored = calcmemory[memoryindex(key)];
        // An empty memory empties the token: the slot is left as a fresh one,
        // so that a bracket after it takes the slot rather than following an
        // empty number.
        if (stored.empty()) {
            current = calctoken{};
        } else {
            setresult(current, stored);
        }
        calcclearpressed = 0;
        calcsecondfunction = 0;
    }
}

// Two presses: the first, while the equation display shows any text, empties only the current
// step. The second, or a press with nothing shown, also resets the result and the whole history.
void clearkey()
{
    if (calcclearpressed == 0 && !composecalcequationtext().empty()) {
        emptycalcequation(currentcalcequation());
        // The result goes back to 0 only when an error was shown, so a good result stays after the
        // first press.
        if (!calcstatustext.empty())
            calcresulttext = "0";
        calcstatustext.clear();
        calcprompttext.clear();
        calcsecondfunction = 0;
        calcclearpressed = 1;
        return;
    }
    calcresulttext = "0";
    emptyhistory();
    calcclearpressed = 0;
    calcstatustext.clear();
    calcprompttext.clear();
    calcsecondfunction = 0;
}

// Undo and redo show the chosen step's stored result and clear any error.
void movetostep(int step)
{
    calcstatustext.clear();
    calchistoryindex = std::int16_t(step);
    calcresulttext = calcequationhistory[step].result;
    calcsecondfunction = 0;
}

// The right button stores the number being typed, in full text; the left button stores the
// displayed result text.
void storememory(std::string_view key, std::uint8_t rightbutton)
{
    std::string stored;
    if (rightbutton) {
        const std::string &typed = currentcalcequation().tokens[currentcalcequation().index].text;
        calcnumber value;
        // Nothing typed, or text that is not a number, stores nothing and leaves the prompt up for
        // another memory key.
        if (isemptytext(typed) || !readcalcnumber(typed, value))
            return; // nothing typed: the prompt stays
        stored = calcfulltext(value);
    } else {
        stored = calcresulttext;
    }
    const int index = memoryindex(key);
    calcmemory[index] = stored;
    // The memory key's caption then shows the stored text.
    setcaption(key, stored);
    calcprompttext.clear();
    calcsecondfunction = 0;
}

// The base key: the number being typed, or else the result, in the next
// base on the equation display; the numbers themselves stay decimal. The
// view lasts until another key.
void basekey(const calcequation &step)
{
    const std::string &typed = step.tokens[step.index].text;
    calcnumber value;
    // No base view while an error or prompt shows, or when neither the typed text nor the result
    // reads as a number.
    if (!calcstatustext.empty() || !calcprompttext.empty() ||
        !readcalcnumber(isemptytext(typed) ? std::string_view(calcresulttext) : std::string_view(typed), value))
        return;
    // Each press steps to the next base, 10, 16, 8, 2, then 10 again; at 10 nothing extra is
    // shown.
    calcnumberbase = calcnextbase(calcnumberbase);
    if (calcnumberbase == 10)
        return;
    // The view is a notice, so calculatorbuttonpressed clears it at the next key.
    calcnoticetext = calcbasetext(value, calcnumberbase);
    // A number the base cannot show leaves the view, and the key, at decimal.
    if (!calcnoticetext.starts_with(calcbasename(calcnumberbase)))
        calcnumberbase = 10;
}

// The keys that act outside the equation, admitted or not.
void actoutsideequation(std::string_view key, std::uint8_t rightbutton)
{
    // Any other key puts the base back at 10, which ends the base view.
    if (key == "calcbuttonbase")
        basekey(currentcalcequation());
    else
        calcnumberbase = 10;
    setcaption("calcbuttonbase", calcbasename(calcnumberbase));
    if (key == "calcbuttonclear")
        clearkey();
    calcequation &step = currentcalcequation();
    // At bracket depth 0, with no error or notice, an operator becomes the step's pending
    // operation, and the result display shows its symbol; a refused operator, which sets a notice,
    // does not.
    if (iscalculatoroperatorbutton(key) && step.pendingoperation.empty() && step.openbrackets == step.closebrackets &&
        calcstatustext.empty() && calcnoticetext.empty())
        step.pendingoperation = key;
    if (key == "calcbuttonconvert") {
        openconverterwindow();
        calcsecondfunction = 0;
    }
    // Redo goes only to a later step that has a result.
    if (key == "calcbuttonundo" && calchistoryindex > 0)
        movetostep(calchistoryindex - 1);
    if (key == "calcbuttonredo" && calchistoryindex < calchistorysteps - 1 &&
        calcequationhistory[calchistoryindex + 1].hasresult)
        movetostep(calchistoryindex + 1);
    // An error text is no number to keep.
    if (key == "calcbuttonstore" && !calcresulttext.empty() && calcstatustext.empty())
        calcprompttext = "Select Memory";
    if (iscalculatormemorybutton(key) && calcprompttext == "Select Memory")
        storememory(key, rightbutton);
    // Flips the caption between "DEG" and "RAD", which calcdegreemode reads as the angle mode.
    if (key == "calcbuttondegrad") {
        const std::int16_t index = findskinelement(key);
        if (index >= 0)
            skinelements[index].caption = skinelements[index].caption == "DEG" ? "RAD" : "DEG";
    }
    // A change cuts the redo path: the next step closed writes over the old ones.
    if (key != "calcbuttonundo" && key != "calcbuttonredo" && key != "calcbuttonsecondfunction" &&
        key != "calcbuttonbase")
        for (int later = calchistoryindex + 1; later < calchistorysteps; ++later)
            calcequationhistory[later].hasresult = 0;
}

} // namespace

// The exp key is a number key only under the second function; digit keys are exactly "calcbutton"
// followed by one digit, 11 characters.
bool iscalculatornumberbutton(std::string_view key)
{
    if (key == "calcbuttonexp")
        return calcsecondfunction != 0;
    return key.size() == 11 && key.substr(0, 10) == "calcbutton" && key[10] >= '0' && key[10] <= '9';
}

bool iscalculatoroperatorbutton(std::string_view key)
{
    return key == "calcbuttonplus" || key == "calcbuttonminus" || key == "calcbuttonmultiply" ||
           key == "calcbuttondivide" || key == "calcbuttonxyroot";
}

bool iscalculatorfunctionbutton(std::string_view key)
{
    return key == "calcbuttonsin" || key == "calcbuttoncos" || key == "calcbuttontan" || key == "calcbuttonroot" ||
           key == "calcbuttoninverse" || key == "calcbuttonpercent" || key == "calcbuttonsign" ||
           key == "calcbuttonfactorial" || key == "calcbuttonnatlog" || key == "calcbuttonlog" ||
           key == "calcbuttonexp";
}

bool iscalculatormemorybutton(std::string_view key)
{
    return memoryindex(key) >= 0;
}

// Gives 1 only when the key is in order and runs past no bound.
std::uint8_t iscalculatorbuttonadmitted(std::string_view key, std::string_view currenttext)
{
    return admittedinorder(key, currenttext) && calcboundnotice(key, currenttext).empty();
}

void calculatorbuttonpressed(std::string_view key, std::uint8_t rightbutton)
{
    if (key.empty())
        return;
    const std::int16_t element = findskinelement(key);
    // Marks the key's element as pressed; releasecalculatorkeys sets it back.
    if (element >= 0)
        skinelements[element].state = 1;
    // The notice is cleared first, so it lasts exactly until the next key.
    calcnoticetext.clear();
    calcequation &step = currentcalcequation();
    const std::string &currenttext = step.tokens[step.index].text;
    if (admittedinorder(key, currenttext)) {
        const std::string_view notice = calcboundnotice(key, currenttext);
        if (notice.empty()) {
            editcalcequation(key);
        } else {
            // Refused at a table's bound: the equation stays as it was, the
            // user is told why, and the number before a refused operator is
            // finished so that the digits typed next do not join it.
            calcnoticetext = notice;
            if (key == "calcbuttonequals" || iscalculatoroperatorbutton(key))
                step.tokens[step.index].closed = 1;
        }
    }
    // Runs for refused keys too, so clear, undo, redo and the base key work under an error or at a
    // bound.
    actoutsideequation(key, rightbutton);
    updatecalcdisplays();
    drawcalculatorwindow();
}

// Maps Windows virtual-key codes: 48-57 and 96-105 are the top-row and keypad digits. The left and
// right arrows undo and redo, and the keypad operators, Enter and Delete map to their keys. Any
// other code gives an empty name, which calculatorbuttonpressed ignores.
std::string_view calculatorkeyname(int virtualkey)
{
    static constexpr std::string_view digits[10] = {"calcbutton0", "calcbutton1", "calcbutton2", "calcbutton3",
                                                    "calcbutton4", "calcbutton5", "calcbutton6", "calcbutton7",
                                                    "calcbutton8", "calcbutton9"};
    if (virtualkey >= 48 && virtualkey <= 57)
        return digits[virtualkey - 48];
    if (virtualkey >= 96 && virtualkey <= 105)
        return digits[virtualkey - 96];
    switch (virtualkey) {
    case 37:
        return "calcbuttonundo";
    case 39:
        return "calcbuttonredo";
    case 107:
        return "calcbuttonplus";
    case 109:
        return "calcbuttonminus";
    case 111:
        return "calcbuttondivide";
    case 106:
        return "calcbuttonmultiply";
    case 110:
        return "calcbuttondecimal";
    case 13:
        return "calcbuttonequals";
    case 46:
        return "calcbuttonclear";
    default:
        return {};
    }
}

// Maps typed characters, including the brackets that have no virtual-key mapping; any other
// character gives an empty name.
std::string_view calculatortypedkeyname(char typed)
{
    static constexpr std::string_view digits[10] = {"calcbutton0", "calcbutton1", "calcbutton2", "calcbutton3",
                                                    "calcbutton4", "calcbutton5", "calcbutton6", "calcbutton7",
                                                    "calcbutton8", "calcbutton9"};
    if (typed >= '0' && typed <= '9')
        return digits[typed - '0'];
    switch (typed) {
    case '(':
        return "calcbuttonleftbracket";
    case ')':
        return "calcbuttonrightbracket";
    case '+':
        return "calcbuttonplus";
    case '-':
        return "calcbuttonminus";
    case '*':
        return "calcbuttonmultiply";
    case '/':
        return "calcbuttondivide";
    case '.':
        return "calcbuttondecimal";
    case '=':
        return "calcbuttonequals";
    default:
        return {};
    }
}

void calculatorkeypressed(int virtualkey)
{
    calculatorbuttonpressed(calculatorkeyname(virtualkey), 0);
}

// Releases the pressed look of every calculator button that is in use.
void releasecalculatorkeys()
{
    for (skinelement &element : skinelements)
        if (element.inuse && element.formid == form::calculator && element.name.starts_with("calcbutton"))
            element.state = 0;
}

// A full reset, unlike clear: it also empties the memories, restores their captions and returns
// the base key to decimal.
void resetcalculator()
{
    calcresulttext = "0";
    emptyhistory();
    calcclearpressed = 0;
    calcstatustext.clear();
    calcsecondfunction = 0;
    calcprompttext.clear();
    calcnoticetext.clear();
    calcnumberbase = 10;
    setcaption("calcbuttonbase", calcbasename(calcnumberbase));
    for (int i = 0; i < calcmemorycount; ++i) {
        calcmemory[i].clear();
        setcaption(memorykeys[i], memorycaptions[i]);
    }
    updatecalcdisplays();
}

// Refused under an error or right after a closing bracket, where a number would lack an operator;
// the value goes in as a result, so the next digit replaces it.
bool insertcalcnumber(std::string_view text)
{
    calcnumber value;
    calcequation &step = currentcalcequation();
    if (!calcstatustext.empty() || followsclosingbracket(step) || !readcalcnumber(text, value))
        return false;
    setresult(step.tokens[step.index], calcfulltext(value));
    return true;
}

// An unknown or empty key gives the empty text, so a result with no pending operation has nothing
// appended.
std::string calcoperatorsymbol(std::string_view operatorkey)
{
    if (operatorkey == "calcbuttonplus")
        return "+";
    if (operatorkey == "calcbuttonminus")
        return "-";
    if (operatorkey == "calcbuttondivide")
        return "/";
    if (operatorkey == "calcbuttonxyroot")
        return "yroot";
    if (operatorkey == "calcbuttonmultiply")
        return "*";
    return std::string();
}

namespace
{

// A number text as shown (15 digits), or with fewer digits when it does not
// fit between before and after narrower than maxwidth: the exponent stays
// whole and the mantissa gives way. Each shorter text is rounded once from the
// whole value. Down to one digit, which is shown even when it does not fit.
std::string fittednumbertext(std::string_view text, const std::string &before, const std::string &after, int maxwidth,
                             const std::function<int(std::string_view)> &measure)
{
    std::string shown = calcshowntext(text);
    calcnumber value;
    // The text is shown as is with no measure, when it already fits, or when it is not a finite
    // number.
    if (!measure || measure(before + shown + after) < maxwidth || !readcalcnumber(text, value) || !value.finite)
        return shown;
    // The loop stops at one digit even if that still does not fit.
    for (int digits = calcshowndigits - 1; digits >= 1; --digits) {
        shown = generalnumbertext(value, digits);
        if (measure(before + shown + after) < maxwidth)
            break;
    }
    return shown;
}

} // namespace

std::string calcresultshowntext(int maxwidth, const std::function<int(std::string_view)> &measure)
{
    // An error text replaces the number; the pending operator's symbol follows the result and
    // counts in the width.
    if (!calcstatustext.empty())
        return calcstatustext;
    return fittednumbertext(calcresulttext, std::string(), calcoperatorsymbol(currentcalcequation().pendingoperation),
                            maxwidth, measure);
}

std::string composecalcequationtext(int maxwidth, const std::function<int(std::string_view)> &measure)
{
    // What shows, in order of precedence: the prompt, a notice, "2nd Function", then the tokens.
    if (!calcprompttext.empty())
        return calcprompttext;
    if (!calcnoticetext.empty())
        return calcnoticetext;
    if (calcsecondfunction)
        return "2nd Function";
    std::string joined;
    for (const calctoken &token : currentcalcequation().tokens) {
        if (isemptytext(token.text))
            continue;
        // Only result numbers are shortened to fit; typed numbers and symbols stay whole.
        const std::string shown = token.kind == calctokennumber && token.result
                                      ? fittednumbertext(token.text, joined, std::string(), maxwidth, measure)
                                      : token.text;
        // A token that does not fit is left out, but later, narrower tokens are still added.
        if (measure && measure(joined + shown) >= maxwidth)
            continue;
        joined += shown;
    }
    return joined;
}

void updatecalcdisplays()
{
    // A text item that is not found is skipped.
    const std::int16_t result = findtextitem("calcresultscreen");
    if (result >= 0)
        textitems[result].text = calcresultshowntext();
    const std::int16_t equation = findtextitem("calcequationscreen");
    if (equation >= 0)
        textitems[equation].text = composecalcequationtext();
}
