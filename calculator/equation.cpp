/*
 * Keeps the calculator's state and evaluates its token equations. The reference names below alias
 * members of equationkept, so resetequationstate replaces all of them at once, while the history
 * table sits apart and keeps its own reset. evaluatecalcexpression collapses each bracketed run of
 * the current step: it copies the run into calcscratchtokens, reduces it with evaluateflattokens
 * and writes the value back as a result token. evaluateflattokens calls applyoperators once per
 * precedence level: yroot, then * and /, then + and -. closecalcequationstep combines a step's
 * value with the result display and opens the next history step, and collapsecalcequation folds
 * the whole step into one token. Errors pass through setcalcstatus, which keeps the first one.
 */
#include "calculator/equation.h"

#include "calculator/calcfunctions.h"

constinit fixedtable<calcequation, calchistorysteps> calcequationhistory;
equationstate equationkept;
std::int16_t &calchistoryindex = equationkept.calchistoryindex;
std::string &calcresulttext = equationkept.calcresulttext;
std::string &calcstatustext = equationkept.calcstatustext;
std::string &calcprompttext = equationkept.calcprompttext;
std::string &calcnoticetext = equationkept.calcnoticetext;
int &calcnumberbase = equationkept.calcnumberbase;
std::string (&calcmemory)[calcmemorycount] = equationkept.calcmemory;
std::uint8_t &calcsecondfunction = equationkept.calcsecondfunction;
std::uint8_t &calcclearpressed = equationkept.calcclearpressed;
std::string (&calcscratchtokens)[calctokencount] = equationkept.calcscratchtokens;

void resetequationstate()
{
    // Assigning a fresh state keeps the same object, so the references bound to its members above
    // still refer to it.
    equationkept = equationstate{};
}

namespace
{

// A slot holding a computed number.
void setresulttoken(calctoken &token, const std::string &text)
{
    token.text = text;
    token.kind = calctokennumber;
    // The flag follows the text: a result such as "2.5" gets 1, a whole "6" gets 0.
    token.decimal = text.find('.') != std::string::npos ? 1 : 0;
    // Marks the slot as a result, so a digit typed next starts a new number instead of extending
    // this one.
    token.result = 1;
    token.closed = 0;
}

// Precedence levels of the operators in brackets, first to last.
enum class operatorlevel { root, product, sum };

// Applies every operator of one precedence level, left to right. False when
// the list is malformed (an operator without a number on either side), which
// the keys never build.
bool applyoperators(operatorlevel level)
{
    // i does not advance after a match, because the entry that followed the removed pair now sits
    // at i. For "2" "*" "3" "*" "4", the first match at i=1 leaves "6" "*" "4", and i=1 matches
    // again, giving "24".
    int i = 0;
    while (i < calctokencount) {
        const std::string &op = calcscratchtokens[i];
        const bool match = level == operatorlevel::root      ? op == "yroot"
                           : level == operatorlevel::product ? (op == "*" || op == "/")
                                                             : (op == "+" || op == "-");
        if (!match) {
            ++i;
            continue;
        }
        calcnumber a, b;
        // An operator in the first or last slot, or one whose neighbour does not read as a number,
        // has no operand on that side.
        if (i == 0 || i == calctokencount - 1 || !readcalcnumber(calcscratchtokens[i - 1], a) ||
            !readcalcnumber(calcscratchtokens[i + 1], b))
            return false;
        calcnumber value;
        if (op == "/" && calciszero(b)) {
            setcalcstatus("Div by zero error");
            // On a zero divisor the left operand stands as the pair's value, so the scan can
            // continue while the status shows the error.
            value = a;
        } else {
            value = op == "*"       ? calcmultiply(a, b)
                    : op == "/"     ? calcdivide(a, b)
                    : op == "yroot" ? calcrootofdegree(a, b)
                    : op == "+"     ? calcaddguarded(a, b)
                                    : calcsubtractguarded(a, b);
            if (!value.finite) {
                setcalcstatus("Error");
                value = a;
            }
        }
        // The value replaces the left operand, and closescratchgap(i+2, 2) drops slots i and i+1
        // (the operator and the right operand).
        calcscratchtokens[i - 1] = calcfulltext(value);
        // The entry after the removed pair moves to i: the scan goes on there.
        closescratchgap(i + 2, 2);
    }
    return true;
}

} // namespace

