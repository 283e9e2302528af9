#include "skin/tabletext.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>

std::string_view tabletext::longview() const noexcept
{
    longlength stored;
    std::memcpy(&stored, block + 1, sizeof stored);
    return std::string_view(block + 1 + sizeof stored, stored);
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
    if (text.size() > std::numeric_limits<longlength>::max())
        throw std::length_error("tabletext: text too long");
    const bool islong = text.size() >= longmark;
    const std::size_t head = islong ? 1 + sizeof(longlength) : 1;
    // The new block is filled before the old one goes, for the same reason.
    char *const fresh = static_cast<char *>(std::malloc(head + text.size()));
    if (!fresh)
        throw std::bad_alloc();
    if (islong) {
        fresh[0] = static_cast<char>(longmark);
        const longlength stored = longlength(text.size());
        std::memcpy(fresh + 1, &stored, sizeof stored);
    } else {
        fresh[0] = static_cast<char>(text.size());
    }
    std::memcpy(fresh + head, text.data(), text.size());
    release();
    block = fresh;
}

void tabletext::release() noexcept
{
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
