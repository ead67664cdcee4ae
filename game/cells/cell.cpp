// Cells: the random picture choice, kept for the cell's life whether Draw or GetPicture makes it.
#include "game/cells/cell.h"

#include "game/common/random.h"

#include "game/cells/tile_table.h"
#include "game/graphics/tile.h"

void CCell::AddPicture(CTile* picture) {
    // A table that is not loaded yet gives no pictures; the cell then simply draws nothing.
    if (picture)
        pictures.push_back(picture);
}

void CCell::ChoosePicture() {
    if (chosen == -1)
        chosen = Random() % static_cast<int>(pictures.size());
}

void CCell::Draw(int x, int y) {
    if (pictures.empty())
        return;
    ChoosePicture();
    pictures[chosen]->DrawAlpha(x, y);
}

void CCell::SetKind(int value) {
    kind = value;
    if (value != CELL_EMPTY && value != CELL_EXIT)
        solid = true;
}

CTile* CCell::GetPicture() {
    if (pictures.empty())
        return TablePicture(0);
    ChoosePicture();
    return pictures[chosen];
}
