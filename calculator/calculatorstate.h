// Everything the calculator and the unit converter keep, put back as it is
// when the program starts.
#pragma once

// The equation history and its index, the result, status and prompt texts,
// the memories, the second-function and clear words, the evaluator's working
// list, the converter's unit names, result and exponent word, and the drag of
// the calculator's window. Unlike resetcalculator no caption or display is
// touched: the windows may not exist.
void resetcalculatorstate();
