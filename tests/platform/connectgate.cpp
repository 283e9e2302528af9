// Preloaded into a program a test starts (LD_PRELOAD), it holds the program
// just after a connect to a local socket has succeeded, until the test lets
// it go: the moment between a connect and the first word, too short to hit
// from outside, made as long as the test needs. With ORVANE_TEST_CONNECTGATE
// naming a folder, a connect to a socket in that folder makes "connected"
// there and waits for "go"; any other connect passes.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

extern "C" int connect(int fd, const sockaddr *address, socklen_t size)
{
    using connectfunction = int (*)(int, const sockaddr *, socklen_t);
    static const auto next = reinterpret_cast<connectfunction>(::dlsym(RTLD_NEXT, "connect"));
    const int result = next(fd, address, size);
    const char *gate = std::getenv("ORVANE_TEST_CONNECTGATE");
    if (result != 0 || !gate || !address || address->sa_family != AF_UNIX)
        return result;
    const std::string folder(gate);
    const auto *local = reinterpret_cast<const sockaddr_un *>(address);
    const std::string path(local->sun_path, ::strnlen(local->sun_path, sizeof local->sun_path));
    if (path.rfind(folder + "/", 0) != 0)
        return result;
    const int saved = errno;
    const int mark = ::open((folder + "/connected").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (mark >= 0)
        ::close(mark);
    const timespec pause = {0, 10 * 1000 * 1000};
    while (::access((folder + "/go").c_str(), F_OK) != 0)
        ::nanosleep(&pause, nullptr);
    errno = saved;
    return result;
}
