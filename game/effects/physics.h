// The cell physics: once a tick while playing, cells that lost their support are handed to the
// effects that carry them (falling explosives, boulders, falling blocks).
#pragma once

class CWorld;

// Nothing starts while an unfinished blocking effect is under way; debris and chain blasts hold
// nothing back.
void UpdatePhysics(CWorld& world);