calcequation &currentcalcequation()
{
    // An out-of-range index falls back to step 0 rather than reaching past the 300-step table.
    if (calchistoryindex < 0 || calchistoryindex >= calchistorysteps)
        calchistoryindex = 0;
    return calcequationhistory[calchistoryindex];
}

void emptycalcequation(calcequation &step)
{
    for (calctoken &token : step.tokens)
        token = calctoken{};
    step.index = 0;
    step.openbrackets = 0;
    step.closebrackets = 0;
}

void setcalcstatus(std::string_view text)
{
    if (calcstatustext.empty())
        calcstatustext = text;
}

calcnumber calcresultvalue()
{
    calcnumber value;
    if (!readcalcnumber(calcresulttext, value))
        return calcnumber{};
    return value;
}

bool isoperatortoken(std::string_view text)
{
    return text == "+" || text == "-" || text == "/" || text == "*" || text == "yroot";
}

int findequationtoken(std::string_view text)
{
    const calcequation &step = currentcalcequation();
    for (int slot = 0; slot < calctokencount; ++slot)
        if (step.tokens[slot].text == text)
            return slot;
    // 25 means none, so callers loop while the result is below calctokencount.
    return calctokencount;
}

int countequationtoken(std::string_view text)
{
    const calcequation &step = currentcalcequation();
    int count = 0;
    for (const calctoken &token : step.tokens)
        if (token.text == text)
            ++count;
    return count;
}

int countscratchtoken(std::string_view text)
{
    int count = 0;
    for (const std::string &entry : calcscratchtokens)
        if (entry == text)
            ++count;
    return count;
}

int countoperatortokens()
{
    int count = 0;
    for (const std::string &entry : calcscratchtokens)
        if (isoperatortoken(entry))
            ++count;
    return count;
}

void reversescratchtokens(int n)
{
    if (n > calctokencount)
        n = calctokencount;
    for (int i = 0, j = n - 1; i < j; ++i, --j)
        calcscratchtokens[i].swap(calcscratchtokens[j]);
}

void closeequationgap(int s, int n)
{
    // The guards stop a move into a negative slot. closeequationgap(5, 2), for example, moves
    // slots 5 to 24 into slots 3 to 22 and empties slots 23 and 24.
    if (n <= 0 || n > calctokencount || s < n || s > calctokencount)
        return;
    calcequation &step = currentcalcequation();
    // Whole tokens move, kinds and flags with their texts.
    for (int j = s; j < calctokencount; ++j)
        step.tokens[j - n] = step.tokens[j];
    for (int j = calctokencount - n; j < calctokencount; ++j)
        step.tokens[j] = calctoken{};
}

void closescratchgap(int s, int n)
{
    if (n <= 0 || n > calctokencount || s < n || s > calctokencount)
        return;
    for (int j = s; j < calctokencount; ++j)
        calcscratchtokens[j - n] = calcscratchtokens[j];
    for (int j = calctokencount - n; j < calctokencount; ++j)
        calcscratchtokens[j] = "UNDEF";
}

std::string evaluateflattokens()
{
    // With no operator in the list, the first entry is the value itself, such as a lone number.
    if (countoperatortokens() > 0) {
        if (!applyoperators(operatorlevel::root) || !applyoperators(operatorlevel::product) ||
            !applyoperators(operatorlevel::sum)) {
            setcalcstatus("Error");
            return "UNDEF";
        }
    }
    return calcscratchtokens[0];
}

