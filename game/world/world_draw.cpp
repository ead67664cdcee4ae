// The drawing pass of the level: the visible cells, the squad, the effects, and dying soldiers
// once more on top. It also starts pick-up glints and puts back what finished animations leave.
#include "game/world/world.h"

#include "game/cells/cell.h"
#include "game/cells/tile_anim.h"
#include "game/cells/tile_table.h"
#include "game/common/field.h"
#include "game/common/random.h"
#include "game/effects/effect.h"
#include "game/soldier/soldier.h"
#include "game/world/grid.h"

namespace {
constexpr int kGlintChance = 500;

// The still picture of each pick-up, axe to block.
constexpr int kPickupPictures[] = {43, 41, 59, 42};

void EndGlint(int row, int col, int glintKind) {
    const int kind = glintKind - 1000;
    auto cell = std::make_unique<CCell>();
    cell->SetKind(kind);
    cell->AddPicture(TablePicture(kPickupPictures[kind - CELL_PICKUP_AXE]));
    cell->SetFlags(FLAG_CARRIES);
    SetCell(row, col, std::move(cell));
}
} // namespace

void CWorld::Draw(int cameraX, int cameraY) {
    const int firstCol = cameraX / g_tileWidth;
    const int firstRow = cameraY / g_tileHeight;
    const int rowCount = kFieldHeight / g_tileHeight + 2;
    const int colCount = kFieldWidth / g_tileWidth + 2;
    for (int row = firstRow; row < firstRow + rowCount; ++row) {
        for (int col = firstCol; col < firstCol + colCount; ++col) {
            CCell* cell = GetCell(row, col);
            if (!cell)
                continue;
            const int kind = cell->GetKind();
            const int x = col * g_tileWidth - cameraX;
            // A collection is two cells high and covers the cell above.
            const int y = row * g_tileHeight - cameraY - (IsCollectKind(kind) ? g_tileHeight : 0);
            cell->Draw(x, y);
            if (IsPickupKind(kind)) {
                if (Random() % kGlintChance == 0)
                    PutCellAnimFlags(row, col, kind + 1000, FLAG_CARRIES);
            } else if (const CTileAnim* anim = dynamic_cast<const CTileAnim*>(cell)) {
                if (anim->IsFinished() && IsGlintKind(kind))
                    EndGlint(row, col, kind);
                else if (anim->IsFinished() && IsCollectKind(kind))
                    PutPlatform(row, col);
            }
        }
    }
    for (const auto& soldier : Soldiers)
        soldier->Draw();
    for (const auto& effect : Effects)
        effect->Draw();
    // A dying soldier shows over the explosion that kills it, so its animation runs twice as fast.
    for (const auto& soldier : Soldiers)
        if (soldier->GetState() == SOLDIER_DYING)
            soldier->Draw();
}
