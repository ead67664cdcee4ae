// The explosion of an explosive, a falling explosive or a rocket hit: seven frames of 3 ticks over
// its 3 x 3 area, then on its 22nd update it destroys the plus of five cells around its centre and
// kills the soldiers there. Other explosives in the plus are emptied, not set off.
#pragma once

#include "game/effects/area_effect.h"

class CExplosion : public CAreaEffect {
public:
    CExplosion();
};
