#include "calculator/calculatorstate.h"

#include "calculator/calculatorwindow.h"
#include "calculator/converter.h"
#include "calculator/equation.h"

void resetcalculatorstate()
{
    // A history not built yet is left unbuilt: it holds only defaults.
    calcequationhistory.reset();
    resetequationstate();
    resetconverterstate();
    resetcalculatorwindowstate();
}
