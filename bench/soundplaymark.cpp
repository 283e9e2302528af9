// Preloaded into the sound player by the sound start benchmark (LD_PRELOAD):
// the moment the player calls QSoundEffect::play() is written, as nanoseconds
// of the monotonic clock, into the file ORVANE_BENCH_PLAYMARK names, before
// the call goes on to Qt's own play().
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <time.h>

// QSoundEffect::play(), by its mangled name: the player links Qt Multimedia,
// this file does not.
extern "C" void _ZN12QSoundEffect4playEv(void *sound)
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char *mark = std::getenv("ORVANE_BENCH_PLAYMARK"))
        if (FILE *file = std::fopen(mark, "w")) {
            std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fclose(file);
        }
    using playfunction = void (*)(void *);
    static const auto next = reinterpret_cast<playfunction>(::dlsym(RTLD_NEXT, "_ZN12QSoundEffect4playEv"));
    if (next)
        next(sound);
}
