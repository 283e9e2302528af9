/*
 * Reports whether the compiled-in pictures are present by checking for the desktop logo.
 */
#include "assets/programpictures.h"

#include <QFile>

bool programpicturesavailable()
{
    return QFile::exists(desktoplogopicture);
}
