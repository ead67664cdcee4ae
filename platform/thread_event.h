// An auto-reset event with a timed wait, standing in for the event handles the streaming thread
// waits on, and the priority raise the streaming thread asks for. Standard threads underneath.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform {

class ThreadEvent {
public:
    ThreadEvent() = default;
    ThreadEvent(const ThreadEvent&) = delete;
    ThreadEvent& operator=(const ThreadEvent&) = delete;

    // Wakes one waiter, or the next one to wait when none waits now.
    void Set();
    // True when the event was signalled within the time; the signal is then used up.
    bool Wait(uint32_t milliseconds);

private:
    std::mutex mutex;
    std::condition_variable signal;
    bool signalled = false;
};

// Raises the calling thread above normal priority where the system allows it; quietly does
// nothing where it does not (an unprivileged process on Linux).
void RaiseCurrentThreadPriority();

} // namespace platform
