// The world's drawing pass on the real window: collections reaching above their cell, the cells the
// pass puts back, glints, dying soldiers over the effects and the table's sheets. Where the grid
// lands for a camera: world_draw_camera_test.cpp.
#include <gtest/gtest.h>

#include "engine/graphic.h"
#include "game/cells/tile_anim.h"
#include "game/effects/effect.h"
#include "game/world/grid.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/test_sheets.h"

namespace {
// Gives each test the GL window and a new world whose pictures are the flat-coloured test sheets,
// so a single pixel tells which sheet and cell was drawn there.
class DrawingPassTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        world = MakeTestWorld();
        LoadTestSheets(*world);
    }
    // The world belongs to g_world and is ended through the headless shut-down; the pointer held
    // here must not be deleted.
    void TearDown() override { DestroyTestWorld(); }

    CWorld* world = nullptr;
};

} // namespace

// A pick-up picture is 64 high on a 32 high cell, so in row 0 it starts 32 above the grid. The
// camera at -40 leaves room for that. Column 2 starts at x = 16 + 64, and 4 more stays in the left
// half of the picture, the shade IsCell expects by default.
TEST_F(DrawingPassTest, CollectionInRowZeroReachesAboveTheGrid) {
    ASSERT_TRUE(world->LoadLevel(LevelOf({"...", "S##"})));
    world->PutCellAnim(0, 2, 4503);
    world->Draw(-16, -40);
    // Drawn at y = -32 + 40 = 8: the first drawn frame is table entry 68, pickups1 cell 1.
    EXPECT_TRUE(IsCell(ReadPixel(16 + 64 + 4, 8), TS_PICKUPS1, 1));
    EXPECT_TRUE(IsCell(ReadPixel(16 + 64 + 4, 8 + 60), TS_PICKUPS1, 1));
    EXPECT_EQ(ReadPixel(16 + 64 + 4, 7), ScreenPixel({0, 0, 0, 255}));
}

// Runs a glint and a collection side by side to their ends. The glint gives back its pick-up with
// flags and reservation kept; the collection leaves a platform and clears the reservation.
TEST_F(DrawingPassTest, FinishedAnimationsLeaveTheirCells) {
    ASSERT_TRUE(world->LoadLevel(LevelOf({"....", "S###"})));
    world->PutCellAnimFlags(0, 1, 3503, 2);
    world->ReservedBits[0][1] = true;
    world->PutCellAnim(0, 2, 4505);
    world->ReservedBits[0][2] = true;
    for (int pass = 0; pass < 25; ++pass)
        world->Draw(-16, -16);
    EXPECT_EQ(world->Cells[0][1]->GetKind(), 3503);
    world->Draw(-16, -16); // the glint's 26th call
    // Fetched only now, because the pass that ends the glint puts a new cell in the grid and an
    // earlier pointer could be stale.
    const CCell* pickup = world->Cells[0][1].get();
    EXPECT_EQ(pickup->GetKind(), CELL_PICKUP_BULLET);
    EXPECT_EQ(pickup->GetFlags(), 2);
    EXPECT_EQ(pickup->GetPictures(), std::vector<CTile*>{&world->PictureTable[41]});
    EXPECT_TRUE(world->ReservedBits[0][1]);
    // 25 + 1 + 19 makes 45 passes, one short of the collection's end.
    for (int pass = 0; pass < 19; ++pass)
        world->Draw(-16, -16);
    EXPECT_EQ(world->Cells[0][2]->GetKind(), 4505);
    world->Draw(-16, -16); // the collection's 46th call
    EXPECT_EQ(world->Cells[0][2]->GetKind(), CELL_PLATFORM);
    EXPECT_FALSE(world->ReservedBits[0][2]);
}

// With the camera at -16, column 30 starts at x = 16 + 30 * 32 = 976, far beyond the 480 wide
// field, and column 31 lies further still.
TEST_F(DrawingPassTest, OffScreenCellsNeitherAdvanceNorGlint) {
    std::string row(40, '.');
    row[30] = 'a';
    // One S and 39 blocks match the 40 cells of the row above; the rows of a level must be equally
    // long.
    const std::string floor = "S" + std::string(39, '#');
    ASSERT_TRUE(world->LoadLevel(LevelOf({row.c_str(), floor.c_str()})));
    world->PutCellAnim(0, 31, 4502);
    // The grid holds plain CCell pointers, and the frame index is read through CTileAnim; the cast
    // gives null if the cell is no animation.
    auto* anim = dynamic_cast<CTileAnim*>(world->Cells[0][31].get());
    ASSERT_NE(anim, nullptr);
    for (int pass = 0; pass < 3000; ++pass)
        world->Draw(-16, -16);
    EXPECT_EQ(anim->GetFrameIndex(), 0);
    EXPECT_EQ(world->Cells[0][30]->GetKind(), CELL_PICKUP_AXE);
}

