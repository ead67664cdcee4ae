// Drawing one cell of a picture grid with the tile's alpha, leaving the colour opaque white.
#include "game/graphics/tile.h"

#include "engine/gl.h"
#include "game/common/field.h"
#include "game/graphics/picture_grid.h"

CTile::CTile(CPictureGrid* grid, int cell) : grid(grid), cell(cell) {}

void CTile::DrawAlpha(int x, int y) const {
    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    if (grid) {
        grid->DrawCell(cell, x, y, false, false);
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void CTile::Draw(int x, int y, int, int) const {
    if (grid) {
        grid->DrawCell(cell, x, y, false, false);
    }
}

int CTile::GetWidth() const {
    return grid ? grid->GetCellWidth() : g_tileWidth;
}

int CTile::GetHeight() const {
    return grid ? grid->GetCellHeight() : g_tileHeight;
}
