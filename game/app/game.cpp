// The main loop and the per-tick update and per-frame drawing of the game object.
#include "game/app/game.h"

#include "engine/display.h"
#include "engine/input_state.h"

CGame g_game;

void CGame::Run() {
    do {
        KDisplay::PumpMessage();
        Update();
        Render();
    } while (!KDisplay::IsQuitRequested());
}

void CGame::Update() {
    KDisplay::PumpMessage();
    // The system pointer shows only over the caption; over the field the game draws its own.
    if (KInputState::GetMouseY() < 0)
        KInputState::ShowPointer();
    else
        KInputState::HidePointer();
}

void CGame::Render() {
    KDisplay::FlipBackBuffer(true, true);
}
