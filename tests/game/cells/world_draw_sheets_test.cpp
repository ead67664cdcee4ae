// The drawing pass with the game's own sheets from the build's "images" folder: each checked cell
// must show on screen exactly as its chosen picture drawn alone at the expected point.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "game/world/builtin_levels.h"
#include "tests/game/world/test_sheets.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"

namespace {
bool SheetsPresent() {
    for (const char* file :
         {"images/soldier1.png", "images/soldier2.png", "images/soldier3.png", "images/tiles1.png",
          "images/tiles2.png", "images/explode1.png", "images/pickups1.png", "images/pickups2.png"}) {
        struct stat info;
        if (::stat(KSystem::MakePath(file), &info) != 0)
            return false;
    }
    return true;
}

class SheetsDrawTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        world = MakeTestWorld();
        // Until the build makes the game's sheets, the test's own stand in for them.
        if (SheetsPresent())
            world->LoadPictures();
        else
            LoadTestSheets(*world);
    }
    void TearDown() override { DestroyTestWorld(); }

    // The 32 x 32 block at (x, y) after the pass, against the cell's picture drawn there alone.
    void ExpectCellAt(int row, int col, int x, int y) {
        const std::vector<ScreenPixel> drawn = ReadPixels(std::max(x, 0), std::max(y, 0), 24, 24);
        ClearField();
        world->Cells[row][col]->GetPicture()->DrawAlpha(x, y);
        EXPECT_EQ(ReadPixels(std::max(x, 0), std::max(y, 0), 24, 24), drawn) << "cell " << row << "," << col;
    }

    CWorld* world = nullptr;
};
} // namespace

TEST_F(SheetsDrawTest, LevelOneAtTheStartCameraBeginsAtSixteen) {
    ASSERT_TRUE(world->LoadLevel(BuiltinLevelTexts()[0]));
    world->Draw(-16, -16);
    EXPECT_EQ(ReadPixel(15, 320), ScreenPixel({0, 0, 0, 255}));
    ExpectCellAt(9, 0, 16, 16 + 9 * 32);
    world->Draw(-16, -16);
    ExpectCellAt(7, 11, 16 + 11 * 32, 16 + 7 * 32);
}

TEST_F(SheetsDrawTest, FifteenColumnsScrolledByFortyStartAtColumnOne) {
    std::string row(15, '#');
    ASSERT_TRUE(
        world->LoadLevel(LevelOf({row.c_str(), row.c_str(), row.c_str(), row.c_str(), "S.............E"})));
    world->Draw(40, 40);
    ExpectCellAt(1, 1, -8, -8);
    world->Draw(40, 40);
    ExpectCellAt(2, 2, 24, 24);
}
