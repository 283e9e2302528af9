#include "skin/tabletext.h"

#include "skin/textcode.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <ostream>
#include <stdexcept>
#include <type_traits>

#if defined(__SANITIZE_ADDRESS__)
#define TABLETEXT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABLETEXT_ASAN 1
#endif
#endif
#ifdef TABLETEXT_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace
{

// The short texts of the tables come from a pool of their own: the heap
// gives each block 8 bytes of its own and rounds it up to 16, so that a
// transaction's two dozen characters took 48 bytes and a profile at capacity
// carried more than a megabyte of that. The pool hands out blocks of their
// exact size from large pieces of the heap and keeps each size's freed
// blocks for the next text of that size. Its pieces are never given back:
// a profile loaded again, an undo point, fills the same sizes once more.
// Under the address sanitizer the blocks are whole 8-byte steps apart and
// only the text's own bytes are open, so that a read past its end is still
// caught.
#ifdef TABLETEXT_ASAN
constexpr std::size_t blockstep = 8;
void hideblock(const char *block, std::size_t size)
{
    ASAN_POISON_MEMORY_REGION(block, size);
}
void openblock(const char *block, std::size_t size)
{
    ASAN_UNPOISON_MEMORY_REGION(block, size);
}
#else
constexpr std::size_t blockstep = 1;
void hideblock(const char *, std::size_t) {}
void openblock(const char *, std::size_t) {}
#endif

// A freed block holds the next freed block of its size.
constexpr std::size_t linksize = sizeof(char *);
// Longer blocks are rare (a contact's comments) and come from the heap.
constexpr std::size_t largestpooledblock = 128;
constexpr std::size_t piecesize = std::size_t(64) << 10;

constexpr std::size_t roundedblock(std::size_t size)
{
    const std::size_t least = size < linksize ? linksize : size;
    return (least + blockstep - 1) / blockstep * blockstep;
}

char *nextof(const char *block)
{
    char *next;
    std::memcpy(&next, block, linksize);
    return next;
}

void setnext(char *block, char *next)
{
    std::memcpy(block, &next, linksize);
}

struct textpool {
    // The texts of a table may be read in on another thread than the one
    // that frees the old ones.
    std::mutex lock;
    char *freed[largestpooledblock + 1] = {};
    char *pieces = nullptr; // each piece starts with the one taken before it
    char *unused = nullptr; // the rest of the newest piece
    char *unusedend = nullptr;

    // A block of the size, of which the first used bytes are written.
    char *take(std::size_t size, std::size_t used)
    {
        const std::lock_guard<std::mutex> held(lock);
        if (char *block = freed[size]) {
            openblock(block, linksize);
            freed[size] = nextof(block);
            hideblock(block, size);
            openblock(block, used);
            return block;
        }
        if (std::size_t(unusedend - unused) < size) {
            // What is left of the piece is a free block of its own size.
            const std::size_t left = std::size_t(unusedend - unused);
            if (left >= roundedblock(1))
                give(unused, left - left % blockstep);
            char *const piece = static_cast<char *>(std::malloc(piecesize));
            if (!piece)
                return nullptr;
            setnext(piece, pieces);
            pieces = piece;
            unused = piece + roundedblock(linksize);
            unusedend = piece + piecesize;
            hideblock(unused, std::size_t(unusedend - unused));
        }
        char *const block = unused;
        unused += size;
        openblock(block, used);
        return block;
    }

    // Called with the lock held.
    void give(char *block, std::size_t size)
    {
        openblock(block, linksize);
        setnext(block, freed[size]);
        freed[size] = block;
        hideblock(block, size);
    }

    void put(char *block, std::size_t size)
    {
        const std::lock_guard<std::mutex> held(lock);
        give(block, size);
    }
};

// Constant-initialised and never destroyed: the tables' texts are freed by
// their own destructors at exit, in an order no global's destructor follows.
constinit textpool pool;
static_assert(std::is_trivially_destructible_v<textpool>);

char *newblock(std::size_t size, std::size_t used)
{
    char *const block = size <= largestpooledblock ? pool.take(size, used) : static_cast<char *>(std::malloc(size));
    if (!block)
        throw std::bad_alloc();
    return block;
}

} // namespace

std::string_view tabletext::longview() const noexcept
{
    longlength stored;
    std::memcpy(&stored, block + 1, sizeof stored);
    return std::string_view(block + 1 + sizeof stored, stored);
}

char *tabletext::makeblock(std::size_t size)
{
    if (size > std::numeric_limits<longlength>::max())
        throw std::length_error("tabletext: text too long");
    const bool islong = size >= longmark;
    const std::size_t head = headsize(size);
    char *const fresh = newblock(islong ? head + size : roundedblock(head + size), head + size);
    if (islong) {
        fresh[0] = static_cast<char>(longmark);
        const longlength stored = longlength(size);
        std::memcpy(fresh + 1, &stored, sizeof stored);
    } else {
        fresh[0] = static_cast<char>(size);
    }
    return fresh;
}

void tabletext::assign(std::string_view text)
{
    if (text.empty()) {
        release();
        return;
    }
    // The same length is written over in place: a record's text set again
    // (the reader filling a table anew, an edit) keeps its block. memmove,
    // since the text may be a part of this very block.
    if (block && size() == text.size()) {
        std::memmove(const_cast<char *>(view().data()), text.data(), text.size());
        return;
    }
    // The new block is filled before the old one goes, for the same reason.
    char *const fresh = makeblock(text.size());
    std::memcpy(fresh + headsize(text.size()), text.data(), text.size());
    release();
    block = fresh;
}

char *tabletext::resizeunwritten(std::size_t size)
{
    if (size == 0) {
        release();
        return nullptr;
    }
    if (block && this->size() == size)
        return const_cast<char *>(view().data());
    char *const fresh = makeblock(size);
    release();
    block = fresh;
    return fresh + headsize(size);
}

void tabletext::release() noexcept
{
    if (!block)
        return;
    const auto first = static_cast<unsigned char>(block[0]);
    const std::size_t size = first == longmark ? largestpooledblock + 1 : roundedblock(1 + std::size_t(first));
    if (size <= largestpooledblock)
        pool.put(block, size);
    else
        std::free(block);
    block = nullptr;
}

std::ostream &operator<<(std::ostream &stream, const tabletext &text)
{
    return stream << text.view();
}

std::string operator+(const std::string &a, const tabletext &b)
{
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined += a;
    joined += b.view();
    return joined;
}

std::string operator+(const tabletext &a, const std::string &b)
{
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined += a.view();
    joined += b;
    return joined;
}

std::string operator+(const char *a, const tabletext &b)
{
    return std::string(a) + b;
}

std::string operator+(const tabletext &a, const char *b)
{
    return a + std::string(b);
}

bool decodefiletext(std::string_view encoded, tabletext &text)
{
    if (!decodefiletextinto(encoded, text.resizeunwritten(decodedfiletextsize(encoded)))) {
        text.clear();
        return false;
    }
    return true;
}
