// The program: everything happens in the entry function. A termination signal asks the game to
// close, as its close box does, so it shuts down in order.
#include "engine/display.h"
#include "game/app/win_main.h"

int main() {
    KDisplay::CloseOnTerminationSignals();
    return WinMain();
}
