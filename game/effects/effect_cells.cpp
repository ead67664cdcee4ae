// The helpers of the cell-carrying effects, over the checked grid operations.
#include "game/effects/effect_cells.h"

#include <memory>

#include "game/cells/cell.h"
#include "game/common/box.h"
#include "game/common/coordinates.h"
#include "game/common/field.h"
#include "game/effects/blast.h"
#include "game/effects/explosion.h"
#include "game/graphics/tile.h"
#include "game/world/grid.h"
#include "game/world/world.h"

// Turns moving boxes into grid cells and grid cells back into effects placed in pixels. Half a
// tile is added before the truncating division, so a box between two rows counts for the one
// holding its centre: with 32-pixel tiles, top 40 gives row 1 and top 48 row 2.
int CentreRow(const CBox& box) {
    return PixelToRow(box.GetTop() + g_tileHeight / 2);
}

int CentreCol(const CBox& box) {
    return PixelToCol(box.GetLeft() + g_tileWidth / 2);
}

void PutClosedCell(int row, int col, int kind, CTile* picture) {
    auto cell = std::make_unique<CCell>();
    cell->SetKind(kind);
    cell->SetHits(1);
    cell->SetFlags(FLAG_ALL);
    cell->AddPicture(picture);
    // The claim that a build or a moving boulder laid on its target ends in the same call that
    // fills the cell.
    SetCellReserved(row, col, false);
    SetCell(row, col, std::move(cell));
}

// The area's top-left corner is one cell up and one cell left of its centre.
void ExplodeAt(int row, int col) {
    auto explosion = std::make_unique<CExplosion>();
    explosion->SetPosition((col - 1) * g_tileWidth, (row - 1) * g_tileHeight);
    g_world->AddEffect(std::move(explosion));
}

void BlastAt(int row, int col) {
    auto blast = std::make_unique<CBlast>();
    // Both factors are whole tiles, so dividing back to a row and column is exact, even for the -1
    // of a blast centred in row 0.
    blast->SetPosition((col - 1) * g_tileWidth, (row - 1) * g_tileHeight);
    g_world->AddEffect(std::move(blast));
}

// A null picture draws nothing.
void DrawCarried(const CTile* picture, const CBox& box) {
    if (picture)
        picture->DrawAlpha(WorldToScreenX(box.GetLeft()), WorldToScreenY(box.GetTop()));
}
