#include "platform/startupwork.h"

#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>
#include <utility>

namespace
{

// Joined at the latest when the program ends: a start that fails before it
// waits for the work ends with the work still running.
struct workerthread {
    std::thread thread;
    ~workerthread()
    {
        if (thread.joinable())
            thread.join();
    }
};

std::mutex workerlock;
workerthread worker;

void joinworker()
{
    const std::lock_guard<std::mutex> hold(workerlock);
    if (worker.thread.joinable())
        worker.thread.join();
}

} // namespace

bool startstartupwork(std::function<void()> work)
{
    // Once, for every fork from then on, whichever thread forks: it waits
    // for the work to end before the child is made. Without that wait the
    // work is not run at all.
    static const bool forkwaits = pthread_atfork(joinworker, nullptr, nullptr) == 0;
    if (!forkwaits)
        return false;
    joinworker();
    const std::lock_guard<std::mutex> hold(workerlock);
    try {
        worker.thread = std::thread(std::move(work));
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

void finishstartupwork()
{
    joinworker();
}
