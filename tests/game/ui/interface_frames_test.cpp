// Every frame of the interface's pictures is the file it should be: each frame drawn on its own must
// give the same pixels as its file drawn alone. Pictures of one size (the two check boxes, the
// three radio buttons, the arrow frames) are told apart only this way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "engine/system.h"
#include "game/graphics/frame_anim.h"
#include "game/ui/interface.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"

namespace {
// Loads the interface's real pictures into a test world, then compares drawings read back from the
// window, so a wrong file or a swapped frame order shows up as different pixels.
class InterfaceFramesTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        struct stat info;
        // One file answers for the whole picture set. The skip returns before the world is made,
        // and the test body then does not run.
        if (::stat(KSystem::MakePath("images/checked.png"), &info) != 0)
            GTEST_SKIP() << "the build has no interface pictures";
        world = MakeTestWorld();
        g_interface.LoadPictures();
    }
    void TearDown() override {
        // TearDown runs even after a skip in SetUp, when world is still null and there is nothing
        // to destroy.
        if (world)
            DestroyTestWorld();
    }

    // What a frame draws at the top-left corner of a black field.
    static std::vector<ScreenPixel> Drawn(CFrameAnim& anim, int frame) {
        // Both drawings must start from the same black field, or transparent parts would let the
        // previous picture through and make equal frames differ.
        ClearField();
        anim.DrawFrame(frame, 0, 0);
        // A picture may be larger than the window, so the area read back is cut to the window's
        // size. A frame without width or height gives an empty vector, which the test takes as a
        // file that did not load.
        const int w = std::min(anim.GetFrameWidth(frame), kWidth);
        const int h = std::min(anim.GetFrameHeight(frame), kHeight);
        return w > 0 && h > 0 ? ReadPixels(0, 0, w, h) : std::vector<ScreenPixel>();
    }

    CWorld* world = nullptr;
};
} // namespace

TEST_F(InterfaceFramesTest, EachFrameIsItsOwnFile) {
    // The arrow's frames 1 and 3 share one file, so its four frames run 1, 2, 3, 2 through three
    // pictures.
    const struct {
        CFrameAnim* anim;
        int frame;
        const char* file;
    } cases[] = {
        {&g_interface.ButtonBoard, 0, "images/button_board.png"},
        {&g_interface.Background, 0, "images/background.png"},
        {&g_interface.Logo, 0, "images/logo.png"},
        {&g_interface.MainDialog, 0, "images/mainDialog.png"},
        {&g_interface.TitleSmall, 0, "images/title_small.png"},
        {&g_interface.CornerNotice, 0, "images/copyright.png"},
        {&g_interface.RadioEmpty, 0, "images/radio_empty.png"},
        {&g_interface.RadioRed, 0, "images/radio_red.png"},
        {&g_interface.RadioGreen, 0, "images/radio_green.png"},
        {&g_interface.ClickHere, 0, "images/clickHere.png"},
        {&g_interface.LevelIntroDialog, 0, "images/levelintrodialog.png"},
        {&g_interface.CheckBox, 0, "images/checked.png"},
        {&g_interface.CheckBox, 1, "images/unchecked.png"},
        {&g_interface.Portraits, 0, "images/portrait_1a.png"},
        {&g_interface.Portraits, 1, "images/portrait_2a.png"},
        {&g_interface.Portraits, 2, "images/portrait_3.png"},
        {&g_interface.ClickHereArrow, 0, "images/clickhere_arrow1.png"},
        {&g_interface.ClickHereArrow, 1, "images/clickhere_arrow2.png"},
        {&g_interface.ClickHereArrow, 2, "images/clickhere_Arrow3.png"},
        {&g_interface.ClickHereArrow, 3, "images/clickhere_arrow2.png"},
        {&g_interface.MissionInfo, 0, "images/missioninfo.png"},
        {&g_interface.WallTiles, 0, "images/tile_corner.png"},
        {&g_interface.WallTiles, 1, "images/tile_wall.png"},
        {&g_interface.WallTiles, 2, "images/tile_wall_2.png"},
    };
    for (const auto& c : cases) {
        CFrameAnim alone;
        alone.AddFrame(c.file);
        // The single picture takes over the opacity and scale of the interface's animation, so
        // that only the choice of file can make the pixels differ.
        alone.SetAlpha(c.anim->GetAlpha());
        alone.SetScale(c.anim->GetScale());
        const std::vector<ScreenPixel> expected = Drawn(alone, 0);
        // Two empty drawings would compare equal, so a missing file has to stop the test here
        // before the comparison can pass on nothing.
        ASSERT_FALSE(expected.empty()) << c.file << " did not load";
        EXPECT_TRUE(Drawn(*c.anim, c.frame) == expected) << "frame " << c.frame << " is not " << c.file;
    }
}
