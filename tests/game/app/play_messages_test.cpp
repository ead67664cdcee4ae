// The window-message handler's frame and what it does in play besides clicks: which modes take
// which messages, F6 and Escape, and drag scrolling with its state machine; and the pointer the game
// draws over the field.
#include "tests/game/ui/play_fixture.h"

#include "game/app/game_messages.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input_state.h"
#include "platform/window.h"

namespace {

// 20 columns: the camera can scroll sideways.
const std::initializer_list<const char*> kWideLevel = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "..*................E", "####################",
};

class PlayMessagesTest : public PlayTest {};

TEST_F(PlayMessagesTest, MessagesWithoutAWindowAreIgnoredAndTheResultIsAlwaysZero) {
    Load(kFloorLevel);
    EXPECT_EQ(OnGameMessage(nullptr, WM_KEYUP, VK_ESCAPE, 0), 0);
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    EXPECT_EQ(OnGameMessage(KDisplay::GetWindow(), WM_KEYUP, VK_ESCAPE, 0), 0);
    EXPECT_EQ(g_game.Mode, MODE_FADE_IN);
}

TEST_F(PlayMessagesTest, SlidesAndTheFadeTakeNoInput) {
    for (int mode :
         {MODE_MENU_SLIDE_IN, MODE_FADE_IN, MODE_GAME_MENU_SLIDE_IN, MODE_GAME_MENU_SLIDE_OUT, 5, 7, 10}) {
        Load(kFloorLevel);
        const CSoldier* soldier = &Soldier();
        g_game.Mode = mode;
        session.KeyUp(VK_ESCAPE);
        QueueClick(*Marker(HUD_RESTART));
        session.Deliver();
        EXPECT_EQ(g_game.Mode, mode);
        EXPECT_EQ(&Soldier(), soldier) << "mode " << mode << " restarted the level";
    }
}

TEST_F(PlayMessagesTest, TheScreensGetOnlyTheRelease) {
    Load(kFloorLevel);
    g_game.Mode = MODE_TITLE;
    g_interface.TitleCounter = 0;
    session.Press(100, 100);
    session.KeyUp(VK_F6);
    session.Deliver();
    EXPECT_EQ(g_interface.TitleCounter, 0);
    EXPECT_EQ(world->LevelIndex, -1);
    session.Release(100, 100);
    session.Deliver();
    EXPECT_EQ(g_interface.TitleCounter, 140);
}

TEST_F(PlayMessagesTest, EscapeFadesInTheMainMenuOverTheLevelAsItIs) {
    Load(kFloorLevel);
    const CSoldier* soldier = &Soldier();
    session.KeyUp(VK_ESCAPE);
    session.Deliver();
    EXPECT_EQ(g_game.Mode, MODE_FADE_IN);
    EXPECT_EQ(g_game.ModeAfterFade, MODE_MAIN_MENU);
    EXPECT_EQ(&Soldier(), soldier);
}

TEST_F(PlayMessagesTest, F6LoadsTheNextLevelAndOnTheLastLevelThatOneAgain) {
    ASSERT_TRUE(session.StartLevel(3));
    session.Settle();
    session.KeyUp(VK_F6);
    session.Deliver();
    EXPECT_EQ(world->LevelIndex, 3);
    EXPECT_EQ(g_game.Mode, MODE_FADE_IN);
    EXPECT_EQ(g_game.ModeAfterFade, MODE_PLAYING);

    const int last = static_cast<int>(world->LevelTexts.size()) - 1;
    ASSERT_TRUE(session.StartLevel(last + 1));
    session.Settle();
    const CSoldier* soldier = &Soldier();
    session.KeyUp(VK_F6);
    session.Deliver();
    EXPECT_EQ(world->LevelIndex, last);
    EXPECT_NE(&Soldier(), soldier) << "the last level is loaded again";
    EXPECT_EQ(world->Progress, last);
}

TEST_F(PlayMessagesTest, OtherKeysDoNothing) {
    Load(kFloorLevel);
    for (int key : {VK_F1 + 4, VK_F1 + 6, int(VK_SPACE), int(VK_LEFT)})
        session.KeyUp(key);
    session.Deliver();
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
}

