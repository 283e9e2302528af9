#include "calculator/calcdisplay.h"

// The calculator window paints itself here once it exists.
void drawcalculatorwindow() {}

// The main window repaints and comes to the front here once its dispatchers exist.
void showconverterinmainwindow() {}
