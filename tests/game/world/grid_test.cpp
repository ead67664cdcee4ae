// The grid's occupancy tests at the edges, with reserved cells and soldiers, and cell placement.
#include <gtest/gtest.h>

#include <map>

#include "game/cells/tile_anim.h"
#include "game/world/grid.h"
#include "tests/game/world/world_fixture.h"

using GridTest = WorldTest;

TEST_F(GridTest, OutsideTheGridIsBlockedAndNotFree) {
    FillTable();
    ASSERT_TRUE(Load({"...", "...", "###"}));
    // The grid is 3 by 3, so -1 and 3 are the first indices past each edge; (-5, 99) lies past two
    // edges at once.
    for (auto [row, col] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 3}, {-5, 99}}) {
        EXPECT_TRUE(IsBlocked(row, col, 2)) << row << "," << col;
        EXPECT_FALSE(IsFree(row, col, 2, true)) << row << "," << col;
        EXPECT_FALSE(IsCellReserved(row, col));
    }
}

TEST_F(GridTest, MasksAgainstExitAndEmptyCells) {
    FillTable();
    ASSERT_TRUE(Load({"E..", "###"}));
    // The exit holds bit 2 but not bit 1, so mask 2 finds it blocked while mask 1 finds it free.
    // An empty cell holds no bit, so even 15 passes IsFree.
    EXPECT_TRUE(IsBlocked(0, 0, 2));
    EXPECT_FALSE(IsBlocked(0, 1, 2));
    EXPECT_TRUE(IsBlocked(0, 1, 0)); // mask 0 always holds
    EXPECT_FALSE(IsFree(0, 0, 2, false));
    EXPECT_TRUE(IsFree(0, 0, 1, false));
    EXPECT_TRUE(IsFree(0, 1, 15, false));
}

TEST_F(GridTest, StandingSoldiersBlockTheirCentreCell) {
    FillTable();
    ASSERT_TRUE(Load({"....", "S...", "####"}));
    CSoldier& soldier = *world->Soldiers[0];
    EXPECT_TRUE(IsBlocked(1, 0, 2));
    EXPECT_FALSE(IsFree(1, 0, 2, false));
    // The last argument true leaves soldiers out of the test, so only the cell itself counts.
    EXPECT_TRUE(IsFree(1, 0, 2, true));
    // (100 + 25) / 32 = column 3.
    soldier.SetPosition(100, 32 - 13);
    EXPECT_TRUE(IsBlocked(1, 3, 2));
    EXPECT_FALSE(IsBlocked(1, 0, 2));
    // The soldier is not moved here: the dying action alone ends its hold on the cell.
    soldier.SetAction(SOLDIER_DYING, 1, 0);
    EXPECT_FALSE(IsBlocked(1, 3, 2));
    EXPECT_TRUE(IsFree(1, 3, 2, false));
}

TEST_F(GridTest, ReservedCellsAreNeitherFreeNorOpen) {
    FillTable();
    ASSERT_TRUE(Load({"...", "###"}));
    world->ReservedBits[0][1] = true;
    EXPECT_TRUE(IsCellReserved(0, 1));
    EXPECT_TRUE(IsBlocked(0, 1, 2));
    // Without the reservation this cell passes even mask 15, as the end of the test shows, so the
    // reserved bit alone makes these fail.
    for (int mask : {0, 1, 2, 15})
        EXPECT_FALSE(IsFree(0, 1, mask, true)) << mask;
    world->ClearCell(0, 1);
    EXPECT_FALSE(IsCellReserved(0, 1));
    EXPECT_TRUE(IsFree(0, 1, 15, false));
}

