// Whether a soldier can still be commanded: it has not left through an exit and is neither out,
// dead nor dying. Only such a soldier gets level markers, and only its markers act.
#pragma once

#include "game/soldier/soldier.h"

inline bool IsInPlay(const CSoldier* soldier) {
    if (!soldier || soldier->HasExited())
        return false;
    const int state = soldier->GetState();
    return state != SOLDIER_OUT && state != SOLDIER_DEAD && state != SOLDIER_DYING;
}
