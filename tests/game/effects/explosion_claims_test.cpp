// An explosion among cells that moving blocks have claimed, all started by the player's clicks: the
// explosion takes what stands in its area, not the claims, so no second block comes into a cell a
// block is sliding into, and every block spent stays in the level.
#include "tests/game/ui/play_fixture.h"

#include "game/effects/sliding_block.h"

namespace {

// A shoots the explosive at (8, 6); B pushes the block at (8, 8) left into (8, 7), a cell of the
// explosion's plus; C stands on that block with a block to build beside it, one row lower.
const std::initializer_list<const char*> kYard = {
    "..............", "..............", "..............", "..............",
    "..............", "..............", "..............", "........S.....",
    "...*..X.LS...E", "##############", "##############",
};
constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 0;

class ExplosionClaims : public PlayTest {
protected:
    void ClickSoldier(int index) {
        const CBox& box = Soldier(index).GetBox();
        // The middle of the box's upper half: the neighbours' boxes overlap its lower corners.
        session.Press(CentreX(box), box.GetScreenTop() + 12);
        session.Release(CentreX(box), box.GetScreenTop() + 12);
        session.Tick();
        ASSERT_EQ(g_interface.SelectedIndex, index);
    }
};

TEST_F(ExplosionClaims, ABlockSlidingIntoTheAreaKeepsItsCellAndNoBuildTakesIt) {
    Load(WithAmmo(LevelOf(kYard), 0, 1, 0, 1));
    ASSERT_EQ(g_interface.SelectedIndex, kA);
    ClickMarker(HUD_SHOOT);
    ClickMarker(HUD_GUN_TARGET, 3, 0); // the explosion's damage comes 21 ticks later
    ClickSoldier(kB);
    session.Wait(16);
    ClickMarker(HUD_PUSH_LEFT, -1, 0); // the block slides for 11 ticks more
    ASSERT_TRUE(IsCellReserved(8, 7));
    session.Wait(3);
    ASSERT_EQ(Kind(9, 6), CELL_EMPTY) << "the explosion has done its damage";
    ASSERT_FALSE(world->Effects.empty());

    // The cell the block slides into is still its own: nothing may be built there.
    EXPECT_TRUE(IsCellReserved(8, 7));
    EXPECT_TRUE(IsCellReserved(8, 8));
    ClickSoldier(kC);
    ClickMarker(HUD_BLOCK);
    // Were the cell offered, the build would stand over the block when the slide has ended.
    const CImageBox* target = Marker(HUD_BLOCK_TARGET, -1, 1);
    EXPECT_EQ(target, nullptr);
    if (target) {
        QueueClick(*target);
        session.Tick();
    }

    session.Settle();
    EXPECT_EQ(Kind(8, 7), CELL_LOOSE);
    EXPECT_FALSE(IsCellReserved(8, 7));
    EXPECT_FALSE(IsCellReserved(8, 8));
    EXPECT_EQ(g_interface.Blocks, 1);
}

} // namespace
