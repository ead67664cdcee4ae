// SDL events turned into window messages, one event at a time. The quit message is an SDL user
// event of our own; SDL's own quit event (a termination signal) asks to close like the close box.
#include "platform/messages.h"

#include <SDL.h>

#include "platform/keyboard.h"
#include "platform/window.h"

namespace platform {
namespace {
// How long a wait for the next event sleeps between looks: below a frame of the game.
constexpr Uint32 kWaitStepMs = 5;

Uint32 quitEventType = 0;

Uint32 QuitEventType() {
    if (quitEventType == 0) {
        const Uint32 registered = SDL_RegisterEvents(1);
        quitEventType =
            registered == static_cast<Uint32>(-1) ? static_cast<Uint32>(SDL_USEREVENT) : registered;
    }
    return quitEventType;
}

void TranslateWindowEvent(const SDL_WindowEvent& event, Message& out) {
    Window* window = out.window;
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        out.message = WM_CLOSE;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        out.message = WM_PAINT;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (window) {
            window->NoteFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            // A window that takes the focus is on screen, whatever event told of its restoring.
            if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                window->NoteVisible(true);
        }
        out.message = WM_ACTIVATEAPP;
        out.wParam = event.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1 : 0;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        if (window)
            window->NoteVisible(false);
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        if (window)
            window->NoteVisible(true);
        break;
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
        if (window)
            window->NotePointer(event.event == SDL_WINDOWEVENT_ENTER);
        break;
    default:
        break;
    }
}

void Translate(const SDL_Event& event, Message& out) {
    out = Message();
    switch (event.type) {
    case SDL_WINDOWEVENT:
        out.window = Window::FromId(event.window.windowID);
        TranslateWindowEvent(event.window, out);
        break;
    case SDL_QUIT:
        out.message = WM_CLOSE;
        break;
    case SDL_MOUSEMOTION:
        out.window = Window::FromId(event.motion.windowID);
        out.message = WM_MOUSEMOVE;
        out.wParam = (event.motion.state & SDL_BUTTON_LMASK) ? MK_LBUTTON : 0;
        out.lParam = MakePointParam(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        out.window = Window::FromId(event.button.windowID);
        out.message = event.type == SDL_MOUSEBUTTONDOWN ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        out.wParam = event.type == SDL_MOUSEBUTTONDOWN ? MK_LBUTTON : 0;
        out.lParam = MakePointParam(event.button.x, event.button.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const unsigned short virtualKey = VirtualKeyFromScancode(event.key.keysym.scancode);
        if (virtualKey == 0)
            break;
        out.window = Window::FromId(event.key.windowID);
        out.message = event.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP;
        out.wParam = virtualKey;
        if (event.type == SDL_KEYDOWN && event.key.repeat != 0)
            out.lParam = KEY_WAS_DOWN;
        break;
    }
    default:
        if (quitEventType != 0 && event.type == quitEventType) {
            out.message = WM_QUIT;
            out.wParam = static_cast<WParam>(event.user.code);
        }
        break;
    }
}

// True when the next queued event is a mouse move too.
bool MoveQueuedNext() {
    SDL_Event next;
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
           next.type == SDL_MOUSEMOTION;
}
} // namespace

bool PeekMessage(Message& out) {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return false;
    // Not SDL_PollEvent: it ends a "poll cycle" with an empty result even while events wait.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        // SDL queues every move; the game wants only where the pointer is now. A move followed by
        // another is dropped, so a fast mouse cannot build a backlog in front of clicks and keys,
        // which keep their order.
        if (event.type == SDL_MOUSEMOTION && MoveQueuedNext())
            continue;
        Translate(event, out);
        if (out.message != 0)
            return true;
    }
    return false;
}

bool WaitMessage(Message& out) {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return false;
    // Short sleeps between looks, not SDL_WaitEvent: while SDL waits, an event queued by another
    // thread wakes it through a message sent to a window, and a window closed meanwhile (the
    // start-up dialog's, as Play closed it on a busy machine) made that a fatal X error.
    SDL_Event event;
    for (;;) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
            break;
        SDL_Delay(kWaitStepMs);
    }
    Translate(event, out);
    return true;
}

void PostQuitMessage(int exitCode) {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return;
    SDL_Event event = {};
    event.type = QuitEventType();
    event.user.code = exitCode;
    SDL_PushEvent(&event);
}
} // namespace platform
