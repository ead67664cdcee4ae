// The world's effect list: the update pass over a list that grows during it, the emptying as a
// whole, and a level load (a restart, a failed level, F6) that replaces the list, also from inside
// the pass.
#include <functional>
#include <string>

#include "game/effects/destruction.h"
#include "game/effects/rocket.h"
#include "tests/game/effects/effects_fixture.h"

namespace {

// An effect that logs its updates and its end, finishes after a number of updates and may run a
// step of its own on its first update.
class LoggedEffect : public CEffect {
public:
    LoggedEffect(std::string& log, char name, int life, std::function<void()> onFirst = nullptr)
        : log(log), name(name), life(life), onFirst(std::move(onFirst)) {}
    ~LoggedEffect() override { log += '~'; }
    void Draw() override {}
    void Update() override {
        log += name;
        if (++updates >= life)
            finished = true;
        if (updates == 1 && onFirst)
            onFirst();
    }

private:
    std::string& log;
    char name;
    int life;
    int updates = 0;
    std::function<void()> onFirst;
};

class EffectList : public EffectsTest {
protected:
    std::string log; // outlives the world's effects
};

TEST_F(EffectList, AnEffectAppendedDuringThePassRunsInThatPassAfterTheOthers) {
    ASSERT_TRUE(Load({"S", "#"}));
    world->AddEffect(new LoggedEffect(log, 'a', 1, [&] { world->AddEffect(new LoggedEffect(log, 'c', 2)); }));
    world->AddEffect(new LoggedEffect(log, 'b', 1));
    Tick(1);
    EXPECT_EQ(log, "abc");
    // 'a' and 'b' have finished but stay, updated, until 'c' has finished too.
    Tick(1);
    EXPECT_EQ(log, "abcabc~~~");
    EXPECT_TRUE(world->Effects.empty());
    // An empty list: the pass and the test do nothing.
    Tick(1);
    EXPECT_EQ(log, "abcabc~~~");
}

TEST_F(EffectList, ALevelLoadDestroysEveryEffectFinishedOrNot) {
    ASSERT_TRUE(Load({"S", "#"}));
    world->AddEffect(new LoggedEffect(log, 'a', 1));
    world->AddEffect(new LoggedEffect(log, 'b', 100));
    Tick(1);
    ASSERT_TRUE(world->LoadLevel(text));
    EXPECT_EQ(log, "ab~~");
    EXPECT_TRUE(world->Effects.empty());
}

TEST_F(EffectList, ALevelLoadedInsideThePassEndsThePassAndDestroysTheOldEffectsAfterIt) {
    ASSERT_TRUE(Load({"S", "#"}));
    world->AddEffect(new LoggedEffect(log, 'a', 100, [&] {
        world->LoadLevel(text);
        log += '|';
        // The new level's effects: they wait for the next tick.
        world->AddEffect(new LoggedEffect(log, 'n', 100));
        world->AddEffect(new LoggedEffect(log, 'm', 100));
    }));
    world->AddEffect(new LoggedEffect(log, 'b', 100));
    Tick(1);
    // 'a' lived on until its update returned; neither 'b' of the old list nor 'm' of the new one
    // got an update.
    EXPECT_EQ(log, "a|~~");
    ASSERT_EQ(world->Effects.size(), 2u);
    Tick(1);
    EXPECT_EQ(log, "a|~~nm");
}

// A restart while a rocket flies, an explosion burns and a chain spreads: nothing of them is left,
// and nothing of the old level is touched afterwards (the sanitizer build runs this too).
TEST_F(EffectList, ARestartDuringARocketAnExplosionAndAChainLeavesNoEffect) {
    ASSERT_TRUE(Load({"S....#", "######", "X.CCCC", "######"}));
    CRocket* rocket = new CRocket;
    rocket->SetDirection(DIR_RIGHT);
    rocket->SetPosition(0, 0);
    world->AddEffect(rocket);
    g_interface.DestroyCell(2, 0);
    g_interface.DestroyCell(2, 2);
    Tick(12);
    ASSERT_TRUE(world->LoadLevel(text));
    EXPECT_TRUE(world->Effects.empty());
    Tick(100);
    EXPECT_TRUE(world->Effects.empty());
    for (const int col : {2, 3, 4, 5})
        EXPECT_EQ(Kind(2, col), CELL_CHAIN);
    EXPECT_EQ(Kind(2, 0), CELL_EXPLOSIVE);
    EXPECT_EQ(Kind(0, 5), CELL_HARD);
}

} // namespace
