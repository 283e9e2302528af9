// A stand-in organiser for the session end's tests. It installs the session
// end as the organiser does, with a handler that saves (writes the file named
// by its first argument) and asks its loop to end, as the organiser's does;
// says "ready" on its standard output; and then, by its second argument,
// either runs its event loop with a handler at exit that never returns (as
// code on a normal way out may hang: "loop"), or keeps its thread from the
// loop for good, as a thread waiting on something that never comes ("held").
#include "platform/sessionend.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    QCoreApplication application(argc, argv);
    const std::string saved = argv[1];
    const std::string mode = argv[2];
    setsessionendlimit(1);
    installsessionendhandler([saved] {
        std::ofstream(saved) << "saved\n";
        QCoreApplication::exit(0);
    });
    std::atexit([] {
        for (;;)
            ::pause();
    });
    std::puts("ready");
    std::fflush(stdout);
    if (mode == "held")
        for (;;)
            ::pause();
    return QCoreApplication::exec();
}
