// A falling explosive falling one cell. The cell physics takes it out of the grid and gives it its
// first Update at once; it moves the picture down 4 pixels a tick and puts a falling explosive
// back, either to fall on or landed: on solid ground or on a soldier it explodes.
#pragma once

#include "game/effects/falling_cell.h"

class CFallingExplosive : public CFallingCell {
public:
    CFallingExplosive();

    void Update() override;

private:
    void Explode(int row, int col);
};
