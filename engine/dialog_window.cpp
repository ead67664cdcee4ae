// The dialog's window: a platform window with its own OpenGL context, set up for 2D drawing the way
// the game window is.
#include "engine/dialog_window.h"

#include "engine/gl.h"
#include "engine/graphic.h"
#include "platform/window.h"

KDialogWindow::KDialogWindow() = default;

KDialogWindow::~KDialogWindow() {
    Close();
}

bool KDialogWindow::GetScreenSize(int& width, int& height) {
    return platform::Window::GetScreenSize(width, height);
}

bool KDialogWindow::Open(const char* caption, int x, int y, short width, short height) {
    Close();
    // The false asks for a window rather than full screen, and 255 is what a depth of -1 becomes
    // under the game window's depth & 0xFF.
    window = platform::Window::Open(caption, width, height, false, 255, x, y);
    if (!window)
        return false;
    // The GL calls below need a current context; on failure Close drops the window, so IsOpen
    // reports false.
    if (!window->CreateGLContext() || !window->MakeCurrent()) {
        Close();
        return false;
    }
    // Shapes flip y with this height: in a window 200 high, y = 10 is drawn at GL y 190.
    KGraphic::SetScreenSize(width, height, -1);
    glViewport(0, 0, width, height);
    glDisable(GL_LIGHTING);
    KGraphic::ResetView();
    return true;
}

void KDialogWindow::Close() {
    // Does nothing when no window is held, so Open and the destructor call it unconditionally.
    window.reset();
}

void KDialogWindow::KeepScreen() {
    platform::Window::KeepScreen();
}

void KDialogWindow::ReleaseScreen() {
    platform::Window::ReleaseScreen();
}

void KDialogWindow::Present() {
    if (window)
        window->SwapBuffers();
}

bool KDialogWindow::WaitMessage(KQueuedMessage& out) {
    return platform::WaitMessage(out);
}