std::string evaluatecalcexpression()
{
    calcequation &step = currentcalcequation();
    // Each pass removes one ")", innermost first from the left.
    for (int c = findequationtoken(")"); c < calctokencount; c = findequationtoken(")")) {
        for (std::string &entry : calcscratchtokens)
            entry = "UNDEF";
        // o walks left from the ")" to its "(" and copies the tokens in reverse. For "(" "2" "+"
        // "3" ")", c=4 gives "3" "+" "2" and ends with o=0; the reverse at the next step restores
        // the order.
        int o = c - 1;
        int n = 0;
        while (o >= 0 && step.tokens[o].text != "(")
            calcscratchtokens[n++] = step.tokens[o--].text;
        if (o < 0) {
            // A ")" without its "(": drop it and report rather than loop.
            setcalcstatus("Error");
            closeequationgap(c + 1, 1);
            continue;
        }
        reversescratchtokens(n);
        setresulttoken(step.tokens[o], evaluateflattokens());
        // The value has overwritten the "(" at o, and this removes the c-o slots after it, up to
        // and including the ")". In the example, closeequationgap(5, 4) clears slots 1 to 4.
        closeequationgap(c + 1, c - o);
    }
    // Once no ")" is left, the whole step is copied into the working list for the final flat
    // evaluation.
    for (int slot = 0; slot < calctokencount; ++slot)
        calcscratchtokens[slot] = step.tokens[slot].text;
    return evaluateflattokens();
}

void closecalcequationstep(std::string_view operatorkey)
{
    // At the last history step there is no next step, so the call changes nothing.
    if (calchistoryindex >= calchistorysteps - 1)
        return;
    calcequation &step = currentcalcequation();
    // The list and the display value are read before the evaluation rewrites the step's tokens.
    const bool emptylist = step.tokens[0].text == "UNDEF";
    const calcnumber shown = calcresultvalue();
    calcnumber value;
    const bool hasvalue = readcalcnumber(evaluatecalcexpression(), value);
    // While an error already shows, the result text stays as it is, but the next step still opens
    // below.
    if (calcstatustext.empty()) {
        const std::string &operation = step.pendingoperation;
        if (operation.empty()) {
            if (!emptylist && hasvalue)
                calcresulttext = calcfulltext(value);
        } else if (!hasvalue) {
            setcalcstatus("Error");
        } else if (operation == "calcbuttondivide" && calciszero(value)) {
            setcalcstatus("Div by zero error");
        } else {
            // Any operation not named in the chain falls through to division.
            const calcnumber combined = operation == "calcbuttonplus"       ? calcaddguarded(shown, value)
                                        : operation == "calcbuttonminus"    ? calcsubtractguarded(shown, value)
                                        : operation == "calcbuttonmultiply" ? calcmultiply(shown, value)
                                        : operation == "calcbuttonxyroot"   ? calcrootofdegree(shown, value)
                                                                            : calcdivide(shown, value);
            if (combined.finite)
                calcresulttext = calcfulltext(combined);
            else
                setcalcstatus("Error");
        }
    }
    // The new step carries the current result text and this operator key, so the next close
    // combines the result with the new step's value.
    ++calchistoryindex;
    calcequation &next = currentcalcequation();
    emptycalcequation(next);
    next.hasresult = 1;
    next.result = calcresulttext;
    next.pendingoperation = operatorkey;
    calcclearpressed = 0;
    calcsecondfunction = 0;
}

void collapsecalcequation()
{
    calcequation &step = currentcalcequation();
    // After a number, the ")" goes into the following slot, and nothing happens if the number is
    // in the last slot. Otherwise the ")" fills the current slot.
    if (step.tokens[step.index].kind == calctokennumber) {
        if (step.index >= calctokencount - 1)
            return;
        ++step.index;
    }
    calctoken &bracket = step.tokens[step.index];
    bracket = calctoken{};
    bracket.text = ")";
    bracket.kind = calctokenbracket;
    ++step.closebrackets;
    const std::string value = evaluatecalcexpression();
    // The step is emptied after evaluation, so the value lands in slot 0, where the index now
    // points.
    emptycalcequation(step);
    if (calcstatustext.empty()) {
        calcnumber number;
        if (readcalcnumber(value, number))
            setresulttoken(step.tokens[0], calcfulltext(number));
        else
            setcalcstatus("Error");
    }
    calcclearpressed = 0;
    calcsecondfunction = 0;
}
