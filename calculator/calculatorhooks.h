// The calculator's registration: what the toolkit asks of it (the memory
// prompt for the hit test, the pending operation after the result display).
#pragma once

void registercalculatorhooks();
