#include "platform/startuptimeline.h"

#include "platform/files.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace
{

struct startupmark {
    std::int64_t microseconds = 0;
    std::int64_t processcpu = 0; // microseconds of processor time, every thread's
    std::int64_t threadcpu = 0;  // the marking thread's alone
    long processfaults = 0;      // pages the system had to find, every thread's
    long threadfaults = 0;
    long residentkb = 0;
    // The marking thread's turns taken from it while it could have gone on,
    // and the time it spent ready to run with no processor free for it
    // (microseconds, -1 where the system does not tell).
    long threadpreempted = 0;
    std::int64_t threadwaited = -1;
    char step[56] = {};
};

constexpr std::size_t markcount = 96;

// Set once in main, before the start's worker exists.
const char *timelinefile = nullptr;
startupmark marks[markcount];
std::atomic<std::size_t> marked{0};
bool written = false;

// The text of one of the system's small files about this process (under
// /proc), ended by a null, or false.
template <std::size_t N> bool readprocessfile(const char *path, char (&text)[N])
{
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const ssize_t got = ::read(file, text, N - 1);
    ::close(file);
    text[got > 0 ? got : 0] = '\0';
    return got > 0;
}

long residentkb()
{
    // statm: the sizes in pages, the second the resident set.
    char text[128];
    if (!readprocessfile("/proc/self/statm", text))
        return -1;
    const char *resident = std::strchr(text, ' ');
    return resident ? std::strtol(resident + 1, nullptr, 10) * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// The calling thread's time ready to run but waiting for a processor, in
// microseconds: its schedstat's second figure, which counts nanoseconds.
std::int64_t waitedmicroseconds()
{
    char text[96];
    if (!readprocessfile("/proc/thread-self/schedstat", text))
        return -1;
    const char *waited = std::strchr(text, ' ');
    return waited ? std::strtoll(waited + 1, nullptr, 10) / 1000 : -1;
}

std::int64_t cpumicroseconds(clockid_t clock)
{
    timespec used{};
    clock_gettime(clock, &used);
    return std::int64_t(used.tv_sec) * 1000000 + used.tv_nsec / 1000;
}

} // namespace

void beginstartuptimeline()
{
    const char *file = std::getenv("ORVANE_STARTUP_TIMELINE");
    timelinefile = file && *file ? file : nullptr;
    markstartup("main");
}

bool startuptimelineon()
{
    return timelinefile != nullptr;
}

void markstartup(std::string_view step)
{
    if (!timelinefile)
        return;
    const std::size_t slot = marked.fetch_add(1);
    if (slot >= markcount)
        return;
    startupmark &mark = marks[slot];
    mark.microseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    mark.processcpu = cpumicroseconds(CLOCK_PROCESS_CPUTIME_ID);
    mark.threadcpu = cpumicroseconds(CLOCK_THREAD_CPUTIME_ID);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    mark.processfaults = usage.ru_minflt + usage.ru_majflt;
    getrusage(RUSAGE_THREAD, &usage);
    mark.threadfaults = usage.ru_minflt + usage.ru_majflt;
    mark.threadpreempted = usage.ru_nivcsw;
    mark.threadwaited = waitedmicroseconds();
    mark.residentkb = residentkb();
    const std::size_t length = std::min(step.size(), sizeof mark.step - 1);
    std::memcpy(mark.step, step.data(), length);
}

void writestartuptimeline()
{
    if (!timelinefile || written)
        return;
    written = true;
    std::string text;
    for (std::size_t slot = 0; slot < std::min(marked.load(), markcount); ++slot)
        text += std::to_string(marks[slot].microseconds) + " " + std::to_string(marks[slot].processcpu) + " " +
                std::to_string(marks[slot].threadcpu) + " " + std::to_string(marks[slot].processfaults) + " " +
                std::to_string(marks[slot].threadfaults) + " " + std::to_string(marks[slot].residentkb) + " " +
                std::to_string(marks[slot].threadpreempted) + " " + std::to_string(marks[slot].threadwaited) + " " +
                marks[slot].step + "\n";
    writefileatomic(timelinefile, text);
}
