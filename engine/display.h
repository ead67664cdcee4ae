// The one game window: its OpenGL context, the display mode, frame pacing, the message pump and
// the window procedure that hands every message to the game's hook first. All state is static.
// Leans on platform/window.h and platform/messages.h.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/messages.h"
#include "platform/virtual_keys.h"

// What the game's window-message hook receives, in the engine's names, so that game code never
// names the platform: the window, the message number (WM_...), its two parameters (a virtual key
// VK_... or MK_LBUTTON in wParam, a client point in lParam) and that point.
using KWindow = platform::Window;
using KMessage = unsigned int;
using KWParam = platform::WParam;
using KLParam = platform::LParam;
using KLResult = platform::LResult;
struct KPoint {
    int x = 0;
    int y = 0;
};
// The point a mouse message carries: x the low 16 bits of lParam, y the high 16 bits, both signed (a
// captured drag goes on past the window's left and top edges).
constexpr KPoint KPointOf(KLParam lParam) {
    return KPoint{platform::PointParamX(lParam), platform::PointParamY(lParam)};
}
// The lParam of a mouse message at a client point (for tools and tests that send messages).
constexpr KLParam KPointParam(int x, int y) {
    return platform::MakePointParam(x, y);
}

// The game's window-message hook; its result is ignored.
using KMessageCallback = int (*)(KWindow* window, KMessage message, KWParam wParam, KLParam lParam);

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
    // Tests and tools: the window opens on the offscreen driver, which needs no screen.
    static void UseOffscreenDriver();
    // The game's program, before its first window: SIGINT and SIGTERM ask to close, as the close
    // box does. Without it (tools, tests) they end the program at once.
    static void CloseOnTerminationSignals();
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
    static KLResult WindowProc(KWindow* window, KMessage message, KWParam wParam, KLParam lParam);

    // The pacing rule, apart from the clock so that it can be driven with any clock value:
    // whether a present that began at t0 must wait, and whether the wait is over at now.
    static bool MustWait(std::uint32_t t0, std::uint32_t lastPresent, int period);
    static bool WaitIsOver(std::uint32_t now, std::uint32_t lastPresent, int period);
    // Waits as a present does (busy, on the given clock) and returns the new last-present time.
    static std::uint32_t PaceFrame(std::uint32_t t0, std::uint32_t lastPresent, int period,
                                   std::uint32_t (*clock)());

    static int GetFramePeriod() { return FramePeriod; }
    static std::uint32_t GetLastPresentTime() { return LastPresentTime; }
    static KWindow* GetWindow() { return window.get(); }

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
    static std::unique_ptr<platform::Window> window;
    static platform::Window* deviceContext; // the window whose buffers are swapped
    static bool glContextMade;
};
