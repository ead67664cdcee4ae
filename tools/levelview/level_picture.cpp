// Level checks and rendering for the level viewer, on the game's own world, interface and game
// object; pixels are read back from the back buffer before anything is presented.
#include "tools/levelview/level_picture.h"

#include "engine/graphic.h"
#include "game/app/game.h"
#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/graphics/picture_grid.h"
#include "game/graphics/tile.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/world/grid.h"
#include "game/world/level_text.h"
#include "game/world/split_string.h"
#include "game/world/world.h"

#include <algorithm>

namespace {

// The soldier sheets hold the thirteen animations; these are the cells each must have at least.
struct SheetNeed {
    // A pointer to member, so the table can be a constant that names sheets without needing a
    // world; CheckSheets applies it to g_world.
    CPictureGrid CWorld::*sheet;
    const char* name;
    // A count, not an index: 25 means that cell 24 is the highest one checked.
    int cells;
};
constexpr SheetNeed kSoldierNeeds[] = {
    {&CWorld::SoldierGrid1, "soldier1", 25},
    {&CWorld::SoldierGrid2, "soldier2", 24},
    {&CWorld::SoldierGrid3, "soldier3", 21},
};

// Returns an empty text when the sheet holds the cell, which AddOnce takes as nothing to report.
std::string SheetProblem(const CPictureGrid& grid, int cell) {
    if (grid.GetPictureWidth() <= 0) {
        return "\"" + grid.GetFileName() + "\" could not be loaded";
    }
    // Cells count from 0, so a sheet of 5 rows and 5 columns accepts 24 and reports 25.
    if (cell >= grid.GetRows() * grid.GetColumns()) {
        return "\"" + grid.GetFileName() + "\" has " + std::to_string(grid.GetRows() * grid.GetColumns()) +
               " cells, cell " + std::to_string(cell) + " is used";
    }
    return std::string();
}

// Many tiles can share one sheet, and a sheet that failed to load gives the same text for each of
// them; comparing whole texts keeps one line. Different missing cells of one sheet still get a
// line each.
void AddOnce(std::vector<std::string>& problems, const std::string& problem) {
    if (!problem.empty() && std::find(problems.begin(), problems.end(), problem) == problems.end()) {
        problems.push_back(problem);
    }
}

// A null tile, or one without a sheet, has nothing to check and is passed over.
void AddTileProblems(std::vector<std::string>& problems, const CTile* tile) {
    if (tile && tile->GetGrid()) {
        AddOnce(problems, SheetProblem(*tile->GetGrid(), tile->GetCell()));
    }
}

} // namespace

// g_world is used without a check, so the world must exist before this is called.
std::vector<std::string> CheckSheets() {
    std::vector<std::string> problems;
    for (const CTile& tile : g_world->PictureTable) {
        AddTileProblems(problems, &tile);
    }
    for (const auto& icon : g_interface.HudIcons) {
        AddTileProblems(problems, icon.get());
    }
    AddOnce(problems, SheetProblem(g_world->TileGrid2, 33)); // the pointer while dragging
    for (const SheetNeed& need : kSoldierNeeds) {
        // Checking the last needed cell covers all the lower ones too.
        AddOnce(problems, SheetProblem((*g_world).*need.sheet, need.cells - 1));
    }
    return problems;
}

