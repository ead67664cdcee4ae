// Solutions read and played by the replay: the words each command takes, errors that name the file,
// the line and what was offered, and the same result on every run.
#include "tools/replay/solution.h"

#include "game/app/game.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"

#include <gtest/gtest.h>

namespace {

// Tests the parser on plain strings first, then whole replays. In a replay, text goes through
// ParseSolution into commands, StartLevelText sets up the level and PlaySolution runs the commands
// in it. The tests then read the returned result together with g_game, g_interface and g_world.
// Those globals show the latest play only, so whatever a test needs from one play must be read
// before it starts the next.
const std::string kLevel = LevelOf({"..............", "..............", "..............", "..............",
                                    "..............", "..............", "..............", "..............",
                                    "..............", "..*..#.......E", "##############"});

// Changes the first match only. The level text must contain "&bullets=0": without it, find returns
// npos and replace throws.
std::string WithBullets(std::string text) {
    const std::string zero = "&bullets=0";
    return text.replace(text.find(zero), zero.size(), "&bullets=3");
}

TEST(SolutionText, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    std::vector<SolutionCommand> commands;
    std::string error;
    ASSERT_TRUE(ParseSolution("s.txt", "# level 1\n\nselect 1   # the only one\n  walk   +3\r\nwait 5\n",
                              commands, error))
        << error;
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].text, "select 1");
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(commands[1].text, "walk +3");
    EXPECT_EQ(commands[2].words, (std::vector<std::string>{"wait", "5"}));
}

TEST(SolutionText, AClosingNowaitIsNoWordOfTheCommandButKeepsItFromSettling) {
    std::vector<SolutionCommand> commands;
    std::string error;
    ASSERT_TRUE(ParseSolution("s.txt", "walk +2 nowait\nwalk +2\n", commands, error)) << error;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].words, (std::vector<std::string>{"walk", "+2"}));
    EXPECT_EQ(commands[0].text, "walk +2 nowait");
    EXPECT_FALSE(commands[0].settle);
    EXPECT_TRUE(commands[1].settle);
    // Once nowait is taken off, no command word is left, so the line is refused.
    EXPECT_FALSE(ParseSolution("s.txt", "nowait\n", commands, error));
}

TEST(SolutionText, AFaultyCommandNamesTheFileAndLine) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"fly 3", "s.txt:1: unknown command \"fly\""},
        {"select 0", "s.txt:1: select takes a soldier number from 1"},
        {"walk 0", "s.txt:1: walk takes a number of cells, +N or -N"},
        {"walk three", "s.txt:1: walk takes a number of cells, +N or -N"},
        {"jump up", "s.txt:1: jump takes left or right"},
        {"shoot 1", "s.txt:1: shoot takes two numbers"},
        {"tool hammer", "s.txt:1: tool takes gun, pickaxe, rocket or block"},
        {"next 2", "s.txt:1: next takes nothing"},
        {"key F5", "s.txt:1: key takes F6 or Escape"},
        {"wait -1", "s.txt:1: wait takes a number of ticks"},
    };
    // The whole message is compared, so a change of wording in the parser has to be made in the
    // table too.
    for (const auto& c : cases) {
        std::vector<SolutionCommand> commands;
        std::string error;
        EXPECT_FALSE(ParseSolution("s.txt", c.text, commands, error)) << c.text;
        EXPECT_EQ(error, c.fault);
    }
}

class ReplayTest : public GlFixture {
protected:
    // GlFixture already has the window open when this runs, so the session is opened without one.
    void SetUp() override {
        GlFixture::SetUp();
        ReplaySession::Options options;
        options.window = false;
        options.gamePictures = false;
        ASSERT_TRUE(ReplaySession::Open(options));
    }
    void TearDown() override { ReplaySession::Close(); }

    // Each call starts the level afresh in the same session. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value; a parse error is recorded and the play
    // still goes on.
    SolutionResult Play(const std::string& text, const std::string& level = kLevel) {
        std::vector<SolutionCommand> commands;
        std::string error;
        EXPECT_TRUE(ParseSolution("t.txt", text, commands, error)) << error;
        EXPECT_TRUE(session.StartLevelText(level));
        return PlaySolution(session, "t.txt", commands);
    }

    ReplaySession session;
};

TEST_F(ReplayTest, ACommandNotOfferedStopsTheReplayAndSaysWhatWas) {
    // The soldier stands in column 2 and the wall in column 5, so +2 and -2 are the farthest walks
    // offered, and +4 would end beyond the wall.
    const SolutionResult result = Play("select 1\nwalk +4\n");
    EXPECT_EQ(result.outcome, OUTCOME_UNFINISHED);
    EXPECT_EQ(result.error, "t.txt:2: walk +4: not offered; offered: restart, menu, jump right, jump left, "
                            "walk +1, walk +2, walk -1, walk -2, select 1");
}

