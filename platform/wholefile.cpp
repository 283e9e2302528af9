/*
 * Loads a whole file for reading. mapwholefile maps a regular disk file read-only. It falls back
 * to a copied string for an empty file, an unmappable one, or a path starting ":/". The wholefile
 * value owns whichever it got: the destructor unmaps a mapping, and text() returns the mapping or
 * else the copy.
 */
#include "platform/wholefile.h"

#include "platform/files.h"

#include <sys/mman.h>
#include <unistd.h>
#include <utility>

wholefile::wholefile(wholefile &&other) noexcept
    : mapping(std::exchange(other.mapping, nullptr)), mappedsize(std::exchange(other.mappedsize, 0)),
      copy(std::move(other.copy))
{
}

wholefile &wholefile::operator=(wholefile &&other) noexcept
{
    // Swapping hands this object's old mapping to other, which unmaps it when it is destroyed, so
    // no mapping is leaked or unmapped twice.
    std::swap(mapping, other.mapping);
    std::swap(mappedsize, other.mappedsize);
    std::swap(copy, other.copy);
    return *this;
}

wholefile::~wholefile()
{
    if (mapping)
        ::munmap(mapping, mappedsize);
}

std::string_view wholefile::text() const
{
    if (mapping)
        return {static_cast<const char *>(mapping), mappedsize};
    return copy;
}

std::optional<wholefile> mapwholefile(const std::string &path, std::uint64_t limit)
{
    wholefile file;
    // Paths starting ":/" never reach the disk calls and go straight to readwholefile.
    if (path.rfind(":/", 0) != 0) {
        std::uint64_t size = 0;
        const int fd = openregularfile(path, limit, &size);
        if (fd < 0)
            return std::nullopt;
        // mmap refuses a zero length, so an empty file counts as not mapped and takes the copy
        // path; the mapping outlives the descriptor closed next.
        void *mapping =
            size > 0 ? ::mmap(nullptr, std::size_t(size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : MAP_FAILED;
        ::close(fd);
        if (mapping != MAP_FAILED) {
            file.mapping = mapping;
            file.mappedsize = std::size_t(size);
            return file;
        }
    }
    // An empty file, one the system would not map, or one of the program's own.
    std::optional<std::string> contents = readwholefile(path, limit);
    if (!contents)
        return std::nullopt;
    file.copy = std::move(*contents);
    return file;
}