TEST_F(PlayMessagesTest, ADragScrollsFromWhereThePressWasAndTheReleaseSetsTheTarget) {
    Load(kWideLevel);
    g_game.SetCamera(0, -16);
    session.Press(200, 100);
    session.Deliver();
    EXPECT_TRUE(g_dragging);
    EXPECT_EQ(g_dragStartX, 200);
    EXPECT_EQ(g_dragStartY, 100);
    EXPECT_EQ(g_dragCameraX, 0);
    EXPECT_EQ(g_dragCameraY, -16);

    session.Move(150, 100, true);
    session.Deliver();
    EXPECT_EQ(g_game.CameraX, 50);
    // The buttons are rebuilt where the view now shows them.
    EXPECT_EQ(Marker(HUD_RESTART)->GetLeft(), 302 + 50);

    // Along the left border, up to x 16: nothing, with the button or without it.
    for (const int x : {12, 16}) {
        session.Move(x, 100, true);
        session.Move(x, 100, false);
        session.Deliver();
        EXPECT_EQ(g_game.CameraX, 50) << x;
        EXPECT_TRUE(g_dragging) << x;
    }

    session.Move(140, 100, true);
    session.Move(400, 100, true); // the camera stays in the level
    session.Deliver();
    EXPECT_EQ(g_game.CameraX, -16);

    // Ending over a button only scrolls: the level is not restarted.
    const CSoldier* soldier = &Soldier();
    const CImageBox& restart = *Marker(HUD_RESTART);
    session.Release(CentreX(restart), CentreY(restart));
    session.Deliver();
    EXPECT_FALSE(g_dragging);
    EXPECT_EQ(g_dragStartX, 0);
    EXPECT_EQ(g_dragStartY, 0);
    EXPECT_EQ(g_game.TargetX, std::max(0 - (CentreX(restart) - 200), -16));
    EXPECT_EQ(&Soldier(), soldier);
}

// While the button is held the pointer stays captured: moves and the release come from past the
// window's edges with points left of it and above it negative. The view keeps following the pointer
// (but for moves along or past the left border, which are ignored), and a release outside leaves
// it where it stands.
TEST_F(PlayMessagesTest, ADragThatLeavesTheWindowByAnyEdgeKeepsTheViewWhereThePointerTookIt) {
    std::vector<std::string> rows(30, std::string(40, '.'));
    rows[28][20] = '*';
    rows[28][30] = 'E';
    rows[29] = std::string(40, '#');
    struct Case {
        const char* edge;
        int insideX, insideY;   // the last move inside the window
        int outsideX, outsideY; // the move past the edge, and the release there
        int cameraX, cameraY;   // where the view then stands
    };
    // The drag starts at (240, 200) with the view at (400, 300).
    const Case cases[] = {
        {"left", 100, 200, -40, 200, 540, 300},
        {"top", 240, 100, 240, -40, 400, 540},
        {"right", 400, 200, 520, 200, 120, 300},
        {"bottom", 240, 400, 240, 455, 400, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        Load(LevelOf(rows));
        g_game.SetCamera(400, 300);
        session.Press(240, 200);
        session.Move(c.insideX, c.insideY, true);
        session.Move(c.outsideX, c.outsideY, true);
        session.Deliver();
        EXPECT_TRUE(g_dragging);
        EXPECT_EQ(g_game.CameraX, c.cameraX);
        EXPECT_EQ(g_game.CameraY, c.cameraY);
        session.Release(c.outsideX, c.outsideY);
        session.Deliver();
        EXPECT_FALSE(g_dragging);
        EXPECT_EQ(g_game.TargetX, c.cameraX);
        EXPECT_EQ(g_game.TargetY, c.cameraY);
        session.Tick();
        EXPECT_EQ(g_game.CameraX, c.cameraX);
        EXPECT_EQ(g_game.CameraY, c.cameraY);
    }
}

TEST_F(PlayMessagesTest, AMoveWithoutTheButtonEndsTheDrag) {
    Load(kWideLevel);
    session.Press(200, 100);
    session.Move(300, 100, false);
    session.Deliver();
    EXPECT_FALSE(g_dragging);
    EXPECT_EQ(g_dragStartX, 0);
    const int camera = g_game.CameraX;
    session.Move(100, 100, true);
    session.Deliver();
    EXPECT_EQ(g_game.CameraX, camera);
}

TEST_F(PlayMessagesTest, OnALevelThatFitsTheFieldAPressRecordsADragThatCannotScroll) {
    Load(kFloorLevel);
    const int tool = g_interface.ToolMode;
    session.Press(200, 100);
    session.Deliver();
    EXPECT_FALSE(g_dragging);
    EXPECT_EQ(g_dragStartX, 200);
    session.Move(100, 150, true);
    session.Release(100, 150);
    session.Deliver();
    EXPECT_EQ(g_game.CameraX, -16);
    EXPECT_EQ(g_game.TargetX, -16);
    EXPECT_EQ(g_dragStartX, 0);
    EXPECT_EQ(g_interface.ToolMode, tool);
}

TEST_F(PlayMessagesTest, APressOnAMarkerOrASoldierRecordsNoDrag) {
    Load(kWideLevel);
    for (const CBox* box :
         {static_cast<const CBox*>(Marker(HUD_RESTART)), static_cast<const CBox*>(&Soldier().GetBox())}) {
        session.Press(CentreX(*box), CentreY(*box));
        session.Deliver();
        EXPECT_FALSE(g_dragging);
        EXPECT_EQ(g_dragStartX, 0);
    }
}

TEST_F(PlayMessagesTest, APressAtClientXZeroCountsAsNoDragAndTheReleaseIsAClick) {
    Load(kWideLevel);
    const CSoldier* soldier = &Soldier();
    const CImageBox& restart = *Marker(HUD_RESTART);
    session.Press(0, 100);
    session.Move(100, 100, true);
    session.Deliver();
    EXPECT_EQ(g_dragStartX, 0);
    EXPECT_EQ(g_dragStartY, 100);
    EXPECT_TRUE(g_dragging);
    session.Release(CentreX(restart), CentreY(restart));
    session.Deliver();
    EXPECT_NE(&Soldier(), soldier) << "the release restarted the level";
}

class PointerFrameTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        ReplaySession::Options options;
        options.window = false;
        ASSERT_TRUE(ReplaySession::Open(options)); // the game's own pictures
    }
    void TearDown() override { ReplaySession::Close(); }
};

