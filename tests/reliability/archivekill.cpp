// Archiving a bill's old transactions killed at any moment loses no entry
// and files none twice. A child process keeps a pay-as-you-go bill in a
// file of its own (standing in for the profile, written whole as the
// profile is): it tops the bill up to 395 entries, saves it, archives the
// old ones and saves it again, in a loop, and is killed with SIGKILL at a
// random moment. After every kill each entry ever made is in the saved bill
// or in an archive, no entry is taken by two archives (an archive holds the
// bill's whole list, and takes all but its newest entry, which the next
// archive holds again), and every archive reads back whole. Exits 0 when
// every round held.
#include "bills/billengine.h"
#include "bills/transactionarchive.h"
#include "bills/transactiontext.h"
#include "killtest.h"
#include "platform/files.h"
#include "skin/textcode.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

constexpr const char *profilefile = "kill.pro";
constexpr billdate today{1, 0, 2100};
std::string folder, statepath;

// Entry n is a payment of 0.01 "Entry n" on a day of its own, later for a
// later n.
transaction entryof(int number)
{
    transaction entry;
    entry.transactiontype = paymenttransaction;
    entry.amount = 100;
    entry.date = {std::int16_t(1 + number % 28), std::int16_t(number / 28 % 12), std::int16_t(2000 + number / 336)};
    entry.details = "Entry " + std::to_string(number);
    return entry;
}

int numberof(const std::string &details)
{
    return details.rfind("Entry ", 0) == 0 ? std::atoi(details.c_str() + 6) : -1;
}

// The saved bill: its entries, newest first, in the archive's own lines.
bool savebill(const bill &record)
{
    std::string text = encodefiletext(profilefile) + "\r\nstate\r\nstate\r\n";
    for (const transaction &entry : record.transactions)
        if (!entry.details.empty())
            appendtransactionlines(text, entry);
    return writefileatomic(statepath, text);
}

bool loadbill(bill &record)
{
    record = bill{};
    record.inuse = 1;
    record.name = "Kill";
    record.billtype = payasyougobill;
    record.amount = record.snapAbalance = 1000000 * moneyscale;
    record.snapApaymentdate = {1, 0, 2000};
    const std::optional<std::string> text = readwholefile(statepath, transactionfilelimit);
    if (!text)
        return true; // not saved yet: no entries
    if (!readtransactionfile(*text))
        return false;
    for (int slot = 0; slot < transactioncount; ++slot)
        record.transactions[slot] = purgedtransactiontable[std::size_t(slot)];
    return true;
}

// One turn of the child: top the bill up, save, archive, save.
void turn(bill &record)
{
    if (!loadbill(record))
        return;
    int next = 0;
    for (const transaction &entry : record.transactions)
        next = std::max(next, numberof(entry.details.str()) + 1);
    const int used = transactioncount - countfreetransactionslots(record);
    if (used < 390) {
        for (int added = used; added < 395; ++added) {
            movebilltransactions(record, 0, opentransactionslot);
            record.transactions[0] = entryof(next++);
        }
        runbillengine(record, today);
        savebill(record);
    }
    if (archivebilltransactions(record, folder, profilefile, today).outcome == archiveoutcome::archived)
        savebill(record);
}

// What the folder holds now: how many archives took each entry, and
// whether the saved bill and every archive read back whole.
struct found {
    std::map<int, int> archived;
    std::map<int, int> saved;
    int highest = -1;
    bool whole = true;
};

// An archive, once whole, is never written again (a new archive takes a new
// name), so each is read once: the loop would otherwise reread every earlier
// archive after every kill. One that changes size or time is read again.
struct readarchive {
    std::uintmax_t size = 0;
    fs::file_time_type written;
    std::vector<int> numbers;
};
std::map<std::string, readarchive> readarchives;

found look()
{
    found seen;
    for (const std::string &name : listfiles(folder, ".trn").value_or(std::vector<std::string>{})) {
        const fs::path path = folder + "/" + name;
        std::error_code error;
        const std::uintmax_t size = fs::file_size(path, error);
        const fs::file_time_type written = fs::last_write_time(path, error);
        const auto known = readarchives.find(name);
        if (error || known == readarchives.end() || known->second.size != size || known->second.written != written) {
            const std::optional<std::string> text = readwholefile(path.string(), transactionfilelimit);
            if (!text || !readtransactionfile(*text)) {
                std::fprintf(stderr, "%s does not read back whole\n", name.c_str());
                seen.whole = false;
                readarchives.erase(name);
                continue;
            }
            readarchive &entry = readarchives[name];
            entry = {size, written, {}};
            // The first entry, the bill's newest, is the one the archive kept.
            for (int slot = 1; slot < transactioncount; ++slot)
                if (const int number = numberof(purgedtransactiontable[std::size_t(slot)].details.str()); number >= 0)
                    entry.numbers.push_back(number);
        }
        for (const int number : readarchives[name].numbers) {
            ++seen.archived[number];
            seen.highest = std::max(seen.highest, number);
        }
    }
    const std::optional<std::string> state = readwholefile(statepath, transactionfilelimit);
    if (state && !readtransactionfile(*state)) {
        std::fprintf(stderr, "the saved bill does not read back whole\n");
        seen.whole = false;
    } else if (state) {
        for (int slot = 0; slot < transactioncount; ++slot)
            if (const int number = numberof(purgedtransactiontable[std::size_t(slot)].details.str()); number >= 0) {
                ++seen.saved[number];
                seen.highest = std::max(seen.highest, number);
            }
    }
    return seen;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = killrounds(argc, argv, 300);
    folder = killtestfolder("archivekill");
    if (folder.empty())
        return 2;
    statepath = folder + "/kill.state";

    const auto record = std::make_unique<bill>();
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i)
        turn(*record);
    const long turnus = long(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before).count() / 4);

    std::mt19937 random(std::random_device{}());
    int faults = 0;
    const auto fault = [&faults](const char *what, int number) {
        if (faults++ < 10)
            std::fprintf(stderr, "%s: entry %d\n", what, number);
    };
    for (int round = 0; round < rounds; ++round) {
        if (!killatrandom(random, 2 * turnus, [&record] {
                for (;;)
                    turn(*record);
            }))
            return 2;
        const found seen = look();
        if (!seen.whole && faults++ < 10)
            std::fprintf(stderr, "a file is torn after round %d\n", round);
        for (int number = 0; number <= seen.highest; ++number) {
            const int archived = seen.archived.count(number) ? seen.archived.at(number) : 0;
            if (archived == 0 && !seen.saved.count(number))
                fault("lost", number);
            if (archived > 1)
                fault("taken by two archives", number);
        }
    }
    // A turn after the kills leaves none of their half-written copies.
    turn(*record);
    for (const auto &entry : fs::directory_iterator(folder))
        if (const std::string target = savecopytarget(entry.path().filename().string());
            target.size() > 4 && target.compare(target.size() - 4, 4, ".trn") == 0)
            fault("a half-written copy stayed", -1);
    const found seen = look();
    fs::remove_all(folder);
    std::printf("%d archives killed: %d entries, %d faults\n", rounds, seen.highest + 1, faults);
    return faults == 0 ? 0 : 1;
}
