#include "platform/soundmodule.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace
{

// Owned by the application, so it goes with it; the module is never unloaded.
QSoundEffect *player = nullptr;

bool outputavailable()
{
    return QCoreApplication::instance() && !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace

extern "C" int orvanesound_outputavailable()
{
    return outputavailable() ? 1 : 0;
}

extern "C" int orvanesound_open(const char *path)
{
    // The player's loading runs on the event loop of an application.
    if (!path || !outputavailable())
        return 0;
    if (!player)
        player = new QSoundEffect(QCoreApplication::instance());
    player->stop();
    player->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
    return 1;
}

extern "C" void orvanesound_play()
{
    if (player && outputavailable() && !player->source().isEmpty())
        player->play();
}

extern "C" void orvanesound_stop()
{
    if (player)
        player->stop();
}
