// The game window on SDL2. Video is brought up with the first window and taken down with it, so a
// program (or a test) may open and close windows one after the other.
#include "platform/window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/subsystems.h"

namespace platform {
namespace {
constexpr const char* kDataName = "qv.window";
bool screenKept = false;

void SetContextAttributes(int colorBits, bool accelerated) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const int channel = colorBits == 16 ? 5 : colorBits >= 24 && colorBits != 255 ? 8 : 0;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    if (accelerated)
        SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, 1);
}
// SDL falls back to its offscreen or dummy driver when no screen answers; a window there would run
// unseen until killed. Only a program that asks for one by name (tests, tools) gets it.
bool ScreenFound() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked)
        return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}
} // namespace

void Window::PreferOffscreenDriver() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

bool Window::GetScreenSize(int& width, int& height) {
    if (!StartSubSystems(SDL_INIT_VIDEO))
        return false;
    SDL_DisplayMode mode;
    const bool found = ScreenFound() && SDL_GetDesktopDisplayMode(0, &mode) == 0;
    if (found) {
        width = mode.w;
        height = mode.h;
        KeepScreen();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return found;
}

void Window::KeepScreen() {
    if (!screenKept && SDL_WasInit(SDL_INIT_VIDEO) != 0 && StartSubSystems(SDL_INIT_VIDEO))
        screenKept = true;
}

void Window::ReleaseScreen() {
    if (!screenKept)
        return;
    screenKept = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::Open(const char* title, int width, int height, bool fullScreen, int colorBits,
                                     int x, int y) {
    // Closing the window ends the game through its close message, never behind its back.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (!StartSubSystems(SDL_INIT_VIDEO)) {
        std::fprintf(stderr, "No display: %s\n", SDL_GetError());
        return nullptr;
    }
    // This window holds the screen from here on.
    ReleaseScreen();
    if (!ScreenFound()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        const char* display = std::getenv("DISPLAY");
        if (display && *display)
            std::fprintf(stderr, "No display: the screen DISPLAY=%s names did not answer.\n", display);
        else
            std::fprintf(stderr, "No display: the game needs a screen to open its window on (DISPLAY is "
                                 "not set).\n");
        return nullptr;
    }
    const Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN : 0;
    // A place on the primary screen counts from its corner, wherever the desktop puts that screen.
    SDL_Rect primary = {};
    SDL_GetDisplayBounds(0, &primary);
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(0);
    const int left = x == kCentred ? centred : primary.x + x;
    const int top = y == kCentred ? centred : primary.y + y;
    std::unique_ptr<Window> made(new Window);
    // Accelerated first, then any double-buffered format; a window without OpenGL still opens, so
    // that the caller can tell the user that the drivers are missing.
    for (int format = 1; format <= 2 && !made->sdlWindow; ++format) {
        SetContextAttributes(colorBits, format == 1);
        made->sdlWindow = SDL_CreateWindow(title, left, top, width, height, flags | SDL_WINDOW_OPENGL);
        if (made->sdlWindow)
            made->pixelFormat = format;
    }
    if (!made->sdlWindow)
        made->sdlWindow = SDL_CreateWindow(title, left, top, width, height, flags);
    if (!made->sdlWindow) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowData(static_cast<SDL_Window*>(made->sdlWindow), kDataName, made.get());
    return made;
}

Window::~Window() {
    DeleteGLContext();
    if (sdlWindow) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(sdlWindow));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool Window::CreateGLContext() {
    if (!glContext && pixelFormat != 0)
        glContext = SDL_GL_CreateContext(static_cast<SDL_Window*>(sdlWindow));
    return glContext != nullptr;
}

bool Window::MakeCurrent() {
    return glContext && SDL_GL_MakeCurrent(static_cast<SDL_Window*>(sdlWindow), glContext) == 0;
}

void Window::DeleteGLContext() {
    if (!glContext)
        return;
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(sdlWindow), nullptr);
    SDL_GL_DeleteContext(glContext);
    glContext = nullptr;
}

void Window::SwapBuffers() {
    if (glContext)
        SDL_GL_SwapWindow(static_cast<SDL_Window*>(sdlWindow));
}

bool Window::SetSwapInterval(int interval) {
    return glContext && SDL_GL_SetSwapInterval(interval) == 0;
}

void Window::SetTitle(const char* title) {
    SDL_SetWindowTitle(static_cast<SDL_Window*>(sdlWindow), title ? title : "");
}

void Window::Minimise() {
    SDL_MinimizeWindow(static_cast<SDL_Window*>(sdlWindow));
}

void Window::SetFullScreen(bool on) {
    SDL_SetWindowFullscreen(static_cast<SDL_Window*>(sdlWindow), on ? SDL_WINDOW_FULLSCREEN : 0);
}

unsigned int Window::GetId() const {
    return SDL_GetWindowID(static_cast<SDL_Window*>(sdlWindow));
}

int Window::GetClientWidth() const {
    int width = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(sdlWindow), &width, nullptr);
    return width;
}

int Window::GetClientHeight() const {
    int height = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(sdlWindow), nullptr, &height);
    return height;
}

Window* Window::FromId(unsigned int id) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return nullptr;
    SDL_Window* found = SDL_GetWindowFromID(id);
    return found ? static_cast<Window*>(SDL_GetWindowData(found, kDataName)) : nullptr;
}

} // namespace platform
