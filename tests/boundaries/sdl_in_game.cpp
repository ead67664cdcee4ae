// Compiled as a game file would be, this must fail: SDL's headers are the platform's alone.
#include <SDL.h>

#include "game/common/field.h"

int ProbeSdlInGame() {
    return SDL_GetTicks() > 0 && kFieldWidth > 0;
}
