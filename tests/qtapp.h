// Tests that draw, measure text or use timers need one Qt application object.
#pragma once

#include <QApplication>

inline void ensureqtapplication()
{
    static int argc = 1;
    static char name[] = "orvane-tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}
