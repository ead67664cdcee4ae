// Auto-reset event on a condition variable, and the calling thread's priority through its nice
// value (Linux gives every thread its own).
#include "platform/thread_event.h"

#include <chrono>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

void ThreadEvent::Set() {
    {
        std::lock_guard<std::mutex> hold(mutex);
        signalled = true;
    }
    signal.notify_one();
}

bool ThreadEvent::Wait(uint32_t milliseconds) {
    std::unique_lock<std::mutex> hold(mutex);
    if (!signal.wait_for(hold, std::chrono::milliseconds(milliseconds), [this] { return signalled; }))
        return false;
    signalled = false;
    return true;
}

void RaiseCurrentThreadPriority() {
    // A nice value of -5 sits above the normal 0 without starving the rest of the system.
    const id_t thread = static_cast<id_t>(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, thread, -5);
}

} // namespace platform
