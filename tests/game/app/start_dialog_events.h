// Input for the start-up dialog, queued before it opens: SDL events of no window, which the dialog
// takes as its own since it is the only window. The queue lives while an EventQueue does.
#pragma once

#include <SDL.h>

class EventQueue {
public:
    EventQueue();
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;
};

void PushKey(Uint32 type, SDL_Scancode scancode);
// A key's press and release.
void PushKeyStroke(SDL_Scancode scancode);
// A key held down: its press, repeats of it, its release.
void PushHeldKey(SDL_Scancode scancode, int repeats);
void PushButton(Uint32 type, int x, int y);
// A left click at the client point: press and release.
void PushClick(int x, int y);
void PushMotion(int x, int y, bool buttonHeld);
// The window's close box.
void PushClose();
