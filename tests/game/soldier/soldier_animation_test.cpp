// The soldier's thirteen animations and its rifle shot, judged by what it draws: for each
// animation the cells it shows, call after call, with its delay, whether it loops or holds its
// last frame and where it starts; the frames shown singly by direction; and where the rifle shot
// lands for each direction of a shot.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/graphic.h"
#include "game/app/game.h"
#include "game/app/headless.h"
#include "game/effects/effect.h"
#include "game/graphics/frame_anim.h"
#include "game/soldier/soldier.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/image_file_writer.h"
#include "tests/support/test_sheets.h"

namespace {
// The soldier's picture is drawn at (100, 100); this point lies in its left half, where a mirrored
// picture shows the right half of its cell.
constexpr int kX = 100, kY = 100;
constexpr int kReadX = 110, kReadY = 125;

struct Shown {
    int sheet = -1, cell = -1;
    bool mirrored = false;
    bool operator==(const Shown& o) const {
        return sheet == o.sheet && cell == o.cell && mirrored == o.mirrored;
    }
};

void PrintTo(const Shown& s, std::ostream* out) {
    *out << "sheet " << s.sheet << " cell " << s.cell << (s.mirrored ? " mirrored" : "");
}

class SoldierAnimationTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        HeadlessOptions options;
        options.window = false; // the fixture's own window serves
        options.pictures = HEADLESS_OWN_SHEETS;
        options.loadSheets = LoadTestSheets;
        SetUpHeadless(options);
        world = g_world.get();
        g_game.CameraX = 0;
        g_game.CameraY = 0;
    }
    void TearDown() override { ShutDownHeadless(); }

    static Shown Read() {
        const ScreenPixel p = ReadPixel(kReadX, kReadY);
        for (int sheet = TS_SOLDIER1; sheet <= TS_SOLDIER3; ++sheet) {
            for (int cell = 0; cell < 25; ++cell) {
                if (IsCell(p, sheet, cell, false))
                    return {sheet, cell, false};
                if (IsCell(p, sheet, cell, true))
                    return {sheet, cell, true};
            }
        }
        return {};
    }

    CWorld* world = nullptr;
};

// A fresh animation shows its first frame for delay calls and every later frame for delay + 1; past
// the last frame a looping one starts over, a held one keeps the last.
std::vector<int> Expected(const std::vector<int>& cells, int start, int delay, bool loop, int calls) {
    std::vector<int> shown;
    int frame = start;
    int left = delay;
    while (static_cast<int>(shown.size()) < calls) {
        for (int i = 0; i < left && static_cast<int>(shown.size()) < calls; ++i)
            shown.push_back(cells[frame]);
        left = delay + 1;
        ++frame;
        if (frame >= static_cast<int>(cells.size()))
            frame = loop ? 0 : static_cast<int>(cells.size()) - 1;
    }
    return shown;
}
} // namespace

