// Cells and animated cells: the kept picture choice, solidity, flags, and the glint and collection
// sequences (drawn on sheets without a picture, so only the sequence is observed).
#include <gtest/gtest.h>

#include <vector>

#include "game/cells/cell.h"
#include "game/cells/tile_anim.h"
#include "tests/game/world/world_fixture.h"

using CellTest = WorldTest;

// With no pictures, GetPicture hands back table entry 0 as a fallback but records no choice:
// GetChosen is still -1 afterwards, just as after Draw.
TEST_F(CellTest, EmptyPictureListDrawsNothingAndFallsBackToEntryZero) {
    FillTable();
    CCell cell;
    cell.Draw(0, 0);
    EXPECT_EQ(cell.GetChosen(), -1);
    EXPECT_EQ(cell.GetPicture(), Entry(0));
    EXPECT_EQ(cell.GetChosen(), -1);
}

// Whichever of Draw and GetPicture runs first makes the choice, and both then stay with it. The
// outer loop tries each of them as the first caller.
TEST_F(CellTest, TheFirstChoiceIsKeptByDrawAndGetPicture) {
    FillTable();
    for (int first = 0; first < 2; ++first) {
        CCell cell;
        // Eight different entries, so a choice made anew in one of the later rounds can show up as
        // a different pointer.
        for (int i = 0; i < 8; ++i)
            cell.AddPicture(Entry(i));
        CTile* picked = nullptr;
        if (first == 0) {
            cell.Draw(0, 0);
            picked = cell.GetPictures()[cell.GetChosen()];
        } else {
            picked = cell.GetPicture();
        }
        for (int i = 0; i < 20; ++i) {
            cell.Draw(0, 0);
            EXPECT_EQ(cell.GetPicture(), picked);
        }
    }
}

TEST_F(CellTest, KindSetsSolidExceptEmptyAndExitAndNeverClearsIt) {
    const struct {
        int kind;
        bool solid;
    } cases[] = {{CELL_EMPTY, false},   {CELL_EXIT, false},  {CELL_HARD, true},
                 {CELL_PLATFORM, true}, {CELL_SPIKES, true}, {CELL_PICKUP_AXE, true}};
    for (const auto& c : cases) {
        // Each case needs a fresh cell, because solidity set by an earlier kind would carry over
        // into the next.
        CCell cell;
        cell.SetKind(c.kind);
        EXPECT_EQ(cell.IsSolid(), c.solid) << c.kind;
    }
    CCell chain;
    chain.SetKind(CELL_CHAIN);
    chain.SetKind(CELL_CHAIN_FIRED);
    EXPECT_TRUE(chain.IsSolid());
    chain.SetKind(CELL_EMPTY);
    EXPECT_TRUE(chain.IsSolid());
}

// The argument is a mask that must be covered in full. With flags 10 (binary 1010), mask 3 (0011)
// shares the bit 2 but lacks the bit 1, so it fails; mask 0 asks for nothing and passes.
TEST_F(CellTest, HasFlagsWantsEveryBit) {
    CCell cell;
    EXPECT_TRUE(cell.HasFlags(0));
    cell.SetFlags(10);
    EXPECT_TRUE(cell.HasFlags(0));
    EXPECT_TRUE(cell.HasFlags(2));
    EXPECT_TRUE(cell.HasFlags(10));
    EXPECT_FALSE(cell.HasFlags(3));
    EXPECT_FALSE(cell.HasFlags(15));
}

namespace {
// A checkpoint in a sequence. The list must be in ascending order of call, as the loop waits for
// one checkpoint before it looks at the next.
struct DrawnFrame {
    int call;  // 1-based drawing call
    int entry; // table entry drawn at that call
};
} // namespace

// The frame index steps on call 1 and then every fourth call, so the first frame is never seen.
// For 4502, call 29 shows index 8 (entry 104) and call 33 index 9 (entry 76). It finishes on call
// 46, before the step to entry 80 would come on call 49.
TEST_F(CellTest, GlintAndCollectionPlayTheirFramesAndFinish) {
    FillTable();
    const struct {
        int id;
        int finishCall;
        int calls; // the drawing pass replaces a finished collection, so it is drawn no further
        std::vector<DrawnFrame> frames;
        std::vector<int> never;
    } cases[] = {
        {3503, 26, 60, {{1, 63}, {4, 63}, {5, 64}, {12, 65}, {13, 66}, {40, 66}}, {62}},
        {4502, 46, 46, {{1, 97}, {5, 98}, {29, 104}, {33, 76}, {45, 79}, {46, 79}}, {96, 80}},
        {4504, 46, 46, {{1, 114}, {29, 121}, {33, 76}}, {113}},
        {4505, 46, 46, {{1, 106}, {29, 113}, {33, 76}}, {105}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CTileAnim anim;
        anim.SetKind(c.id);
        EXPECT_EQ(anim.GetKind(), c.id);
        EXPECT_EQ(anim.IsSolid(), c.id < 4000);
        size_t next = 0;
        for (int call = 1; call <= c.calls; ++call) {
            anim.Draw(0, 0);
            const int entry = EntryOf(anim.GetFrames()[anim.GetFrameIndex()]);
            if (next < c.frames.size() && c.frames[next].call == call) {
                EXPECT_EQ(entry, c.frames[next].entry) << "call " << call;
                ++next;
            }
            for (int never : c.never)
                EXPECT_NE(entry, never) << "call " << call;
            // Checked on every call, so the flag must turn on exactly at finishCall and stay on.
            EXPECT_EQ(anim.IsFinished(), call >= c.finishCall) << "call " << call;
        }
        // Fails if a checkpoint was never reached, which would otherwise pass unnoticed.
        EXPECT_EQ(next, c.frames.size());
    }
}

TEST_F(CellTest, EveryCollectionHasFourteenFramesEndingAlike) {
    FillTable();
    for (int id = 4502; id <= 4505; ++id) {
        CTileAnim anim;
        anim.SetKind(id);
        // Stops here on a wrong size, since the loop below indexes up to frame 13.
        ASSERT_EQ(anim.GetFrames().size(), 14u);
        // Frames 9 to 13 are the shared ending, entries 76 to 80; the nine before them belong to
        // the single kind.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(anim.GetFrames()[9 + i], Entry(76 + i));
    }
}
