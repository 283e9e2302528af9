// A stand-in organiser for the session end's tests. It installs the session
// end as the organiser does, with a handler that saves (writes the file named
// by its first argument) and asks its loop to end, as the organiser's does;
// says "ready" on its standard output; and then, by its second argument:
// "loop" runs its event loop with a handler at exit that never returns (as
// code on a normal way out may hang); "held" keeps its thread from the loop
// for good, as a thread waiting on something that never comes; "idle" is held
// too but has nothing to save, as the start has, with a file beside the saved
// one (".lock") to remove at a sudden end; "writing" is held while writes
// that belong together run; "written" ends those writes once the signal has
// come.
#include "platform/sessionend.h"

#include <QCoreApplication>

#include <csignal>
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
    if (mode != "loop" && mode != "held") {
        setsessionendwait(sessionendwait::save, false);
        std::ofstream(saved + ".lock") << "held\n";
        removeatsuddenend(saved + ".lock");
    }
    if (mode == "writing" || mode == "written")
        setsessionendwait(sessionendwait::writes, true);
    // Held back until the wait for it, so that it cannot come before.
    sigset_t term, none;
    sigemptyset(&term);
    sigemptyset(&none);
    sigaddset(&term, SIGTERM);
    if (mode == "written")
        ::sigprocmask(SIG_BLOCK, &term, nullptr);
    std::puts("ready");
    std::fflush(stdout);
    if (mode == "written") {
        // Returns once the signal's handler has run.
        ::sigsuspend(&none);
        setsessionendwait(sessionendwait::writes, false);
    }
    if (mode != "loop")
        for (;;)
            ::pause();
    return QCoreApplication::exec();
}
