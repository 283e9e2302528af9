// The main of the benchmarks that draw or load a skin: they need one Qt
// application, offscreen unless told otherwise, and no message box may wait.
#include "platform/messagebox.h"
#include "shell/programhooks.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    setsystemmessagesheadless(true);
    registerprogramhooks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
