// Where the grid lands on the screen for a camera, and how far the drawing pass reaches: one table
// of camera cases, run over the tests' flat-coloured sheets and over the game's own sheets. A cell
// is where it should be when the block there is what its chosen picture draws alone at that point.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "game/cells/cell.h"
#include "game/graphics/tile.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/test_sheets.h"

namespace {
enum Sheets { TEST_SHEETS, GAME_SHEETS };

bool GameSheetsPresent() {
    for (const char* file :
         {"images/soldier1.png", "images/soldier2.png", "images/soldier3.png", "images/tiles1.png",
          "images/tiles2.png", "images/explode1.png", "images/pickups1.png", "images/pickups2.png"}) {
        struct stat info;
        if (::stat(KSystem::MakePath(file), &info) != 0)
            return false;
    }
    return true;
}

struct Spot {
    int row, col; // the cell
    int x, y;     // where its top-left corner must be on the screen
};

struct CameraCase {
    const char* what;
    int columns, rows; // a level of hard ground
    int cameraX, cameraY;
    std::vector<Spot> cells;
    std::vector<std::pair<int, int>> black; // screen points nothing covers
};

const CameraCase kCases[] = {
    {"at the start camera column 0 is at 16, and a 14 x 11 level ends at 464 and 368",
     14,
     11,
     -16,
     -16,
     {{0, 0, 16, 16}, {10, 13, 16 + 13 * 32, 16 + 10 * 32}},
     {{15, 100}, {100, 15}, {464, 100}, {100, 368}}},
    {"scrolled by 40 column 1 is at -8, and a 15 x 12 level ends at 439 and 343",
     15,
     12,
     40,
     40,
     {{1, 1, -8, -8}, {2, 2, 24, 24}, {1, 14, 408, -8}},
     {{440, 100}, {100, 344}}},
    {"scrolled by 40 on a large level the pass reaches the field's last row and column",
     20,
     20,
     40,
     40,
     {{14, 5, 5 * 32 - 40, 408}, {5, 16, 472, 5 * 32 - 40}, {14, 16, 472, 408}},
     {}},
};

class WorldDrawCameraTest : public GlFixture, public ::testing::WithParamInterface<Sheets> {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        world = MakeTestWorld();
        if (GetParam() == TEST_SHEETS) {
            LoadTestSheets(*world);
        } else if (GameSheetsPresent()) {
            world->LoadPictures();
        } else {
            GTEST_SKIP() << "the build has no game sheets";
        }
    }
    void TearDown() override { DestroyTestWorld(); }

    // The part of a 24 x 24 block at (x, y) that lies on the field.
    static std::vector<ScreenPixel> FieldBlock(int x, int y) {
        const int left = std::max(x, 0), top = std::max(y, 0);
        const int right = std::min(x + 24, kWidth), bottom = std::min(y + 24, kHeight);
        return ReadPixels(left, top, right - left, bottom - top);
    }

    CWorld* world = nullptr;
};
} // namespace

TEST_P(WorldDrawCameraTest, TheGridLandsWhereTheCameraPutsIt) {
    for (const CameraCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(world->LoadLevel(LevelOf(std::vector<std::string>(c.rows, std::string(c.columns, '#')))));
        ClearField();
        world->Draw(c.cameraX, c.cameraY);
        std::vector<std::vector<ScreenPixel>> drawn;
        for (const Spot& spot : c.cells)
            drawn.push_back(FieldBlock(spot.x, spot.y));
        for (const auto& point : c.black)
            EXPECT_EQ(ReadPixel(point.first, point.second), ScreenPixel({0, 0, 0, 255}))
                << point.first << ", " << point.second;
        for (size_t i = 0; i < c.cells.size(); ++i) {
            const Spot& spot = c.cells[i];
            ClearField();
            world->Cells[spot.row][spot.col]->GetPicture()->DrawAlpha(spot.x, spot.y);
            EXPECT_EQ(FieldBlock(spot.x, spot.y), drawn[i]) << "cell " << spot.row << ", " << spot.col;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, WorldDrawCameraTest, ::testing::Values(TEST_SHEETS, GAME_SHEETS),
                         [](const ::testing::TestParamInfo<Sheets>& info) {
                             return std::string(info.param == TEST_SHEETS ? "TestSheets" : "GameSheets");
                         });
