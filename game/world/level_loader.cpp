// Turning a level text into the current level: counts, info lines, the grid cell by cell, the
// squad, the selection and the HUD. Any text gives a full grid; a level may have no soldier.
#include <iterator>
#include <memory>

#include "game/app/game.h"
#include "game/cells/cell.h"
#include "game/cells/tile_table.h"
#include "game/common/field.h"
#include "game/soldier/soldier.h"
#include "game/ui/interface.h"
#include "game/world/level_text.h"
#include "game/world/world.h"

namespace {
constexpr int MAP_SOLDIER = 5000;
constexpr int MAP_SOLDIER_SELECTED = 5001;
constexpr int MAP_LOOSE_TILES2 = 10; // a loose block with other pictures, no target of the tools

struct MapCell {
    int value;
    int kind;
    int hits;
    int flags;
    int pictures[4];
};

// Map values that make a cell; unused picture slots are -1.
constexpr MapCell kMapCells[] = {
    {1, CELL_HARD, 3, 15, {12, 13, 14, 15}},
    {2, CELL_SOFT, 1, 15, {16, 17, 18, -1}},
    {3, CELL_CHAIN, 1, 15, {21, 22, 23, -1}},
    {4, CELL_EXPLOSIVE, 1, 15, {28, 29, -1, -1}},
    {5, CELL_LOOSE, 1, 15, {24, 25, 26, -1}},
    {7, CELL_FALLING_EXPLOSIVE, 1, 15, {19, 20, -1, -1}},
    {8, CELL_BIG_EXPLOSIVE, 1, 15, {30, -1, -1, -1}},
    {9, CELL_BOULDER, 1, 15, {58, -1, -1, -1}},
    {MAP_LOOSE_TILES2, CELL_LOOSE, 0, 15, {129, 130, 131, -1}},
    {2500, CELL_EXIT, 0, 10, {27, -1, -1, -1}},
    {2501, CELL_PLATFORM, 1, 2, {39, -1, -1, -1}},
    {2502, CELL_PICKUP_AXE, 0, 2, {43, -1, -1, -1}},
    {2503, CELL_PICKUP_BULLET, 0, 2, {41, -1, -1, -1}},
    {2504, CELL_PICKUP_ROCKET, 0, 2, {59, -1, -1, -1}},
    {2505, CELL_PICKUP_BLOCK, 0, 2, {42, -1, -1, -1}},
    {2506, CELL_SPIKES, 0, 15, {40, -1, -1, -1}},
};

std::unique_ptr<CCell> MakeMapCell(const CWorld& world, int value) {
    for (const MapCell& entry : kMapCells) {
        if (entry.value != value)
            continue;
        auto cell = std::make_unique<CCell>();
        cell->SetKind(entry.kind);
        if (entry.hits != 0)
            cell->SetHits(entry.hits);
        for (int picture : entry.pictures)
            if (picture >= 0)
                cell->AddPicture(TablePicture(picture));
        cell->SetFlags(entry.flags);
        if (entry.kind == CELL_CHAIN)
            cell->SetSolid(true);
        return cell;
    }
    return world.MakeEmptyCell();
}

} // namespace

bool CWorld::LoadLevel(const std::string& text) {
    Soldiers.clear();
    g_interface.ClearAmmo();
    ClearEffects();
    // The target is clamped with the size of the level loaded before, as the camera still shows it.
    g_game.CameraX = -(g_tileWidth / 2);
    g_game.CameraY = -(g_tileHeight / 2);
    g_game.SetCameraTarget(g_game.CameraX, g_game.CameraY);
    g_interface.SelectedIndex = -1;
    LevelText = text;

    const LevelData level = ParseLevelText(text);
    Columns = level.columns;
    Rows = level.rows;
    g_interface.AddAxes(level.axes);
    g_interface.AddBullets(level.bullets);
    g_interface.AddRockets(level.rockets);
    g_interface.AddBlocks(level.blocks);
    // A tool mode kept from the level before stays only while this level gives that tool.
    g_interface.PutAwayEmptyTool();
    InfoLines = level.infoLines;

    ResizeGrid(Rows);
    if (PictureTable.empty())
        return false;

    int row = 0;
    int col = 0;
    for (const int value : level.map) {
        std::unique_ptr<CCell> cell;
        if (value == MAP_SOLDIER || value == MAP_SOLDIER_SELECTED) {
            boost::shared_ptr<CSoldier> soldier(new CSoldier);
            const int x = static_cast<int>((g_tileWidth / 2) * g_scale + col * g_tileWidth - g_scale * 25.0);
            const int y = (row + 1) * g_tileHeight - 50;
            soldier->SetPosition(x, y);
            if (value == MAP_SOLDIER)
                soldier->SnapToGrid();
            Soldiers.push_back(soldier);
            // The camera eases from the top-left corner towards the selected soldier.
            if (value == MAP_SOLDIER_SELECTED)
                g_interface.SelectAndCentre(static_cast<int>(Soldiers.size()) - 1);
            cell = MakeEmptyCell();
        } else {
            cell = MakeMapCell(*this, value);
        }
        Cells[row].push_back(std::move(cell));
        ReservedBits[row].push_back(false);
        if (++col == Columns) {
            col = 0;
            ++row;
        }
    }

    if (g_interface.SelectedIndex < 0 && !Soldiers.empty())
        g_interface.SelectAndCentre(0);
    // Without a soldier nothing may stay selected from the level before: the HUD shows buttons only.
    if (Soldiers.empty())
        g_interface.SelectedSoldier.reset();
    g_interface.UpdateHud();
    return true;
}