TEST_F(DrawingPassTest, PickupsOnScreenStartGlinting) {
    ASSERT_TRUE(world->LoadLevel(LevelOf({"aaaaaaaaaa", "aaaaaaaaaa", "S#########"})));
    int glints = 0;
    // The cells are looked at after every pass, since a glint ends by itself and would be missed
    // by one look at the end. 200 passes over 20 pick-ups make 4000 chances, about 8 glints on
    // average, so none at all has a chance of roughly 1 in 3000.
    for (int pass = 0; pass < 200 && glints == 0; ++pass) {
        world->Draw(-16, -16);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 10; ++c)
                glints += world->Cells[r][c]->GetKind() == 3502;
    }
    // 20 pick-ups at 1 in 500 a pass: a glint within 200 passes is all but certain.
    EXPECT_GT(glints, 0);
}

namespace {
// An effect that covers the whole field in one colour.
class Flash : public CEffect {
public:
    void Draw() override { KGraphic::FillRect(0, 0, 480, 415, 1, 1, 1, 1); }
    // Doing nothing here keeps the flash the same from pass to pass.
    void Update() override {}
};
} // namespace

// Reads one point twice under the same white flash: a living soldier is hidden by it, a dying one
// shows on top.
TEST_F(DrawingPassTest, DyingSoldierIsDrawnOverTheEffects) {
    ASSERT_TRUE(world->LoadLevel(LevelOf({"S.", "##"})));
    world->AddEffect(std::make_unique<Flash>());
    world->Draw(-16, -16);
    const CSoldier& soldier = *world->Soldiers[0];
    // The 16 undoes the camera's -16; the 10 and 25 move the point from the soldier's corner into
    // his picture, on its left half.
    const int sx = soldier.GetX() + 16 + 10;
    const int sy = soldier.GetY() + 16 + 25;
    EXPECT_EQ(ReadPixel(sx, sy), ScreenPixel({255, 255, 255, 255}));
    world->Soldiers[0]->SetAction(SOLDIER_DYING, 1, 0);
    world->Draw(-16, -16);
    // The die animation over soldier2: cells 6 to 9.
    const ScreenPixel pixel = ReadPixel(sx, sy);
    // Either of the first two die cells will do. On failure the red value tells which cell was
    // drawn: 4 + 3 * 6 = 22 for cell 6, 25 for cell 7.
    EXPECT_TRUE(IsCell(pixel, TS_SOLDIER2, 6) || IsCell(pixel, TS_SOLDIER2, 7)) << int(pixel.r);
}

TEST_F(DrawingPassTest, TheTableStandsOnTheWorldsSheets) {
    // Must hold before the table is indexed below, up to entry 129.
    ASSERT_EQ(world->PictureTable.size(), 132u);
    // Entries do not follow the sheets in one run each: PickupGrid1 serves entry 67 and again
    // entry 112, with PickupGrid2 at 97 between them. Cell 39 is the last of the 8 x 5 sheet.
    const struct {
        int index;
        CPictureGrid* grid;
        int cell;
    } cases[] = {{0, &world->TileGrid1, 0},    {31, &world->ExplodeGrid, 0}, {53, &world->TileGrid2, 5},
                 {67, &world->PickupGrid1, 0}, {97, &world->PickupGrid2, 0}, {112, &world->PickupGrid1, 39},
                 {129, &world->TileGrid2, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(world->PictureTable[c.index].GetGrid(), c.grid) << c.index;
        EXPECT_EQ(world->PictureTable[c.index].GetCell(), c.cell) << c.index;
    }
    // These follow from LoadTestSheets: a 384 wide explosion sheet cut into cells of 96 gives 4
    // columns.
    EXPECT_EQ(world->SoldierGrid1.GetCellWidth(), 50);
    EXPECT_EQ(world->ExplodeGrid.GetColumns(), 4);
    EXPECT_EQ(world->PickupGrid1.GetRows(), 5);
}