TEST_F(GridTest, PlacementKeepsOrClearsTheReservedBit) {
    FillTable();
    ASSERT_TRUE(Load({"....", "####"}));
    // Every cell starts reserved, so a bit found false below was cleared by the placement itself.
    // ClearCellPlain and PutPlatform release the cell; the two animation calls leave its
    // reservation standing.
    for (int col = 0; col < 4; ++col)
        world->ReservedBits[0][col] = true;
    world->ClearCellPlain(0, 0);
    world->PutPlatform(0, 1);
    world->PutCellAnim(0, 2, 4503);
    world->PutCellAnimFlags(0, 3, 3502, 6);
    EXPECT_FALSE(world->ReservedBits[0][0]);
    EXPECT_FALSE(world->ReservedBits[0][1]);
    EXPECT_TRUE(world->ReservedBits[0][2]);
    EXPECT_TRUE(world->ReservedBits[0][3]);
    // A plain clear gives table entry 0 alone, not the weighted mix of MakeEmptyCell.
    EXPECT_EQ(At(0, 0)->GetPictures(), std::vector<CTile*>{Entry(0)});
    EXPECT_EQ(At(0, 1)->GetKind(), CELL_PLATFORM);
    EXPECT_EQ(At(0, 1)->GetHits(), 1);
    EXPECT_EQ(At(0, 1)->GetFlags(), 2);
    EXPECT_TRUE(At(0, 1)->IsSolid());
    EXPECT_EQ(At(0, 2)->GetFlags(), 2);
    EXPECT_EQ(At(0, 3)->GetFlags(), 6);
    EXPECT_EQ(At(0, 3)->GetKind(), 3502);
}

TEST_F(GridTest, ClearOutsideTheGridChangesNothing) {
    FillTable();
    ASSERT_TRUE(Load({"#.", "##"}));
    // Comparing addresses also notices an empty cell replaced by another empty one, which a
    // comparison of kinds would miss.
    const std::vector<std::vector<const CCell*>> before = CellPointers();
    world->ClearCell(-1, 0);
    world->ClearCell(0, 2);
    world->ClearCellPlain(2, 0);
    EXPECT_EQ(CellPointers(), before);
}

TEST_F(GridTest, EmptyCellCandidatesWeighTheirPictures) {
    FillTable();
    const std::unique_ptr<CCell> cell = world->MakeEmptyCell();
    EXPECT_EQ(cell->GetKind(), CELL_EMPTY);
    EXPECT_EQ(cell->GetFlags(), 0);
    EXPECT_FALSE(cell->IsSolid());
    std::vector<int> entries;
    for (CTile* tile : cell->GetPictures())
        entries.push_back(EntryOf(tile));
    // Repeats act as weights: of the 4 + 18 + 8 = 30 pictures, 18 are entry 0, entries 7 and 8
    // come three times each and the other six once. The order is compared too.
    std::vector<int> expected{2, 4, 5, 6};
    expected.insert(expected.end(), 18, 0);
    expected.insert(expected.end(), {7, 8, 7, 8, 7, 8, 9, 10});
    EXPECT_EQ(entries, expected);
}

namespace {
int g_destroyed = 0;
// The test hands this over as a CCell, so the count rises only if deleting through the base
// reaches this destructor.
struct CountedAnim : CTileAnim {
    ~CountedAnim() override { ++g_destroyed; }
};
} // namespace

TEST_F(GridTest, ResizeDestroysAnimatedCellsThroughTheirBase) {
    FillTable();
    ASSERT_TRUE(Load({"..", "##"}));
    g_destroyed = 0;
    auto anim = std::make_unique<CountedAnim>();
    anim->SetKind(4502);
    SetCell(0, 0, std::move(anim));
    EXPECT_TRUE(world->ResizeGrid(3));
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(world->Cells.size(), 3u);
    EXPECT_EQ(world->ReservedBits.size(), 3u);
    // Resizing makes the rows but no cells; until they are filled, a valid row number does not
    // mean that a column can be indexed.
    EXPECT_TRUE(world->Cells[0].empty());
    // Rows without cells yet are never read.
    EXPECT_TRUE(IsBlocked(0, 0, 2));
    EXPECT_FALSE(IsFree(0, 0, 0, true));
}
