// Starts a program and prints the milliseconds until a window with the given
// title is mapped on the X display, then the program's resident memory in kB
// a moment later, and that of the programs it started itself (the organiser's
// pop-up program). Usage: mapwatch TITLE SETTLE_MS PROGRAM [ARGS...]
// With IDLE_MS set in the environment it then leaves the program alone that
// long and adds what the idle time cost: the program's CPU in ms, how often
// its threads slept and woke (voluntary context switches), its children's CPU in ms,
// and the resident and proportional memory (kB) of the program and of its
// children at the end, when a pop-up program started late is there too, and
// last how often it woke from its sleep (its switches grouped, 10 ms apart).
#include "windowwatch.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

long residentkb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// The resident kB of the program's own children, added up.
long childrenresidentkb(pid_t parent);

std::vector<pid_t> childrenof(pid_t parent)
{
    std::vector<pid_t> children;
    DIR *proc = opendir("/proc");
    if (!proc)
        return children;
    while (const dirent *entry = readdir(proc)) {
        std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("PPid:", 0) == 0) {
                if (std::atol(line.c_str() + 5) == long(parent))
                    children.push_back(pid_t(std::atol(entry->d_name)));
                break;
            }
    }
    closedir(proc);
    return children;
}

// CPU time (user and system) of a process in ms, all its threads.
long cpums(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            utime = std::atol(field.c_str());
        if (number == 15)
            stime = std::atol(field.c_str());
    }
    return (utime + stime) * 1000 / sysconf(_SC_CLK_TCK);
}

// Voluntary context switches of every thread of a process: how often it slept and woke.
long wakeups(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *folder = opendir(tasks.c_str());
    if (!folder)
        return 0;
    long count = 0;
    while (const dirent *entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream status(tasks + "/" + entry->d_name + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                count += std::atol(line.c_str() + 24);
    }
    closedir(folder);
    return count;
}

// The proportional set size in kB: shared pages count by the share each process has.
long proportionalkb(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line))
        if (line.rfind("Pss:", 0) == 0)
            return std::atol(line.c_str() + 4);
    return -1;
}

long childrenresidentkb(pid_t parent)
{
    DIR *proc = opendir("/proc");
    if (!proc)
        return 0;
    long kb = 0;
    while (const dirent *entry = readdir(proc)) {
        std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
        std::string line;
        long ppid = -1, rss = 0;
        while (std::getline(status, line))
            if (line.rfind("PPid:", 0) == 0)
                ppid = std::atol(line.c_str() + 5);
            else if (line.rfind("VmRSS:", 0) == 0)
                rss = std::atol(line.c_str() + 6);
        if (ppid == long(parent))
            kb += rss;
    }
    closedir(proc);
    return kb;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: mapwatch TITLE SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int settlems = std::atoi(argv[2]);
    const watchedstart watched = startandwatch(argv[1], argv + 3);
    if (watched.child < 0)
        return 2;
    const pid_t child = watched.child;
    const long mapped = watched.mappedms;
    std::this_thread::sleep_for(std::chrono::milliseconds(settlems));
    const long rss = residentkb(child);
    const long childrenrss = childrenresidentkb(child);
    std::string idle;
    if (const char *idlems = std::getenv("IDLE_MS")) {
        long childrencpu = 0;
        for (const pid_t grandchild : childrenof(child))
            childrencpu -= cpums(grandchild);
        const long cpu = cpums(child);
        const long woke = wakeups(child);
        // A wake is the program leaving its sleep. The work one wake starts may
        // itself sleep a moment on a reply (the X server's, when a repaint
        // waits for its last picture to be taken), which adds switches but no
        // wake: switches closer together than a sampling step count once.
        long episodes = 0;
        long last = woke;
        bool rising = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atol(idlems));
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const long now = wakeups(child);
            if (now > last && !rising)
                ++episodes;
            rising = now > last;
            last = now;
        }
        long childrenpss = 0;
        for (const pid_t grandchild : childrenof(child)) {
            childrencpu += cpums(grandchild);
            childrenpss += proportionalkb(grandchild);
        }
        idle = " " + std::to_string(cpums(child) - cpu) + " " + std::to_string(wakeups(child) - woke) + " " +
               std::to_string(childrencpu) + " " + std::to_string(residentkb(child)) + " " +
               std::to_string(proportionalkb(child)) + " " + std::to_string(childrenresidentkb(child)) + " " +
               std::to_string(childrenpss) + " " + std::to_string(episodes);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::printf("%ld %ld %ld%s\n", mapped, rss, childrenrss, idle.c_str());
    return mapped < 0 ? 1 : 0;
}
