// SIGTERM and SIGINT: a program that takes them as a close request (the game) sees its window's
// close message; any other (a tool, a benchmark, a test) is killed by them, as by default. Each case
// runs in a fresh copy of this program, whose SDL has not started before it.
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include "platform/messages.h"
#include "platform/subsystems.h"
#include "platform/window.h"

namespace {
// Opens a window, raises the signal and pumps; leaves with 0 once the close message came, else 1.
// _exit: the copy must not run this program's clean-up, which would remove the folders it shares.
[[noreturn]] void RaiseAndPump(int signal, bool closeOnSignals) {
    // As a program started from a terminal finds it: a job put in the background of a shell
    // inherits SIGINT ignored, and keeps it so, as any program does.
    std::signal(signal, SIG_DFL);
    platform::CloseOnTerminationSignals(closeOnSignals);
    platform::Window::PreferOffscreenDriver();
    const std::unique_ptr<platform::Window> window = platform::Window::Open("signals", 64, 64, false, 255);
    if (!window)
        ::_exit(2);
    std::raise(signal);
    platform::Message message;
    for (int pump = 0; pump < 100; ++pump) {
        while (platform::PeekMessage(message)) {
            if (message.message == WM_CLOSE)
                ::_exit(0);
        }
    }
    ::_exit(1);
}
} // namespace

TEST(TerminationSignals, CloseTheGameAndKillAnyOtherProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(RaiseAndPump(signal, true), testing::ExitedWithCode(0), "") << "signal " << signal;
        EXPECT_EXIT(RaiseAndPump(signal, false), testing::KilledBySignal(signal), "") << "signal " << signal;
    }
}
