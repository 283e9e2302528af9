// Starts the organiser with its start-up marks on (ORVANE_STARTUP_TIMELINE)
// and prints its start as one line a step, in the order they came: the
// milliseconds from the start of the process, the processor time its threads
// had used by then and the marking thread's alone (ms), the page faults of
// both, the program's resident memory then (kB), how often the marking
// thread had been put aside for another while it could have gone on and how
// long it had waited for a processor (ms), and the step; the window's map on
// the X display among them, with -1 for what only the program knows.
// Usage: starttimeline TITLE SETTLE_MS PROGRAM [ARGS...]: the program is
// killed SETTLE_MS after its window mapped, once its marks are written.
#include "windowwatch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace
{

struct step {
    double ms = 0;
    double cpums = -1;    // the program's threads together
    double threadms = -1; // the marking thread's
    long faults = -1;     // page faults, the program's threads together
    long threadfaults = -1;
    long kb = -1;
    long preempted = -1;  // the marking thread's
    double waitedms = -1; // the marking thread's, ready to run with no processor free
    std::string name;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: starttimeline TITLE SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    char folder[] = "/tmp/starttimeline.XXXXXX";
    if (!mkdtemp(folder))
        return 2;
    const std::string marks = std::string(folder) + "/marks";
    setenv("ORVANE_STARTUP_TIMELINE", marks.c_str(), 1);
    const watchedstart watched = startandwatch(argv[1], argv + 3);
    if (watched.child < 0)
        return 2;
    // The marks are written once the start has completed, a moment after the map.
    for (int waited = 0; waited < std::atoi(argv[2]) && !std::ifstream(marks); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(watched.child, SIGKILL);
    waitpid(watched.child, nullptr, 0);

    std::vector<step> steps;
    if (watched.mappedms >= 0)
        steps.push_back(
            {double(watched.mappedms), -1, -1, -1, -1, -1, -1, -1, "window mapped: " + std::string(argv[1])});
    const auto started =
        std::chrono::duration_cast<std::chrono::microseconds>(watched.started.time_since_epoch()).count();
    std::ifstream file(marks);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        long long microseconds = 0, processcpu = 0, threadcpu = 0, waited = 0;
        step mark;
        if (!(fields >> microseconds >> processcpu >> threadcpu >> mark.faults >> mark.threadfaults >> mark.kb >>
              mark.preempted >> waited))
            continue;
        mark.waitedms = waited < 0 ? -1 : double(waited) / 1000;
        std::getline(fields >> std::ws, mark.name);
        mark.ms = double(microseconds - started) / 1000;
        mark.cpums = double(processcpu) / 1000;
        mark.threadms = double(threadcpu) / 1000;
        steps.push_back(mark);
    }
    std::remove(marks.c_str());
    std::remove(folder);
    std::stable_sort(steps.begin(), steps.end(), [](const step &a, const step &b) { return a.ms < b.ms; });
    for (const step &mark : steps)
        std::printf("%.1f %.1f %.1f %ld %ld %ld %ld %.1f %s\n", mark.ms, mark.cpums, mark.threadms, mark.faults,
                    mark.threadfaults, mark.kb, mark.preempted, mark.waitedms, mark.name.c_str());
    return watched.mappedms < 0 || steps.size() < 2 ? 1 : 0;
}
