/*
 * Holds the single shared set of hooks, each doing nothing until filled in.
 */
#include "calculator/calculatorhost.h"

calculatorhostset calculatorhost;
