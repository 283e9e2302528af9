/*
 * Makes one scratch folder per process on its first call and hands back the same one after that;
 * the folder is removed at exit. writeinput fills a file in it with raw POSIX calls, so a short or
 * interrupted write is caught rather than left buffered.
 */
#include "fuzzfiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fuzzfiles
{

namespace
{

// Stays empty until mkdtemp succeeds, so a failed attempt is tried again on the next call.
std::string folder;

void removefolder()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal at exit from throwing.
    std::filesystem::remove_all(folder, ignored);
}

// /dev/shm is memory on Linux; elsewhere the usual temporary folder.
std::string base()
{
    // X_OK is needed too, since making entries in a folder takes search permission as well as
    // write.
    if (::access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    const char *temporary = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    return temporary && *temporary ? temporary : "/tmp";
}

} // namespace

const std::string &scratchfolder()
{
    if (folder.empty()) {
        std::string pattern = base() + "/orvane-fuzz-XXXXXX";
        // mkdtemp replaces the six X's in place, which is why it is handed the string's own
        // buffer.
        if (!::mkdtemp(pattern.data())) {
            std::perror("fuzz: no scratch folder");
            std::abort();
        }
        folder = pattern;
        std::atexit(removefolder);
    }
    return folder;
}

void writeinput(const std::string &path, const std::uint8_t *data, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::size_t written = 0;
    while (fd >= 0 && written < size) {
        const ssize_t count = ::write(fd, data + written, size - written);
        // A signal from the fuzzer can interrupt the write, which is then retried.
        if (count < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as a failure, so the loop cannot spin forever.
        if (count <= 0)
            break;
        written += std::size_t(count);
    }
    // close is checked too, since a write error may only show there.
    if (fd < 0 || written < size || ::close(fd) != 0) {
        std::perror(("fuzz: cannot write " + path).c_str());
        std::abort();
    }
}

} // namespace fuzzfiles
