// Whole files read in place: a file's bytes mapped from the system's file
// cache rather than copied, for the large files the organiser reads once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A whole file's bytes where the system already holds them: a regular file
// of the disk is mapped from the file cache, read-only, instead of being copied
// into fresh memory (a full profile's data file is megabytes, and clearing that
// many fresh pages costs more than reading them); the program's own files are
// copied. The bytes stay valid while the value lives.
class wholefile
{
  public:
    wholefile() = default;
    wholefile(const wholefile &) = delete;
    wholefile &operator=(const wholefile &) = delete;
    wholefile(wholefile &&other) noexcept;
    wholefile &operator=(wholefile &&other) noexcept;
    ~wholefile();
    std::string_view text() const;

  private:
    friend std::optional<wholefile> mapwholefile(const std::string &path, std::uint64_t limit);
    void *mapping = nullptr;
    std::size_t mappedsize = 0;
    std::string copy; // when the file could not be mapped
};
// As readwholefile: nothing when the file is missing, unreadable, not a
// regular file or larger than the limit.
std::optional<wholefile> mapwholefile(const std::string &path, std::uint64_t limit = 64u << 20);
