// The game window and its OpenGL context: a fixed-size, centred, non-resizable SDL window with the
// title as caption and a double-buffered RGBA compatibility context without depth or stencil.
#pragma once

#include <memory>

namespace platform {

class Window {
public:
    // Opens a window with a client area of width x height, centred on the primary screen (or full
    // screen in the chosen display mode), or with the client area's top-left corner at (x, y) of
    // the primary screen. colorBits 255 takes as many colour bits as offered.
    // Null when no window can be made; also, with one line on stderr, when there is no screen (SDL
    // found only its offscreen or dummy driver and none was asked for by name).
    static constexpr int kCentred = -0x7FFF;
    static std::unique_ptr<Window> Open(const char* title, int width, int height, bool fullScreen,
                                        int colorBits, int x = kCentred, int y = kCentred);
    // The primary screen's size in pixels, also while no window is open; false when there is no
    // screen (as Open counts screens). The screen is then kept for the window that follows.
    static bool GetScreenSize(int& width, int& height);
    // Keeps the screen open once the last window has closed, until the next window opens (or
    // ReleaseScreen), so that one window can follow another on the same connection: an X server
    // whose last client leaves resets, and turns the next one away for a moment.
    static void KeepScreen();
    static void ReleaseScreen();
    // Tests and tools: windows open on SDL's offscreen driver (no screen needed), unless the
    // environment's SDL_VIDEODRIVER names another.
    static void PreferOffscreenDriver();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window's pixel format: 1 accelerated, 2 any double-buffered RGBA, 0 none (the window
    // could only be opened without OpenGL).
    int GetPixelFormat() const { return pixelFormat; }
    bool CreateGLContext();
    bool MakeCurrent();
    void DeleteGLContext();
    void SwapBuffers();
    // False when the platform cannot set a swap interval.
    bool SetSwapInterval(int interval);

    void SetTitle(const char* title);
    void Minimise();
    void SetFullScreen(bool on);
    unsigned int GetId() const;
    int GetClientWidth() const;
    int GetClientHeight() const;

    // In front: it has the input focus (or the platform never said otherwise) and is neither
    // hidden nor minimised. The message queue keeps this up to date as it turns events into
    // messages.
    bool IsInFront() const { return focused && visible; }
    void NoteFocus(bool on) { focused = on; }
    void NoteVisible(bool on) { visible = on; }
    // The pointer is over the window (or the platform never said otherwise), noted by the message
    // queue as it enters and leaves. A held button keeps it captured, and the window's, outside.
    bool HasPointer() const { return pointerInside; }
    void NotePointer(bool inside) { pointerInside = inside; }

    // The open window an event's window id names, or null.
    static Window* FromId(unsigned int id);

private:
    Window() = default;

    void* sdlWindow = nullptr;
    void* glContext = nullptr;
    int pixelFormat = 0;
    bool focused = true;
    bool visible = true;
    bool pointerInside = true;
};

} // namespace platform
