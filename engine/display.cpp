// The game window, its OpenGL context and the display modes.
#include "engine/display.h"

#include <cstring>

#include "engine/gl.h"
#include "engine/graphic.h"
#include "engine/input_state.h"
#include "engine/system.h"
#include "platform/display_mode.h"
#include "platform/subsystems.h"
#include "platform/window.h"

short KDisplay::ScreenWidth = 0;
short KDisplay::ScreenHeight = 0;
short KDisplay::ColorDepth = 0;
unsigned char KDisplay::FullScreen = 0;
unsigned char KDisplay::SwapControl = 0;
unsigned char KDisplay::TextureRectangle = 0;
std::unique_ptr<platform::Window> KDisplay::window;
platform::Window* KDisplay::deviceContext = nullptr;

KDisplay::KDisplay() {
    FullScreen = 0;
    QuitRequested = 0;
    KSystem::InitClock();
    messageCallback = nullptr;
}

KDisplay::~KDisplay() {
    KInputState::ShowPointer();
    if (window)
        window->DeleteGLContext();
    deviceContext = nullptr;
    if (window) {
        // The destroy message passes through the window procedure, as a destroyed window's would.
        WindowProc(window.get(), WM_DESTROY, 0, 0);
        window.reset();
        // The polled input no longer names a window that is gone.
        KInputState::Init(nullptr);
    }
    RestoreDisplayMode();
    SwapControl = 0;
    TextureRectangle = 0;
    QuitRequested = 1;
}

void KDisplay::UseOffscreenDriver() {
    platform::Window::PreferOffscreenDriver();
}

void KDisplay::CloseOnTerminationSignals() {
    platform::CloseOnTerminationSignals(true);
}

bool KDisplay::CreateGameWindow(short width, short height, short depth, bool windowed, const char* title) {
    ScreenWidth = width;
    ScreenHeight = height;
    ColorDepth = depth;
    KGraphic::SetScreenSize(width, height, depth);
    if (windowed) {
        FullScreen = 0;
        if (depth != -1)
            SetDisplayMode(-1, -1, depth);
    } else {
        FullScreen = 1;
    }
    window = platform::Window::Open(title, width, height, !windowed, depth & 0xFF);
    if (!window)
        return false;
    // A full-screen mode belongs to a window here, so it is asked for once the window exists (75 Hz
    // first, then any rate); its result is not looked at.
    if (FullScreen)
        SetDisplayMode(width, height, depth);
    window->SetTitle(title);
    KInputState::Init(window.get());
    // Nothing after a failed context needs the steps below, and they would draw without one.
    if (!CreateGLContext(depth))
        return false;

    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions) {
        TextureRectangle = std::strstr(extensions, "GL_EXT_texture_rectangle") ||
                           std::strstr(extensions, "GL_NV_texture_rectangle");
    }
    // The platform's swap-interval control stands for the swap-control extension.
    SwapControl = window->SetSwapInterval(1) ? 1 : 0;

    KGraphic::SetScreenSize(width, height, depth);
    KInputState::Init(window.get());
    KSystem::Init();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    FlipBackBuffer(true, true);
    InitGLView(width, height);
    glViewport(0, 0, width, height);
    KGraphic::ResetView();
    return true;
}

bool KDisplay::CreateGLContext(short depth) {
    deviceContext = window.get();
    if (SelectPixelFormat(deviceContext, depth & 0xFF) == 0) {
        KSystem::ShowMessage("Could not select fixel format",
                             "OpenGl error : video drivers probably missing.");
        return false;
    }
    if (!window->CreateGLContext()) {
        KSystem::ShowMessage("Could not create openGL Context", "OpenGl error");
        return false;
    }
    if (!window->MakeCurrent()) {
        KSystem::ShowMessage("Could not make  openGL Context", "OpenGl error");
        return false;
    }
    return true;
}

int KDisplay::SelectPixelFormat(platform::Window* target, int /*colorBits: chosen with the window*/) {
    // The window chose its format when it opened: accelerated first, then any double-buffered RGBA.
    const int format = target ? target->GetPixelFormat() : 0;
    if (format == 0)
        KSystem::ShowMessage("Could not initialize openGL", "Please install your video drivers");
    return format;
}

void KDisplay::InitGLView(int width, int height) {
    glViewport(0, 0, width, height);
    glShadeModel(GL_SMOOTH);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void KDisplay::SetTitle(const char* title) {
    if (window)
        window->SetTitle(title);
}

bool KDisplay::SetDisplayMode(short width, short height, short depth) {
    if (width > 0 && height > 0) {
        return platform::ChangeDisplayMode(window.get(), width, height, depth, 75) ||
               platform::ChangeDisplayMode(window.get(), width, height, depth, platform::kAnyRefreshRate);
    }
    return platform::ChangeDisplayMode(window.get(), width, height, depth, 0);
}

void KDisplay::RestoreDisplayMode() {
    platform::RestoreDesktopMode(window.get());
}
