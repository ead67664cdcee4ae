// Loading the world's eight picture sheets and building the tile-picture table over them, and the
// frame pictures the soldiers share.
#include "game/world/world.h"

#include "game/cells/tile_table.h"
#include "game/graphics/frame_anim.h"
#include "game/graphics/tile.h"

namespace {
struct SheetFile {
    // A pointer to member, so this constant table can name a grid before any world exists;
    // LoadPictures applies it to its own world.
    CPictureGrid CWorld::*grid;
    const char* file;
    int cellWidth;
    int cellHeight;
};

constexpr SheetFile kSheets[] = {
    {&CWorld::SoldierGrid1, "images/soldier1.png", 50, 50},
    {&CWorld::SoldierGrid2, "images/soldier2.png", 50, 50},
    {&CWorld::SoldierGrid3, "images/soldier3.png", 50, 50},
    {&CWorld::TileGrid1, "images/tiles1.png", 32, 32},
    {&CWorld::TileGrid2, "images/tiles2.png", 32, 32},
    {&CWorld::ExplodeGrid, "images/explode1.png", 96, 96},
    {&CWorld::PickupGrid1, "images/pickups1.png", 32, 64},
    {&CWorld::PickupGrid2, "images/pickups2.png", 32, 64},
};

// The address points into the given world itself, so it holds only as long as that world does. The
// soldier grids have no case here.
CPictureGrid* SheetOf(CWorld& world, TileSheet sheet) {
    switch (sheet) {
    case SHEET_TILES1:
        return &world.TileGrid1;
    case SHEET_TILES2:
        return &world.TileGrid2;
    case SHEET_EXPLODE:
        return &world.ExplodeGrid;
    case SHEET_PICKUPS1:
        return &world.PickupGrid1;
    case SHEET_PICKUPS2:
        return &world.PickupGrid2;
    }
    // Reached only by a value that matches no case above.
    return &world.TileGrid1;
}
} // namespace

bool CWorld::LoadPictures() {
    for (const SheetFile& sheet : kSheets) {
        (this->*sheet.grid).LoadPictureGridFile(sheet.file);
        (this->*sheet.grid).SetCellSize(sheet.cellWidth, sheet.cellHeight);
    }
    BuildPictureTable();
    return true;
}

void CWorld::BuildPictureTable() {
    // Clearing destroys the old entries, so a rebuild leaves any cell made earlier with dangling
    // pointers.
    PictureTable.clear();
    // Built whole at once: cells keep pointers to the entries, so the table never grows under them.
    PictureTable.reserve(kTilePictureTable.size());
    // Entry i of kTilePictureTable becomes PictureTable[i], so the order must be kept.
    for (const TilePictureEntry& entry : kTilePictureTable)
        PictureTable.emplace_back(SheetOf(*this, entry.sheet), entry.cell);
}

boost::shared_ptr<KGraphic> CWorld::SharedPicture(const std::string& name) {
    // A new name gets a null entry, and the reference lets the load below fill it in place. If a
    // load gives null, the next call tries again.
    boost::shared_ptr<KGraphic>& picture = sharedPictures[name];
    if (!picture)
        picture = CFrameAnim::LoadFrame(name);
    return picture;
}
