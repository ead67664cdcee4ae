// A window of its own for a modal dialog drawn with the engine, open while no game window is: a
// fixed client size at a chosen place on the primary screen, a caption, an OpenGL context in which
// KGraphic and KBitmapFont draw, and the wait for the next message. Leans on platform/window.h and
// platform/messages.h.
#pragma once

#include <memory>

#include "engine/display.h"

// One message as the queue hands it over: the window it belongs to (null for none), its number
// and its two parameters.
using KQueuedMessage = platform::Message;

class KDialogWindow {
public:
    KDialogWindow();
    ~KDialogWindow();
    KDialogWindow(const KDialogWindow&) = delete;
    KDialogWindow& operator=(const KDialogWindow&) = delete;

    // The primary screen's size in pixels; false when there is no screen to show a window on. The
    // screen stays open for the window that follows.
    static bool GetScreenSize(int& width, int& height);
    // Opens the window with its client area's top-left corner at (x, y), makes its context current
    // and sets the engine's screen size and 2D view to the client area. False when there is no
    // window or no OpenGL context (nothing stays open then).
    bool Open(const char* caption, int x, int y, short width, short height);
    // Pictures loaded while it is open must be freed before it closes: their textures live in its
    // context.
    void Close();
    // The next window (the game's, after the dialog) opens on the screen this one leaves, without
    // the program letting go of the screen in between; ReleaseScreen lets go when none follows.
    static void KeepScreen();
    static void ReleaseScreen();
    bool IsOpen() const { return window != nullptr; }
    KWindow* GetWindow() const { return window.get(); }
    // Shows the frame drawn since the last present.
    void Present();
    // Waits for the next message of any window; false when there is nothing to wait on.
    static bool WaitMessage(KQueuedMessage& out);

private:
    std::unique_ptr<KWindow> window;
};
