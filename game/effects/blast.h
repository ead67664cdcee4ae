// The blast of a large explosive: five frames of 5 ticks, then on its 26th update it destroys the
// whole 3 x 3 square around its centre and kills the soldiers there, diagonal neighbours included.
#pragma once

#include "game/effects/area_effect.h"

class CBlast : public CAreaEffect {
public:
    CBlast();
};
