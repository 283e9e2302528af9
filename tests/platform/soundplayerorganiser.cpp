// A stand-in organiser for the sound player's tests: it plays the wave file
// named by its second argument with the player program of the folder named by
// its first, as the organiser does, and then only runs its event loop until
// the test kills it.
#include "platform/soundplayer.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    QCoreApplication application(argc, argv);
    setsoundplayerfolder(argv[1]);
    if (!opensoundfile(argv[2]))
        return 3;
    playsoundfile();
    return QCoreApplication::exec();
}
