// Queued SDL events for the start-up dialog's tests.
#include "tests/game/app/start_dialog_events.h"

#include "engine/dialog_window.h"

// Events pushed before this are lost, so the queue is made first and the input pushed after it.
EventQueue::EventQueue() {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

EventQueue::~EventQueue() {
    // No game window follows a dialog here: the screen kept for it is let go.
    KDialogWindow::ReleaseScreen();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Only the scancode is filled in; the key symbol and the modifiers stay 0. Shift+Tab therefore
// needs Shift pushed as a key of its own around the Tab.
void PushKey(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event = {};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

void PushKeyStroke(SDL_Scancode scancode) {
    PushKey(SDL_KEYDOWN, scancode);
    PushKey(SDL_KEYUP, scancode);
}

// With repeats 2 the queue gets four events: press, two repeats, release. Only the middle ones
// carry the repeat mark, which PushKey leaves at 0.
void PushHeldKey(SDL_Scancode scancode, int repeats) {
    PushKey(SDL_KEYDOWN, scancode);
    for (int i = 0; i < repeats; ++i) {
        SDL_Event event = {};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = 1;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
    }
    PushKey(SDL_KEYUP, scancode);
}

void PushButton(Uint32 type, int x, int y) {
    SDL_Event event = {};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// No motion comes first, so the button events alone carry the position.
void PushClick(int x, int y) {
    PushButton(SDL_MOUSEBUTTONDOWN, x, y);
    PushButton(SDL_MOUSEBUTTONUP, x, y);
}

void PushMotion(int x, int y, bool buttonHeld) {
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    // A mask of the buttons held, not a flag; a drag passes true between the press and the
    // release.
    event.motion.state = buttonHeld ? SDL_BUTTON_LMASK : 0;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

// A close request to the window, not SDL_QUIT.
void PushClose() {
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&event);
}