// Works in two stages: the text's own fields are compared with each other, then the world is
// loaded and searched. Problems from the first stage do not stop the load, so one call can report
// several. The loaded level stays in g_world for the render functions.
std::vector<std::string> LoadAndCheckLevel(const std::string& text) {
    std::vector<std::string> problems;
    std::vector<std::string> fields;
    SplitString(fields, text, "&");
    const int width = ReadNumber(FieldValue(fields, FIELD_WIDTH));
    const int height = ReadNumber(FieldValue(fields, FIELD_HEIGHT));
    std::vector<std::string> map;
    SplitString(map, FieldValue(fields, FIELD_MAP), ",");
    // The map is counted only when both sides are within limits, which also keeps the product in
    // the message small. A 10 x 8 level with 79 values, if those sides are allowed, reports 79
    // values, not 80.
    if (width < kMinLevelSide || width > kMaxLevelSide || height < kMinLevelSide || height > kMaxLevelSide) {
        problems.push_back("size " + std::to_string(width) + " x " + std::to_string(height) +
                           " is out of range");
    } else if (static_cast<long>(map.size()) != static_cast<long>(width) * height) {
        problems.push_back("the map holds " + std::to_string(map.size()) + " values, not " +
                           std::to_string(width * height));
    }

    // Nothing below can be judged without a loaded level, so a failure ends the checks here, still
    // returning the problems found so far.
    if (!g_world->LoadLevel(text)) {
        problems.push_back("the level could not be loaded: no tile pictures");
        return problems;
    }
    if (g_world->Soldiers.empty()) {
        problems.push_back("no soldier");
    }
    bool exit = false;
    // Both loops test the flag, so the search stops at the first exit cell; a position without a
    // cell counts as no exit.
    for (int r = 0; r < g_world->Rows && !exit; ++r) {
        for (int c = 0; c < g_world->Columns && !exit; ++c) {
            const CCell* cell = GetCell(r, c);
            exit = cell && cell->GetKind() == CELL_EXIT;
        }
    }
    if (!exit) {
        problems.push_back("no exit");
    }
    return problems;
}

// Needs a loaded level, and leaves the game in playing mode with the camera moved.
LevelPicture RenderField() {
    g_game.Mode = MODE_PLAYING;
    // Where the easing comes to rest: the view on the selected soldier.
    g_game.SetCamera(g_game.TargetX, g_game.TargetY);
    g_interface.UpdateHud();
    // The back buffer may still hold an earlier picture, which would show wherever the world draws
    // nothing.
    KGraphic::FillRect(0, 0, kFieldWidth, kFieldHeight, 0, 0, 0, 1);
    g_world->Draw(g_game.CameraX, g_game.CameraY);
    g_interface.Draw();
    LevelPicture picture = NewPicture(kFieldWidth, kFieldHeight);
    ReadField(picture, 0, 0);
    return picture;
}

// Moves the camera over the level one field at a time and copies each view to its place in the
// picture. The camera is left at the last piece; RenderField sets it anew.
LevelPicture RenderWholeLevel() {
    g_game.Mode = MODE_PLAYING;
    g_interface.UpdateHud();
    // Half a tile of room on every side, taken from the tile width for the top and bottom as well.
    const int margin = g_tileWidth / 2;
    LevelPicture picture =
        NewPicture(g_world->Columns * g_tileWidth + 2 * margin, g_world->Rows * g_tileHeight + 2 * margin);
    // Steps by whole fields, so the last row and column of pieces may reach past the picture's
    // edge. If the field were 600 wide, a picture of 1000 would take pieces at 0 and 600.
    for (int top = 0; top < picture.height; top += kFieldHeight) {
        for (int left = 0; left < picture.width; left += kFieldWidth) {
            // Taking off the margin turns picture positions into level positions: with a margin of
            // 32 the first camera is at -32, which puts the level's corner 32 pixels in.
            g_game.CameraX = left - margin;
            g_game.CameraY = top - margin;
            KGraphic::FillRect(0, 0, kFieldWidth, kFieldHeight, 0, 0, 0, 1);
            g_world->Draw(g_game.CameraX, g_game.CameraY);
            // The buttons belong to the field, not to the level: only the markers are drawn here.
            for (const auto& marker : g_interface.Markers) {
                if (!IsHudButton(marker->GetId())) {
                    marker->Draw();
                }
            }
            // Each piece must be read before the next turn of the loop clears the field.
            ReadField(picture, left, top);
        }
    }
    return picture;
}