TEST_F(SoldierAnimationTest, EachAnimationPlaysItsCellsWithItsDelayAndLoopsOrHolds) {
    const struct {
        const char* name;
        int state, dx, dy;
        bool selected;
        int sheet;
        std::vector<int> cells;
        int start, delay;
        bool loop, mirrored;
    } cases[] = {
        {"walk", SOLDIER_WALK_RIGHT, 2, 0, false, TS_SOLDIER1, {0, 1, 2, 3, 4, 5, 6, 7}, 0, 2, true, false},
        {"push",
         SOLDIER_PUSH_RIGHT,
         1,
         0,
         false,
         TS_SOLDIER1,
         {9, 10, 11, 12, 13, 14, 15, 16},
         0,
         3,
         true,
         false},
        {"stand", SOLDIER_IDLE_RIGHT, 0, 0, false, TS_SOLDIER1, {8}, 0, 6, true, false},
        {"jump",
         SOLDIER_JUMP_RIGHT,
         2,
         0,
         false,
         TS_SOLDIER1,
         {17, 24, 18, 19, 20, 21, 22, 23, 24},
         0,
         3,
         false,
         false},
        {"land", SOLDIER_LAND_RIGHT, 0, 0, false, TS_SOLDIER2, {10, 11, 12, 13}, 3, 5, true, false},
        {"dig", SOLDIER_DIG, 1, 0, false, TS_SOLDIER2, {0, 1, 2, 3, 4, 5}, 0, 1, true, false},
        {"leave", SOLDIER_EXITING, 0, 0, false, TS_SOLDIER2, {18, 19, 20, 21}, 0, 5, false, false},
        {"die", SOLDIER_DYING, -1, 0, false, TS_SOLDIER2, {6, 7, 8, 9}, 0, 12, false, true},
        {"selection marker",
         SOLDIER_IDLE_RIGHT,
         0,
         0,
         true,
         TS_SOLDIER3,
         {10, 11, 12, 13},
         0,
         3,
         true,
         false},
        {"climb",
         SOLDIER_CLIMB_RIGHT,
         1,
         -1,
         false,
         TS_SOLDIER3,
         {0, 2, 3, 4, 5, 6, 7, 8, 9},
         0,
         5,
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSoldier soldier;
        soldier.SetPosition(kX, kY);
        soldier.SetAction(c.state, c.dx, c.dy);
        soldier.SetSelected(c.selected);
        // Twice through the whole list, and a little more.
        const int calls = 2 * static_cast<int>(c.cells.size()) * (c.delay + 1) + c.delay + 2;
        std::vector<Shown> shown;
        for (int call = 0; call < calls; ++call) {
            ClearField();
            soldier.Draw();
            shown.push_back(Read());
        }
        std::vector<Shown> expected;
        for (int cell : Expected(c.cells, c.start, c.delay, c.loop, calls))
            expected.push_back({c.sheet, cell, c.mirrored});
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(SoldierAnimationTest, SingleFramesByDirectionShowTheirCells) {
    // The aim and rocket-pose animations are never played: each direction shows one of their frames.
    const struct {
        const char* what;
        int state, dx, dy, cell;
        bool mirrored;
    } cases[] = {
        {"aim frame 0: shooting right", SOLDIER_SHOOT, 3, 0, 14, false},
        {"aim frame 1: shooting up", SOLDIER_SHOOT, 0, -3, 15, false},
        {"aim frame 2: shooting up-right", SOLDIER_SHOOT, 1, -1, 16, false},
        {"aim frame 2: shooting up-left", SOLDIER_SHOOT, -1, -1, 16, true},
        {"aim frame 3: shooting down", SOLDIER_SHOOT, 0, 2, 17, false},
        {"rocket pose frame 0: up", SOLDIER_ROCKET, 0, -2, 23, false},
        {"rocket pose frame 1: right", SOLDIER_ROCKET, 3, 0, 22, false},
        {"aim frame 3 with a rocket down-left", SOLDIER_ROCKET, -1, 1, 17, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSoldier soldier;
        soldier.SetPosition(kX, kY);
        soldier.SetAction(c.state, c.dx, c.dy);
        for (int call = 0; call < 3; ++call) {
            ClearField();
            soldier.Draw();
            EXPECT_EQ(Read(), (Shown{TS_SOLDIER2, c.cell, c.mirrored}));
        }
    }
}

namespace {
struct Bounds {
    int left = INT_MAX, top = INT_MAX;
    bool found = false;
};

// The top-left corner of whatever is not black on the field.
Bounds InkBounds(const std::vector<ScreenPixel>& field) {
    Bounds b;
    for (int y = 0; y < GlFixture::kHeight; ++y) {
        for (int x = 0; x < GlFixture::kWidth; ++x) {
            const ScreenPixel& p = field[static_cast<size_t>(y) * GlFixture::kWidth + x];
            if (p.r || p.g || p.b) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.found = true;
            }
        }
    }
    return b;
}
} // namespace

TEST_F(SoldierAnimationTest, TheRifleShotLandsAtItsPointForEachDirection) {
    // An invisible second soldier sheet: only the shot shows.
    TestPicture clear = PlainPicture(250, 250, {0, 0, 0, 0});
    const std::string file = "testsheets/clear.tga";
    {
        const std::string bytes = TgaFile(clear, 32, true);
        std::FILE* out = std::fopen(KSystem::MakePath(file.c_str()), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    world->SoldierGrid2.LoadPictureGridFile(file);
    world->SoldierGrid2.SetCellSize(50, 50);

    // Where the shot's ink starts when its first frame is drawn at (200, 200).
    CFrameAnim reference;
    reference.AddFrame("images/rifle_shot1.png");
    reference.SetAlpha(true);
    ClearField();
    reference.DrawFrame(0, 200, 200);
    const Bounds origin = InkBounds(ReadPixels(0, 0, kWidth, kHeight));
    ASSERT_TRUE(origin.found) << "the rifle shot's first picture holds no ink";

    // L 100, R 150, B 150, y 100; tiles 32: tw/2.5 = 12.8, tw/1.5 = th/1.5 = 21.33, tw/3 = 10.
    const struct {
        const char* what;
        int dx, dy;
        int x, y; // where the shot's picture goes; x < 0: no shot
    } cases[] = {
        {"up: L + tw/2.5, y - th", 0, -2, 112, 68},
        {"up-left: L - tw/2, y - th/2.5", -1, -1, 84, 87},
        {"up-right: R - tw/1.5, y - th/2.5", 1, -1, 128, 87},
        {"left: L - tw/2, y + tw/3", -2, 0, 84, 110},
        {"right: R - tw/1.5, y + tw/3", 2, 0, 128, 110},
        {"down: no shot", 0, 2, -1, -1},
        {"down-right: R - tw/1.5, B - th/1.5", 1, 1, 128, 128},
        {"down-left: L - tw/2, B - th/1.5", -1, 1, 84, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSoldier soldier;
        soldier.SetPosition(kX, kY);
        soldier.SetAction(SOLDIER_SHOOT, c.dx, c.dy);
        ClearField();
        soldier.Draw();
        const Bounds ink = InkBounds(ReadPixels(0, 0, kWidth, kHeight));
        if (c.x < 0) {
            EXPECT_FALSE(ink.found);
            continue;
        }
        ASSERT_TRUE(ink.found);
        EXPECT_EQ(ink.left - (origin.left - 200), c.x);
        EXPECT_EQ(ink.top - (origin.top - 200), c.y);
    }
}

namespace {
// An effect that never ends: it holds a tool action past its own 20 ticks, as a rocket in flight does.
class Holding : public CEffect {
public:
    void Draw() override {}
    void Update() override {}
};
} // namespace

TEST_F(SoldierAnimationTest, TheBackBlastShowsFromTheSixteenthToTheTwentyNinthTick) {
    ASSERT_TRUE(world->LoadLevel(LevelOf({"S......", "#######"})));
    world->AddEffect(std::make_unique<Holding>());
    CSoldier& soldier = *world->Soldiers[0];
    soldier.SetAction(SOLDIER_ROCKET, 4, 0);
    // The back-blast reaches from R - tw/2.8 to 39 pixels past the soldier's right edge: this point
    // lies beside the soldier's own picture.
    const int x = soldier.GetBox().GetRight() + 20;
    const int y = soldier.GetY() + 25;
    std::vector<int> shown;
    for (int tick = 1; tick <= 34; ++tick) {
        soldier.Update();
        ASSERT_EQ(soldier.GetState(), SOLDIER_ROCKET);
        ClearField();
        soldier.Draw();
        if (!(ReadPixel(x, y) == ScreenPixel({0, 0, 0, 255})))
            shown.push_back(tick);
    }
    std::vector<int> expected;
    for (int tick = 16; tick <= 29; ++tick)
        expected.push_back(tick);
    EXPECT_EQ(shown, expected);
}
