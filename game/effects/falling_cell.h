// What a falling explosive and a falling block share: the picture of the cell that started to fall
// (borrowed from the tile-picture table), moved down 4 pixels a tick over one cell, and the cell of
// their kind put back where it arrives, to fall on or landed.
#pragma once

#include "game/common/box.h"
#include "game/effects/effect.h"

class CTile;

class CFallingCell : public CEffect {
public:
    void SetPicture(CTile* tile) { picture = tile; }
    void SetPosition(int x, int y) { box.MoveTo(x, y); }
    // A cell of the effect's kind with its picture at (row, col), its reserved bit cleared.
    void Land(int row, int col);

    void Draw() override;

protected:
    explicit CFallingCell(int kind) : kind(kind) {}

    // The cell holding the picture's centre, measured before anything moves in an update.
    int Row() const;
    int Col() const;
    // Once the picture has covered a whole cell: puts the cell back at (row, col) and finishes.
    // True when it has landed there; false when the cell below is free and the fall goes on.
    bool Arrive(int row, int col);
    void MoveDown();

    CBox box;
    CTile* picture = nullptr;
    int moved = 0; // pixels fallen in this cell

private:
    int kind;
};
