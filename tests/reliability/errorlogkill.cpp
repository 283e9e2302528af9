// The error log appended to by a process killed at any moment keeps every
// line it held whole and in order: a kill can cut at most the line being
// written. A child process logs numbered lines in a loop and is killed with
// SIGKILL at a random moment; then the log must be what it was, followed by
// that child's lines in order, the last one perhaps cut short. Exits 0 when
// every round held.
#include "killtest.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "skin/errorlog.h"
#include "skin/hooks.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

std::string logfolder;

// The line the log holds for the numbered message of a round.
std::string lineof(int round, int number)
{
    return "1/1/2026 9:00 AM: round " + std::to_string(round) + " line " + std::to_string(number) + "\r\n";
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = killrounds(argc, argv, 300);
    logfolder = killtestfolder("logkill");
    if (logfolder.empty())
        return 2;
    skinhooks.errorlogfolder = []() -> const std::string & { return logfolder; };
    setclocksource([] { return datetime{2026, 1, 1, 9, 0, 0, 0}; });
    const std::string path = logfolder + "/ErrorLog.txt";

    std::mt19937 random(std::random_device{}());
    std::string held;
    int broken = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!killatrandom(random, 3000, [round] {
                for (int number = 0;; ++number)
                    writeerrorlog("round " + std::to_string(round) + " line " + std::to_string(number));
            }))
            return 2;
        const std::string now = readwholefile(path).value_or("");
        bool whole = now.compare(0, held.size(), held) == 0;
        std::size_t at = held.size();
        for (int number = 0; whole && at < now.size(); ++number) {
            const std::string line = lineof(round, number);
            const std::size_t length = std::min(line.size(), now.size() - at);
            whole = now.compare(at, length, line, 0, length) == 0;
            at += length;
        }
        if (!whole && broken++ < 10)
            std::fprintf(stderr, "round %d: the log is no longer its old lines and this round's\n", round);
        // A line the kill cut short is taken off, as no later line may follow it.
        const std::size_t end = now.rfind("\r\n");
        held = now.substr(0, end == std::string::npos ? 0 : end + 2);
        if (fs::exists(path))
            fs::resize_file(path, held.size());
    }
    fs::remove_all(logfolder);
    std::printf("%d appends killed: %d logs broken\n", rounds, broken);
    return broken == 0 ? 0 : 1;
}
