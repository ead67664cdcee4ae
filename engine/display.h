// The one game window: its OpenGL context, the display mode, frame pacing, the message pump and
// the window procedure that hands every message to the game's hook first. All state is static.
// Leans on platform/window.h and platform/messages.h.
#pragma once

#include <cstdint>

#include "platform/messages.h"

// The game's window-message hook; its result is ignored.
using KMessageCallback = int (*)(platform::Window* window, unsigned int message, platform::WParam wParam,
                                 platform::LParam lParam);

class KDisplay {
public:
    KDisplay();
    ~KDisplay();
    KDisplay(const KDisplay&) = delete;
    KDisplay& operator=(const KDisplay&) = delete;

    // Window, context and display modes.
    bool CreateGameWindow(short width, short height, short depth, bool windowed, const char* title);
    static bool HasTextureRectangle() { return TextureRectangle != 0; }
    // Lets tests take the path of a context without rectangle textures on a driver that has them.
    static void SetTextureRectangleForTests(bool available) { TextureRectangle = available ? 1 : 0; }
    static void SetTitle(const char* title);
    static bool SetDisplayMode(short width, short height, short depth);
    static void RestoreDisplayMode();

    // Frames and messages.
    static void SetMessageCallback(KMessageCallback hook);
    static void SetMaxFrameRate(int framesPerSecond);
    static void FlipBackBuffer(bool waitWhileInactive, bool resetView);
    static void PumpMessage();
    static bool IsQuitRequested() { return QuitRequested != 0; }
    static void RequestQuit();
    static bool IsForeground();
    static platform::LResult WindowProc(platform::Window* window, unsigned int message,
                                        platform::WParam wParam, platform::LParam lParam);

    // The pacing rule, apart from the clock so that it can be driven with any clock value:
    // whether a present that began at t0 must wait, and whether the wait is over at now.
    static bool MustWait(std::uint32_t t0, std::uint32_t lastPresent, int period);
    static bool WaitIsOver(std::uint32_t now, std::uint32_t lastPresent, int period);
    // Waits as a present does (busy, on the given clock) and returns the new last-present time.
    static std::uint32_t PaceFrame(std::uint32_t t0, std::uint32_t lastPresent, int period,
                                   std::uint32_t (*clock)());

    static int GetFramePeriod() { return FramePeriod; }
    static std::uint32_t GetLastPresentTime() { return LastPresentTime; }
    static platform::Window* GetWindow() { return window; }

    // Client size and depth of the window (read where cells off the screen are skipped).
    static short ScreenWidth;
    static short ScreenHeight;
    static short ColorDepth;

private:
    static bool CreateGLContext(short depth);
    static int SelectPixelFormat(platform::Window* deviceContext, int colorBits);
    static void InitGLView(int width, int height);
    static void Dispatch(const platform::Message& message);
    static void RunBackgroundLoop();

    static unsigned char FullScreen;
    static unsigned char SwapControl;
    static unsigned char TextureRectangle;
    static unsigned char QuitRequested;
    static int FramePeriod;
    static std::uint32_t LastPresentTime;
    static KMessageCallback messageCallback;
    static platform::Window* window;
    static platform::Window* deviceContext; // the window whose buffers are swapped
    static bool glContextMade;
};
