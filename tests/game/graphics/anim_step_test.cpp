// Frame stepping of the grid animations: one step per drawing call, with the delay, looping and
// holding the last frame. The grid has no picture, so nothing reaches OpenGL.
#include "game/graphics/grid_anim.h"
#include "game/graphics/picture_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks when a grid animation changes frame, by recording GetFrame after each Draw call.
// EightFrames builds an animation whose frame numbers equal its cell numbers, 0 to 7, and
// FramesOverCalls drives it. The step happens inside Draw, so with delay 0 the first recorded
// frame is already 1. The grid is a local declared before its animation, so it outlives the
// address the animation was given.
std::vector<int> FramesOverCalls(CGridAnim& anim, int calls, int x = 0) {
    std::vector<int> frames;
    for (int i = 0; i < calls; ++i) {
        anim.Draw(x, 0);
        frames.push_back(anim.GetFrame());
    }
    return frames;
}

CGridAnim EightFrames(CPictureGrid& grid, int delay, bool loop) {
    CGridAnim anim;
    anim.SetGrid(&grid);
    for (int cell = 0; cell < 8; ++cell) {
        anim.AddCell(cell);
    }
    anim.SetDelay(delay);
    anim.SetLoop(loop);
    return anim;
}

TEST(GridAnimStep, FirstFrameShowsForDelayCallsLaterOnesForOneMore) {
    CPictureGrid grid;
    CGridAnim anim = EightFrames(grid, 2, true);
    // The first frame takes 2 calls and the other seven take 3 each, 23 in all; call 24 wraps to
    // frame 0.
    const std::vector<int> frames = FramesOverCalls(anim, 2 + 7 * 3 + 1);
    std::vector<int> expected = {0, 0};
    for (int f = 1; f < 8; ++f) {
        expected.insert(expected.end(), {f, f, f});
    }
    expected.push_back(0); // looped round
    EXPECT_EQ(frames, expected);
}

TEST(GridAnimStep, WithoutLoopTheLastFrameIsHeld) {
    CPictureGrid grid;
    CGridAnim anim = EightFrames(grid, 2, false);
    const std::vector<int> frames = FramesOverCalls(anim, 40);
    // Call 23 is the last on which a looping run would still show frame 7; call 40 shows that the
    // frame is held.
    EXPECT_EQ(frames[22], 7);
    EXPECT_EQ(frames.back(), 7);
}

TEST(GridAnimStep, DelayZeroMovesOnEveryCall) {
    CPictureGrid grid;
    CGridAnim anim = EightFrames(grid, 0, true);
    EXPECT_EQ(FramesOverCalls(anim, 3), (std::vector<int>{1, 2, 3}));
}

TEST(GridAnimStep, AdvancesAlsoWhenOffScreen) {
    CPictureGrid grid;
    CGridAnim anim = EightFrames(grid, 0, true);
    EXPECT_EQ(FramesOverCalls(anim, 2, 481), (std::vector<int>{1, 2}));
}

TEST(GridAnimStep, AnEmptyAnimationNeitherAdvancesNorDraws) {
    CPictureGrid grid;
    CGridAnim anim;
    anim.SetGrid(&grid);
    anim.SetDelay(0);
    anim.Draw(0, 0);
    EXPECT_EQ(anim.GetFrame(), 0);
}

TEST(GridAnimStep, AFrameSetPastTheListIsNeverUsedAsAnIndex) {
    CPictureGrid grid;
    CGridAnim anim = EightFrames(grid, 5, true);
    anim.SetFrame(40);
    anim.Draw(0, 0); // holds frame 40 while counting: draws nothing
    EXPECT_EQ(anim.GetFrame(), 40);
    anim.DrawFrame(-1, 0, 0);
    anim.ClearCells();
    // One cell is left, so a step from frame 40 runs past the list and has to land on 0.
    anim.AddCell(3);
    anim.SetDelay(0);
    anim.Draw(0, 0); // the step wraps back into the list
    EXPECT_EQ(anim.GetFrame(), 0);
}

TEST(GridAnimStep, TheGridKeepsTheAlphaFlagLastPushed) {
    CPictureGrid grid;
    CGridAnim first, second;
    first.SetGrid(&grid);
    first.SetAlpha(false);
    EXPECT_FALSE(grid.GetAlphaBlit());
    second.SetGrid(&grid);
    // Both animations share one grid, so this replaces the false that the first one pushed.
    second.SetAlpha(true);
    EXPECT_TRUE(grid.GetAlphaBlit());
    EXPECT_EQ(first.GetCellWidth(), 32);
    EXPECT_EQ(CGridAnim().GetCellWidth(), 0);
}

} // namespace
