// The sound player: plays one wave file through Qt Multimedia and ends. The
// organiser starts it for each sound it plays and ends it early to stop the
// sound or to play another, so the audio libraries live in this short-lived
// process and never in the organiser. Started by the organiser only, with the
// file it opened and checked as its standard input (what plays is that file,
// whatever is under its name by now) and the file's path, for its messages,
// as its argument; it never outlives the organiser (the organiser
// asks, before this program runs, for a signal when it goes). It ends at once
// when the machine has no audio output, when the file cannot be played, and
// once the sound has played; its status says which (platform/soundprogram.h).
#include "platform/soundprogram.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A file that has not loaded by then never will: the wait only catches a hang.
constexpr int loaddeadlinems = 10000;

// The path is said as it came, the file system's bytes.
void say(const char *what, const char *path)
{
    std::fprintf(stderr, "Soundplayer: %s %s\n", what, path);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || std::strcmp(argv[1], soundplayerrunword) != 0) {
        std::fprintf(stderr, "Soundplayer: started by the organiser only\n");
        return soundplayermisused;
    }
    const char *path = argv[2];
    // Qt is given no argument of ours to read as one of its own.
    int qtargc = 1;
    QCoreApplication application(qtargc, argv);

    if (QMediaDevices::audioOutputs().isEmpty())
        return soundnooutput;
    // The sound is the plain file on the standard input, read afresh from
    // its start through the input's own name.
    struct stat input {
    };
    if (::fstat(STDIN_FILENO, &input) != 0 || !S_ISREG(input.st_mode)) {
        say("has no sound on its standard input for", path);
        return soundfilefailed;
    }

    QSoundEffect sound;
    bool started = false;
    const auto playwhenready = [&] {
        if (sound.status() == QSoundEffect::Ready && !started) {
            started = true;
            sound.play();
        } else if (sound.status() == QSoundEffect::Error) {
            say("cannot play", path);
            QCoreApplication::exit(soundfilefailed);
        }
    };
    QObject::connect(&sound, &QSoundEffect::statusChanged, &application, playwhenready);
    QObject::connect(&sound, &QSoundEffect::playingChanged, &application, [&] {
        if (started && !sound.isPlaying())
            QCoreApplication::exit(soundplayed);
    });
    QTimer::singleShot(loaddeadlinems, &application, [&] {
        if (!started) {
            say("cannot load", path);
            QCoreApplication::exit(soundfilefailed);
        }
    });
    sound.setSource(QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/0")));
    // The status may have changed before the loop runs.
    QTimer::singleShot(0, &application, playwhenready);
    return QCoreApplication::exec();
}
