// Closing a file descriptor the one way the platform layer does.
#pragma once

#include <unistd.h>

// Closes fd when it is one (not -1). Linux frees the descriptor even when
// close reports EINTR: never retry.
inline void closedescriptor(int fd)
{
    if (fd >= 0)
        ::close(fd);
}
