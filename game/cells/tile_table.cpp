// The tile-picture table's entries as the world has built them: cells look their pictures up in the
// world that owns them.
#include "game/cells/tile_table.h"

#include "game/world/world.h"

// Entry 112 breaks the run of cells before it: 105 to 111 take cells 22 to 28, then 112 takes 39
// and 113 takes 30. A miscounted run that shifts these entries stops the build.
static_assert(kTilePictureTable[112].cell == 39 && kTilePictureTable[113].cell == 30, "table runs");

CTile* TablePicture(int index) {
    if (!g_world || index < 0 || index >= static_cast<int>(g_world->PictureTable.size()))
        return nullptr;
    return &g_world->PictureTable[index];
}
