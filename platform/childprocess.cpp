#include "platform/childprocess.h"

#include <QProcess>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

void endwithorganiser(QProcess &process)
{
    process.setChildProcessModifier([organiser = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != organiser)
            ::_exit(1);
    });
}