TEST_F(ReplayTest, TheFirstClickClosesTheMissionPanelAndTheLevelFadesInFirst) {
    ASSERT_TRUE(session.StartLevelText(kLevel));
    // This must be checked before Settle, which runs the fade to its end.
    EXPECT_EQ(g_game.Mode, MODE_FADE_IN);
    EXPECT_TRUE(g_interface.ShowMissionInfo);
    session.Settle();
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    EXPECT_TRUE(session.IsSettled());

    std::vector<SolutionCommand> commands;
    std::string error;
    ASSERT_TRUE(ParseSolution("t.txt", "select 1\n", commands, error));
    const SolutionResult result = PlaySolution(session, "t.txt", commands);
    EXPECT_TRUE(result.error.empty()) << result.error;
    EXPECT_FALSE(g_interface.ShowMissionInfo);
    EXPECT_TRUE(g_world->Soldiers[0]->IsSelected());
}

TEST_F(ReplayTest, OffersListMarkersButtonsAndSoldiersWithTheirClientBoxes) {
    ASSERT_TRUE(session.StartLevelText(kLevel));
    session.Settle();
    // Offers is called here without PlaySolution, so the test closes the mission panel itself.
    session.ClosePanel();
    const std::vector<Offer> offers = session.Offers();
    ASSERT_FALSE(offers.empty());
    const Offer& restart = offers[0];
    EXPECT_EQ(restart.kind, OFFER_BUTTON);
    EXPECT_EQ(restart.id, HUD_RESTART);
    EXPECT_EQ(restart.left, 302);
    EXPECT_EQ(restart.top, 383);
    EXPECT_EQ(restart.right, 334);
    const Offer& soldier = offers.back();
    EXPECT_EQ(soldier.kind, OFFER_SOLDIER);
    // Offers count soldiers from 0, while the select command counts from 1.
    EXPECT_EQ(soldier.id, 0);
    int x, y;
    ASSERT_TRUE(session.FindClickPoint(soldier, x, y));
    EXPECT_EQ(x, (soldier.left + soldier.right) / 2);
}

TEST_F(ReplayTest, TheHudSeesThePointerWhereTheReplayClicked) {
    const SolutionResult result = Play("select 1\ntool gun\n", WithBullets(kLevel));
    ASSERT_TRUE(result.error.empty()) << result.error;
    // Only the marker under the last click may be fully opaque; the others stay at 0.7.
    for (const auto& marker : g_interface.Markers)
        EXPECT_EQ(marker->GetAlpha(), marker->GetId() == HUD_SHOOT ? 1.0f : 0.7f) << marker->GetId();
}

TEST_F(ReplayTest, ACommandThatDoesNotSettleLeavesTheSoldierOnItsWay) {
    const SolutionResult hurried = Play("select 1\nwalk +2 nowait\n");
    EXPECT_TRUE(hurried.error.empty()) << hurried.error;
    // Read before the second Play, which replaces the soldier with that of a new game.
    EXPECT_TRUE(g_world->Soldiers[0]->IsBusy());
    const SolutionResult settled = Play("select 1\nwalk +2\n");
    EXPECT_FALSE(g_world->Soldiers[0]->IsBusy());
    EXPECT_GT(settled.ticks, hurried.ticks);
}

TEST_F(ReplayTest, TheSameSolutionGivesTheSameGameEveryTime) {
    const std::string solution = "select 1\nwalk +2\nwait 7\ntool gun\nrestart\nwait 3\n";
    const SolutionResult first = Play(solution);
    // The hash describes the session as it stands now, so it is taken before the second play.
    const std::uint64_t hash = session.StateHash();
    const SolutionResult second = Play(solution);
    EXPECT_EQ(first.ticks, second.ticks);
    EXPECT_EQ(first.error, second.error);
    EXPECT_EQ(session.StateHash(), hash);
}

TEST_F(ReplayTest, TheFrameHookSeesEveryTickInOrderAndChangesNothing) {
    const std::string solution = "select 1\nwalk +2\nwait 7\ntool gun\n";
    const SolutionResult plain = Play(solution, WithBullets(kLevel));
    const std::uint64_t hash = session.StateHash();
    std::vector<int> seen;
    session.SetFrameHook([&seen](int tick) { seen.push_back(tick); });
    const SolutionResult hooked = Play(solution, WithBullets(kLevel));
    // The hook holds a reference to the local list, and the session outlives this test body, so
    // the hook must be cleared here.
    session.SetFrameHook(nullptr);
    EXPECT_EQ(hooked.ticks, plain.ticks);
    EXPECT_EQ(session.StateHash(), hash);
    // Equal length together with the values 1, 2, 3 and so on rules out a skipped or repeated
    // tick.
    ASSERT_EQ(seen.size(), static_cast<size_t>(plain.ticks));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], static_cast<int>(i) + 1);
}

TEST_F(ReplayTest, AMarkerOutsideTheFieldIsDraggedIntoViewAndTheWalkWins) {
    const std::string level = LevelOf(
        {"..............................", "..............................", "..............................",
         "..............................", "..............................", "..............................",
         "..............................", "..............................", "..............................",
         "..*..........................E", "##############################"});
    // From column 2, 20 cells lead to column 22 and 7 more to the exit in column 29. At 32 pixels
    // a cell, column 22 begins at 704, outside the 480-pixel window, so its marker can be clicked
    // only after the view has moved.
    const SolutionResult result = Play("select 1\nwalk +20\nwalk +7\n", level);
    EXPECT_TRUE(result.error.empty()) << result.error;
    EXPECT_EQ(result.outcome, OUTCOME_WON);
    EXPECT_GT(g_game.CameraX, 0) << "the view was dragged to the right";
}

} // namespace
