#include "calculator/calculatorstate.h"

#include "calculator/calculatorwindow.h"
#include "calculator/converter.h"
#include "calculator/equation.h"

void resetcalculatorstate()
{
    // A history not built yet is left unbuilt: it holds only defaults.
    calcequationhistory.reset();
    calchistoryindex = 0;
    calcresulttext = "0";
    calcstatustext.clear();
    calcprompttext.clear();
    calcnoticetext.clear();
    calcnumberbase = 10;
    for (std::string &memory : calcmemory)
        memory.clear();
    calcsecondfunction = 0;
    calcclearpressed = 0;
    for (std::string &token : calcscratchtokens)
        token = "UNDEF";

    for (auto &group : converterunitnames)
        for (std::string &name : group)
            name.clear();
    converterresultvalue = calcnumber{};
    converterexponentflag = 0;

    calculatordragging = 0;
    calculatordragx = 0;
    calculatordragy = 0;
}
