// The per-frame side of the display: presenting and pacing, the message pump, the background
// loop and the window procedure.
#include "engine/display.h"

#include "engine/gl.h"
#include "engine/graphic.h"
#include "engine/system.h"
#include "platform/window.h"

unsigned char KDisplay::QuitRequested = 0;
int KDisplay::FramePeriod = 14;
std::uint32_t KDisplay::LastPresentTime = 0;
KMessageCallback KDisplay::messageCallback = nullptr;

void KDisplay::SetMessageCallback(KMessageCallback hook) {
    messageCallback = hook;
}

void KDisplay::SetMaxFrameRate(int framesPerSecond) {
    if (framesPerSecond > 0) {
        FramePeriod = 1000 / framesPerSecond;
        return;
    }
    FramePeriod = 0;
    if (framesPerSecond < 0 && SwapControl && window)
        window->SetSwapInterval(0);
}

bool KDisplay::MustWait(std::uint32_t t0, std::uint32_t lastPresent, int period) {
    return period != 0 && t0 - lastPresent <= static_cast<std::uint32_t>(period);
}

bool KDisplay::WaitIsOver(std::uint32_t now, std::uint32_t lastPresent, int period) {
    return now - lastPresent >= static_cast<std::uint32_t>(period);
}

std::uint32_t KDisplay::PaceFrame(std::uint32_t t0, std::uint32_t lastPresent, int period,
                                  std::uint32_t (*clock)()) {
    // A busy wait: it gives the most even spacing the clock allows.
    if (MustWait(t0, lastPresent, period)) {
        while (!WaitIsOver(clock(), lastPresent, period)) {
        }
    }
    return clock();
}

void KDisplay::FlipBackBuffer(bool waitWhileInactive, bool resetView) {
    const std::uint32_t t0 = KSystem::GetMilliseconds();
    if (SwapControl && deviceContext)
        deviceContext->SetSwapInterval(1);
    // A swap flushes the drawing on a window system, but not on the offscreen driver, whose swap
    // of a buffer that is never shown does nothing: there the frames' drawing would pile up in
    // the driver (tens of megabytes a minute) for as long as the program runs.
    glFlush();
    if (deviceContext)
        deviceContext->SwapBuffers();
    if (resetView)
        KGraphic::ResetView();
    PumpMessage();
    LastPresentTime = PaceFrame(t0, LastPresentTime, FramePeriod, KSystem::GetMilliseconds);
    if (waitWhileInactive && !IsForeground())
        RunBackgroundLoop();
}

void KDisplay::RunBackgroundLoop() {
    // The game stands still here; sounds and music go on playing on their own.
    while (window && !IsForeground() && !QuitRequested) {
        platform::Message message;
        if (!platform::WaitMessage(message))
            return;
        if (message.message != WM_QUIT)
            Dispatch(message);
    }
}

void KDisplay::PumpMessage() {
    platform::Message message;
    if (platform::PeekMessage(message) && message.message != WM_QUIT)
        Dispatch(message);
}

void KDisplay::Dispatch(const platform::Message& message) {
    // Events that stand for no message have number 0: there is nothing to hand on.
    if (message.message != 0)
        WindowProc(message.window, message.message, message.wParam, message.lParam);
}

void KDisplay::RequestQuit() {
    QuitRequested = 1;
    platform::PostQuitMessage(0);
}

bool KDisplay::IsForeground() {
    return window && window->IsInFront();
}

KLResult KDisplay::WindowProc(KWindow* target, KMessage message, KWParam wParam, KLParam lParam) {
    if (messageCallback)
        messageCallback(target, message, wParam, lParam);
    switch (message) {
    case WM_CLOSE:
    case WM_DESTROY:
        // The window stays until shut-down destroys it; the main loop ends on the flag.
        QuitRequested = 1;
        return 0;
    case WM_PAINT:
        if (!IsForeground())
            FlipBackBuffer(true, true);
        return 0;
    case WM_ACTIVATEAPP:
        if (FullScreen && window) {
            if (wParam == 0) {
                RestoreDisplayMode();
                window->Minimise();
            } else {
                SetDisplayMode(ScreenWidth, ScreenHeight, ColorDepth);
            }
        }
        return 0;
    default:
        return 0;
    }
}
