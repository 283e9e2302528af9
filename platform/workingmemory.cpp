#include "platform/workingmemory.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace
{

constexpr std::uintptr_t largepage = std::uintptr_t(2) << 20;
// The heap the organiser reserves at start-up: its tables, skin pictures and
// window images fit with room to spare. Only what is used becomes resident.
constexpr std::size_t reservedheap = std::size_t(64) << 20;
// The largest block the heap hands out itself (the allocator's own limit).
constexpr std::size_t largestheapblock = std::size_t(32) << 20;

// The part of the heap given large pages, whole large pages only.
std::uintptr_t largepagesfirst = 0;
std::uintptr_t largepageslast = 0;
// The heap's free space below the first large page, held during the start so
// that what the start allocates lands in large pages. Never written: it takes
// no memory, only addresses.
void *belowlargepages = nullptr;

void advicelargepages(char *begin, char *end)
{
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + largepage - 1) & ~(largepage - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) & ~(largepage - 1);
    if (last > first && madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE) == 0) {
        largepagesfirst = first;
        largepageslast = last;
    }
}

} // namespace

void reserveworkingmemory()
{
    static bool reserved = false;
    if (reserved)
        return;
    reserved = true;
    // One heap for every thread: the few threads Qt starts (the X events', the
    // session bus's) allocate little, and an arena of their own each keeps
    // its own pages and free blocks resident beside the main heap.
    mallopt(M_ARENA_MAX, 1);
    // Pictures come from the heap rather than from mappings of their own, and
    // memory given back is kept for the next picture instead of being returned
    // and faulted in again.
    mallopt(M_MMAP_THRESHOLD, int(largestheapblock));
    mallopt(M_TRIM_THRESHOLD, int(reservedheap * 2));
    // Grow the heap once by the whole reserve: a block larger than what is
    // left at its top makes it grow by the block and the padding.
    mallopt(M_TOP_PAD, int(reservedheap));
    char *before = static_cast<char *>(sbrk(0));
    // volatile: the block is there to grow the heap, not to be optimised away
    void *volatile probe = std::malloc(largestheapblock / 2);
    char *after = static_cast<char *>(sbrk(0));
    // The probe came from the start of the heap's free top, its block's head
    // just before it: where the next blocks will come from.
    constexpr std::size_t blockhead = 2 * sizeof(std::size_t);
    const std::uintptr_t freefrom = probe ? reinterpret_cast<std::uintptr_t>(probe) - blockhead : 0;
    std::free(probe);
    mallopt(M_TOP_PAD, 128 * 1024);
    if (before != reinterpret_cast<char *>(-1) && after > before)
        advicelargepages(before, after);
    // A block as long as the way from there to the first large page takes it.
    if (freefrom != 0 && largepagesfirst > freefrom + 2 * blockhead)
        belowlargepages = std::malloc(largepagesfirst - freefrom - blockhead);
}

void releaseunusedmemory()
{
    // The start is over: small pages from now on. A large page holding one
    // live block is 2 MB resident, and the system would gather freed small
    // pages into large ones again, whole, behind the trim below.
    if (largepageslast > largepagesfirst) {
        madvise(reinterpret_cast<void *>(largepagesfirst), largepageslast - largepagesfirst, MADV_NOHUGEPAGE);
        largepagesfirst = largepageslast = 0;
    }
    std::free(std::exchange(belowlargepages, nullptr));
    // Also the free pages inside the heap, not only those at its top.
    malloc_trim(0);
}