TEST_F(PointerFrameTest, WhileADragScrollsThePointerShowsItsSecondFrame) {
    ASSERT_TRUE(g_world->LoadLevel(LevelOfRows(kWideLevel)));
    g_game.Mode = MODE_PLAYING;
    KInputState::MovePointer(200, 100);
    const auto pointer = [](bool dragging) {
        g_dragging = dragging;
        g_game.DrawFrame();
        return ReadPixels(200, 100, 32, 32);
    };
    const std::vector<ScreenPixel> still = pointer(false);
    const std::vector<ScreenPixel> scrolling = pointer(true);
    g_dragging = false;
    EXPECT_NE(still, scrolling);
    EXPECT_EQ(pointer(false), still);
}

// Once the system pointer has left the window the game's own is not left standing at the edge; it
// comes back with the system pointer, which shows only while the game's is away.
TEST_F(PointerFrameTest, ThePointerIsDrawnOnlyWhileTheSystemPointerIsOverTheWindow) {
    ASSERT_TRUE(g_world->LoadLevel(LevelOfRows(kWideLevel)));
    g_game.Mode = MODE_PLAYING;
    KInputState::MovePointer(200, 100);
    const auto crossing = [](Uint8 what) {
        SDL_Event event = {};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = KDisplay::GetWindow()->GetId();
        event.window.event = what;
        SDL_PushEvent(&event);
        g_game.Update();
        g_game.DrawFrame();
        return ReadPixels(200, 100, 32, 32);
    };
    const std::vector<ScreenPixel> inside = crossing(SDL_WINDOWEVENT_ENTER);
    EXPECT_FALSE(KInputState::IsPointerShown());
    const std::vector<ScreenPixel> outside = crossing(SDL_WINDOWEVENT_LEAVE);
    EXPECT_TRUE(KInputState::IsPointerShown());
    EXPECT_NE(outside, inside);
    g_interface.Pointer.ClearCells();
    g_game.DrawFrame();
    EXPECT_EQ(ReadPixels(200, 100, 32, 32), outside) << "something of the pointer is still drawn";
    g_interface.LoadPictures();
    EXPECT_EQ(crossing(SDL_WINDOWEVENT_ENTER), inside);
    EXPECT_FALSE(KInputState::IsPointerShown());
}

} // namespace
