// The destruction of cells: the gun's and pickaxe's by the cell's kind, an explosion's or blast's
// area, and the spreading of a chain reaction. Every grid access goes through the checked queries.
#include "game/effects/destruction.h"

#include <memory>
#include <vector>

#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/effects/debris.h"
#include "game/effects/effect_cells.h"
#include "game/effects/tile_blast.h"
#include "game/soldier/soldier.h"
#include "game/world/grid.h"
#include "game/world/world.h"

namespace {
constexpr int kChainDelay = 5; // ticks per step of the chain

void AddDebris(int row, int col) {
    auto debris = std::make_unique<CDebris>();
    debris->GetBox().MoveTo(col * g_tileWidth, row * g_tileHeight);
    g_world->AddEffect(std::move(debris));
}

// Destruction takes what stands in a cell, not the claim on it: a block sliding or falling into the
// cell, or being built there, still arrives, so nothing else may come into it first.
void DestroyContents(int row, int col) {
    const bool claimed = IsCellReserved(row, col);
    g_world->ClearCell(row, col);
    SetCellReserved(row, col, claimed);
}

void KillSoldiersAt(int row, int col) {
    // Every soldier in the cell, out through an exit or not; the soldier decides whether it dies.
    for (const auto& soldier : g_world->Soldiers)
        if (soldier->GetRow() == row && soldier->GetColumn() == col)
            soldier->SetAction(SOLDIER_DYING, 1, 0);
}
} // namespace

void DestroyCell(int row, int col) {
    const CCell* cell = GetCell(row, col);
    if (!cell)
        return;
    switch (cell->GetKind()) {
    case CELL_CHAIN:
        ChainReaction(row, col, 0);
        return;
    case CELL_EXPLOSIVE:
    case CELL_FALLING_EXPLOSIVE:
        DestroyContents(row, col);
        ExplodeAt(row, col);
        return;
    case CELL_BIG_EXPLOSIVE:
        DestroyContents(row, col);
        BlastAt(row, col);
        return;
    default:
        DestroyContents(row, col);
        AddDebris(row, col);
        return;
    }
}

void ChainReaction(int row, int col, int depth) {
    struct Step {
        int row;
        int col;
        int depth;
    };
    // An explicit stack in place of recursion, so a level of any size cannot exhaust the call stack.
    // Each cell is tested when it is taken off the stack, after the spreading from the neighbours
    // pushed above it has ended: the order and depths are those of the depth-first recursion.
    std::vector<Step> stack{{row, col, depth}};
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        CCell* cell = GetCell(step.row, step.col);
        if (!cell || cell->GetKind() != CELL_CHAIN)
            continue;
        // It stays in the grid, solid and whole, until its chain blast empties it.
        cell->SetKind(CELL_CHAIN_FIRED);
        auto blast = std::make_unique<CTileBlast>();
        blast->GetBox().MoveTo(step.col * g_tileWidth - g_tileWidth / 2,
                               step.row * g_tileHeight - g_tileHeight / 2);
        blast->SetCell(step.row, step.col);
        blast->SetDelay(step.depth * kChainDelay);
        g_world->AddEffect(std::move(blast));
        // Pushed in reverse, so below spreads first, then above, left and right.
        const int next = step.depth + 1;
        stack.push_back({step.row, step.col + 1, next});
        stack.push_back({step.row, step.col - 1, next});
        stack.push_back({step.row - 1, step.col, next});
        stack.push_back({step.row + 1, step.col, next});
    }
}

void DestroyArea(int row0, int col0, const AreaCell* cells, int count) {
    for (int i = 0; i < count; ++i) {
        const int row = row0 + cells[i].row;
        const int col = col0 + cells[i].col;
        const CCell* cell = GetCell(row, col);
        if (!cell)
            continue;
        if (cell->GetKind() == CELL_CHAIN)
            ChainReaction(row, col, 0);
        DestroyContents(row, col);
        AddDebris(row, col);
    }
    for (int i = 0; i < count; ++i)
        KillSoldiersAt(row0 + cells[i].row, col0 + cells[i].col);
}
