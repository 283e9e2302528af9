// The error log appended to by a process killed at any moment keeps every
// line it held whole and in order: a kill can cut at most the line being
// written (the system stops a write between pages for a kill), and the next
// line then starts on a line of its own. A child process logs numbered lines
// in a loop, of lengths that cross the log's pages, and is killed with
// SIGKILL at a random moment; then the log must be what it was, a line break
// where it ended in a cut line, and that child's lines in order, the last
// one perhaps cut short. Exits 0 when every round held.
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

// The numbered message of a round: some hundreds to thousands of bytes, so
// that lines cross the log's pages (4096 bytes) at every place in them.
std::string messageof(int round, int number)
{
    return "round " + std::to_string(round) + " line " + std::to_string(number) + " " +
           std::string(std::size_t(300 + (number * 7919 + round * 617) % 30000), '.');
}

// The line the log holds for it.
std::string lineof(int round, int number)
{
    return "1/1/2026 9:00 AM: " + messageof(round, number) + "\r\n";
}

// What a round's first line follows: a line break where the log ended in a
// line cut short (the rest of one where it ended in its first half).
std::string breakafter(const std::string &log)
{
    if (log.empty() || log.back() == '\n')
        return "";
    return log.back() == '\r' ? "\n" : "\r\n";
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
    int broken = 0, cut = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!killatrandom(random, 3000, [round] {
                for (int number = 0;; ++number)
                    writeerrorlog(messageof(round, number));
            }))
            return 2;
        const std::string now = readwholefile(path, 1u << 30).value_or("");
        bool whole = now.compare(0, held.size(), held) == 0;
        std::size_t at = held.size();
        const std::string linebreak = breakafter(held);
        if (whole && at < now.size()) {
            const std::size_t length = std::min(linebreak.size(), now.size() - at);
            whole = now.compare(at, length, linebreak, 0, length) == 0;
            at += length;
        }
        for (int number = 0; whole && at < now.size(); ++number) {
            const std::string line = lineof(round, number);
            const std::size_t length = std::min(line.size(), now.size() - at);
            whole = now.compare(at, length, line, 0, length) == 0;
            at += length;
        }
        if (!whole && broken++ < 10)
            std::fprintf(stderr, "round %d: the log is no longer its old lines and this round's\n", round);
        cut += !breakafter(now).empty();
        // The log goes on as the kill left it, a line cut short and all; a
        // large one starts afresh, so that each round reads little.
        held = now;
        if (held.size() > (256u << 10)) {
            fs::remove(path);
            held.clear();
        }
    }
    fs::remove_all(logfolder);
    std::printf("%d appends killed: %d left a line cut short, %d logs broken\n", rounds, cut, broken);
    return broken == 0 ? 0 : 1;
}
