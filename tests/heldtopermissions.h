// Root reads and writes a file whatever its permissions say: while one of
// these stands, the thread that made it is held to them, as any other user
// is (the capabilities it gives up are the thread's own).
#pragma once

#include <algorithm>
#include <iterator>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class heldtopermissions
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct kept[_LINUX_CAPABILITY_U32S_3]{};

  public:
    heldtopermissions()
    {
        ::syscall(SYS_capget, &header, kept);
        __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(kept), std::end(kept), std::begin(held));
        held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &header, held);
    }
    ~heldtopermissions()
    {
        ::syscall(SYS_capset, &header, kept);
    }
    heldtopermissions(const heldtopermissions &) = delete;
    heldtopermissions &operator=(const heldtopermissions &) = delete;
};
