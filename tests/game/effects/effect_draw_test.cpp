// What the effects show, on sheets whose every cell has a colour of its own: the rocket's picture
// and its mirroring by direction, each effect's frame at its box through the camera, the chain
// blast hidden while it waits, and nothing once an effect has finished.
#include <functional>

#include "game/effects/destruction.h"
#include "game/effects/rocket.h"
#include "tests/game/effects/effects_fixture.h"
#include "tests/support/test_sheets.h"

namespace {

class EffectDrawing : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        LoadTestSheets(*world);
    }

    // The frame as the main loop leaves it: the update, then the world drawn over a black field.
    ScreenPixel After(int ticks, int x, int y) {
        Tick(ticks - 1);
        g_game.Update();
        ClearField();
        world->Draw(g_game.CameraX, g_game.CameraY);
        return ReadPixel(x, y);
    }

    void Launch(int direction) {
        auto rocket = std::make_unique<CRocket>();
        rocket->SetDirection(direction);
        rocket->SetPosition(32, 32);
        world->AddEffect(std::move(rocket));
    }
};

struct DrawCase {
    const char* name;
    std::function<void()> start;
    int ticks;
    int x, y; // screen point; the camera stands at (-16, -16)
    int sheet, cell;
    bool rightHalf;
};

TEST_F(EffectDrawing, EachEffectShowsItsFrameAtItsBox) {
    const DrawCase cases[] = {
        // One tick: 8 pixels on from (32, 32), drawn at (56, 48) or (40, 40).
        {"rocket right", [&] { Launch(DIR_RIGHT); }, 1, 58, 50, TS_TILES1, 41, false},
        {"rocket left, mirrored", [&] { Launch(DIR_LEFT); }, 1, 42, 50, TS_TILES1, 41, true},
        {"rocket up", [&] { Launch(DIR_UP); }, 1, 50, 42, TS_TILES1, 42, false},
        // The area of an explosion centred on (1, 1) starts at cell (0, 0), on screen at (16, 16).
        {"explosion, first update", [] { g_interface.DestroyCell(1, 1); }, 1, 20, 20, TS_EXPLODE, 1, false},
        {"explosion, fourth update", [] { g_interface.DestroyCell(1, 1); }, 4, 20, 20, TS_EXPLODE, 2, false},
        {"explosion, last frame", [] { g_interface.DestroyCell(1, 1); }, 21, 20, 20, TS_EXPLODE, 7, false},
        {"blast, last frame", [] { g_interface.DestroyCell(1, 2); }, 25, 52, 20, TS_EXPLODE, 9, false},
        // Debris of the platform at (1, 0), its box at screen (16, 48): a new frame on even ticks.
        {"debris, second update", [] { g_interface.DestroyCell(1, 0); }, 2, 20, 50, TS_TILES2, 6, false},
        {"debris, third update", [] { g_interface.DestroyCell(1, 0); }, 3, 20, 50, TS_TILES2, 7, false},
        {"debris, held last frame", [] { g_interface.DestroyCell(1, 0); }, 30, 20, 70, TS_TILES2, 9, false},
        // A chain blast at (0, 3): its box half a cell up and left, at screen (96, 0).
        {"chain blast, first update", [] { g_interface.DestroyCell(0, 3); }, 1, 98, 2, TS_EXPLODE, 11, false},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load({"...C", "PXB.", "####"}));
        c.start();
        const ScreenPixel pixel = After(c.ticks, c.x, c.y);
        EXPECT_TRUE(IsCell(pixel, c.sheet, c.cell, c.rightHalf));
    }
}

TEST_F(EffectDrawing, AWaitingChainBlastAndAFinishedExplosionShowNothing) {
    ASSERT_TRUE(Load({"CC.", "X..", "###"}));
    g_interface.DestroyCell(0, 0);
    // The second chain blast waits 5 ticks; at (0, 1) its box starts at screen (32, 0), and right of
    // screen x 96 only it can show.
    const ScreenPixel waiting = After(4, 100, 2);
    EXPECT_NE(waiting.g, CellColour(TS_EXPLODE, 0, false).g);
    EXPECT_TRUE(IsCell(After(2, 100, 2), TS_EXPLODE, 11, true));

    ASSERT_TRUE(Load({"...", ".X.", "###"}));
    g_interface.DestroyCell(1, 1);
    // A corner of the area, where no debris lies: the last frame until the explosion finishes.
    EXPECT_TRUE(IsCell(After(21, 20, 20), TS_EXPLODE, 7));
    const ScreenPixel after = After(1, 20, 20);
    EXPECT_NE(after.g, CellColour(TS_EXPLODE, 7, false).g);
}

} // namespace
