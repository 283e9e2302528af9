// A stand-in organiser for the pop-up link's tests: it starts the program
// named by its argument hidden, through the link as the organiser does, and
// then only runs its event loop until the test kills it.
#include "platform/popupprocess.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    QCoreApplication application(argc, argv);
    preparepopupprogram(argv[1]);
    return QCoreApplication::exec();
}
