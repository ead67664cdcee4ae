// The grid's occupancy tests and cell placement. Every read checks the real row and column
// vectors, so no position outside the grid, or a grid still being built, is ever read.
#include "game/world/grid.h"

#include <iterator>
#include <memory>

#include "game/cells/cell.h"
#include "game/cells/tile_anim.h"
#include "game/cells/tile_table.h"
#include "game/soldier/soldier.h"
#include "game/world/world.h"

namespace {
// Repeats count: MakeEmptyCell adds one picture per entry, so of its 30 pictures 18 come from
// table entry 0.
constexpr int kEmptyCandidates[] = {2, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 7, 8, 7, 8, 7, 8, 9, 10};
constexpr int kPlatformPicture = 39;

// The row is checked against Cells before Cells[row] is read. Right after ResizeGrid the rows hold
// no columns, so every position still fails here.
bool InGrid(int row, int col) {
    return g_world && row >= 0 && col >= 0 && row < g_world->Rows && col < g_world->Columns &&
           row < static_cast<int>(g_world->Cells.size()) &&
           col < static_cast<int>(g_world->Cells[row].size());
}

// Expects a position that has already passed InGrid, since neither the world nor negative indices
// are tested; a position without a bit counts as not reserved.
bool Reserved(int row, int col) {
    const auto& bits = g_world->ReservedBits;
    return row < static_cast<int>(bits.size()) && col < static_cast<int>(bits[row].size()) && bits[row][col];
}

// Does its own bounds test, negatives included, because PutPlatform calls it without asking InGrid
// first.
void SetReserved(int row, int col, bool value) {
    auto& bits = g_world->ReservedBits;
    if (row >= 0 && col >= 0 && row < static_cast<int>(bits.size()) &&
        col < static_cast<int>(bits[row].size()))
        bits[row][col] = value;
}
} // namespace

// A soldier counts while it stands in the level: not out, not dead, not dying.
CSoldier* SoldierInCell(int row, int col) {
    if (!g_world)
        return nullptr;
    for (const auto& soldier : g_world->Soldiers) {
        if (soldier->GetRow() != row || soldier->GetColumn() != col || soldier->HasExited())
            continue;
        // A dead or dying soldier does not end the search, so another one in the same cell is
        // still found.
        if (soldier->GetState() != SOLDIER_DEAD && soldier->GetState() != SOLDIER_DYING)
            return soldier.get();
    }
    return nullptr;
}

// A soldier on the move can hold two cells at once: the one it is entering and the one its row and
// column name.
bool SquadHolds(int row, int col) {
    if (!g_world)
        return false;
    for (const auto& soldier : g_world->Soldiers)
        if (soldier->IsEntering(row, col))
            return true;
    return SoldierInCell(row, col) != nullptr;
}

void SetCellReserved(int row, int col, bool reserved) {
    if (InGrid(row, col))
        SetReserved(row, col, reserved);
}

CCell* GetCell(int row, int col) {
    return InGrid(row, col) ? g_world->Cells[row][col].get() : nullptr;
}

int KindAt(int row, int col) {
    const CCell* cell = GetCell(row, col);
    return cell ? cell->GetKind() : -1;
}

bool IsBlocked(int row, int col, int mask) {
    CCell* cell = GetCell(row, col);
    if (!cell || cell->HasFlags(mask))
        return true;
    return SquadHolds(row, col) || Reserved(row, col);
}

// Any shared bit refuses the cell: flags 2 under mask 6 give 2, so it is not free. ignoreSquad
// lifts only the soldier test; a reservation still refuses.
bool IsFree(int row, int col, int mask, bool ignoreSquad) {
    CCell* cell = GetCell(row, col);
    if (!cell || (cell->GetFlags() & mask) != 0)
        return false;
    if (!ignoreSquad && SquadHolds(row, col))
        return false;
    return !Reserved(row, col);
}

// The grid takes ownership and the previous cell is destroyed, so a pointer from GetCell must not
// be used afterwards. The reservation bit is left alone.
void SetCell(int row, int col, std::unique_ptr<CCell> cell) {
    // Outside the grid the cell simply goes.
    if (InGrid(row, col))
        g_world->Cells[row][col] = std::move(cell);
}

bool IsCellReserved(int row, int col) {
    return InGrid(row, col) && Reserved(row, col);
}

// Clearing first matters, as resize alone would keep the old rows' contents.
bool CWorld::ResizeGrid(int rows) {
    Cells.clear();
    ReservedBits.clear();
    Cells.resize(rows);
    ReservedBits.resize(rows);
    return true;
}

std::unique_ptr<CCell> CWorld::MakeEmptyCell() const {
    auto cell = std::make_unique<CCell>();
    // Strike removes only cells with exactly 1 hit, so striking an empty cell costs no ammunition.
    cell->SetHits(0);
    cell->SetKind(CELL_EMPTY);
    cell->SetFlags(0);
    cell->ReservePictures(std::size(kEmptyCandidates));
    for (int entry : kEmptyCandidates)
        cell->AddPicture(TablePicture(entry));
    return cell;
}

void CWorld::ClearCell(int row, int col) {
    if (!InGrid(row, col))
        return;
    // This drops any reservation, so a caller that wants the cell kept must reserve it after the
    // call, as Push does.
    SetReserved(row, col, false);
    SetCell(row, col, MakeEmptyCell());
}

void CWorld::ClearCellPlain(int row, int col) {
    if (!InGrid(row, col))
        return;
    auto cell = std::make_unique<CCell>();
    cell->SetKind(CELL_EMPTY);
    cell->AddPicture(TablePicture(0));
    SetReserved(row, col, false);
    SetCell(row, col, std::move(cell));
}

void CWorld::PutPlatform(int row, int col) {
    auto cell = std::make_unique<CCell>();
    cell->SetKind(CELL_PLATFORM);
    cell->AddPicture(TablePicture(kPlatformPicture));
    // One hit from the gun or pickaxe destroys a platform.
    cell->SetHits(1);
    cell->SetFlags(FLAG_CARRIES);
    SetReserved(row, col, false);
    SetCell(row, col, std::move(cell));
}

void CWorld::PutCellAnim(int row, int col, int id) {
    PutCellAnimFlags(row, col, id, FLAG_CARRIES);
}

// The id becomes the cell's kind. Unlike PutPlatform, this keeps an existing reservation.
void CWorld::PutCellAnimFlags(int row, int col, int id, int flags) {
    auto cell = std::make_unique<CTileAnim>();
    cell->SetKind(id);
    cell->SetFlags(flags);
    SetCell(row, col, std::move(cell));
}
