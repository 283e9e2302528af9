// A pack rewrite (the event selector's Update) killed at any moment leaves the
// per-user copy either its complete old version or its complete new one, and
// the shipped pack untouched. A child process rewrites the pack in a loop,
// alternating two sets of switches, and is killed with SIGKILL at a random
// moment; a copy the kill left behind is complete and the next rewrite
// removes it. Exits 0 when every round held.
#include "killtest.h"
#include "organiser/eventpacks.h"
#include "platform/files.h"
#include "platform/system.h"

#include <chrono>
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

eventpackheader switches(int version)
{
    eventpackheader header;
    header.showoncalendar = std::uint8_t(version);
    header.ndgcountdown = std::uint8_t(1 - version);
    return header;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = killrounds(argc, argv, 300);
    const fs::path root = killtestfolder("packkill");
    if (root.empty())
        return 2;
    fs::create_directories(root / "Program" / "Events");
    programfolder = (root / "Program").string();
    usereventsfolder = (root / "Data" / "Events").string();

    // A pack of a few hundred events, so that a write takes a while.
    eventpackheader header;
    header.version = "1.11";
    header.category = "Facts";
    header.typetext = "IGNORE";
    std::vector<packevent> events;
    for (int month = 0; month < 12; ++month)
        for (std::int16_t day = 1; day <= 28; ++day)
            events.push_back({day, std::int16_t(month), "An event with a longer text " + std::to_string(day)});
    const std::string shipped = formateventpack(header, events);
    const fs::path shippedpath = root / "Program" / "Events" / "Kill.sep";
    if (!writefileatomic(shippedpath.string(), shipped))
        return 2;

    std::string versions[2];
    for (int version : {0, 1}) {
        if (!updateeventpack("Kill.sep", switches(version)))
            return 2;
        versions[version] = readwholefile(usereventsfolder + "/Kill.sep").value_or("");
    }
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i)
        updateeventpack("Kill.sep", switches(i & 1));
    const long writeus = long(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before).count() / 10);

    std::mt19937 random(std::random_device{}());
    int torn = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!killatrandom(random, 2 * writeus, [round] {
                for (int version = round & 1;; version ^= 1)
                    updateeventpack("Kill.sep", switches(version));
            }))
            return 2;
        for (const auto &entry : fs::directory_iterator(usereventsfolder)) {
            const std::string contents = readwholefile(entry.path().string()).value_or("");
            if (contents != versions[0] && contents != versions[1] && torn++ < 10)
                std::fprintf(stderr, "%s is neither version (%zu bytes)\n", entry.path().c_str(), contents.size());
        }
        if (readwholefile(shippedpath.string()).value_or("") != shipped && torn++ < 10)
            std::fprintf(stderr, "the shipped pack changed\n");
    }
    // The next rewrite clears what kills left behind.
    updateeventpack("Kill.sep", switches(0));
    int files = 0;
    for (const auto &entry : fs::directory_iterator(usereventsfolder))
        files += entry.is_regular_file() ? 1 : 0;
    if (files != 1 && torn++ < 10)
        std::fprintf(stderr, "%d files stayed in the Events folder\n", files);
    fs::remove_all(root);
    std::printf("%d rewrites killed: %d files torn, lost or left\n", rounds, torn);
    return torn == 0 ? 0 : 1;
}
