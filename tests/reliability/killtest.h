// What the kill tests share: how many rounds they run, the folder they kill
// their writers in, the kill itself, and how they tell what they find.
#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <type_traits>

#include <sched.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

// The rounds the command line asks for, or the test's own number.
inline int killrounds(int argc, char **argv, int otherwise)
{
    return argc > 1 ? std::atoi(argv[1]) : otherwise;
}

// A folder of the test's own, in memory where there is such a file system: a
// kill cuts the same steps there, without waiting on a disk for every sync.
// Empty when none could be made.
inline std::filesystem::path killtestfolder(const std::string &what)
{
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / ("orvane-" + what + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        return {};
    return pattern;
}

// The first few faults are told; the count says the rest.
inline void tellfault(int &faults, const std::string &what)
{
    if (faults++ < 10)
        std::fprintf(stderr, "%s\n", what.c_str());
}

// Runs `work` in a child process and kills it with SIGKILL at a random moment
// up to `upto` microseconds after the work began. Work that takes a call is
// given one to say that it begins now, so that what comes before it (the
// child's own set-up) is never cut; other work begins at the fork. A child
// whose work ends waits to be killed. False where no child could be made.
template <typename Work> bool killatrandom(std::mt19937 &random, long upto, Work work)
{
    static int *const began =
        static_cast<int *>(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const auto begin = [] { __atomic_store_n(began, 1, __ATOMIC_RELAXED); };
    constexpr bool saysbegin = std::is_invocable_v<Work, decltype(begin)>;
    if (saysbegin) {
        if (began == MAP_FAILED)
            return false;
        __atomic_store_n(began, 0, __ATOMIC_RELAXED);
    }
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if constexpr (saysbegin)
            work(begin);
        else
            work();
        for (;;)
            pause();
    }
    if constexpr (saysbegin)
        while (!__atomic_load_n(began, __ATOMIC_RELAXED))
            sched_yield();
    usleep(std::uniform_int_distribution<useconds_t>(0, useconds_t(upto))(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return true;
}
