// The world's effect list: the update pass over a list that grows during it, the emptying as a
// whole, and a level load (a restart, a failed level, F6) that replaces the list, also from inside
// the pass. A restart clicked while rockets, explosions and a chain run: restart_click_test.cpp.
#include <functional>
#include <string>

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
    world->AddEffect(std::make_unique<LoggedEffect>(
        log, 'a', 1, [&] { world->AddEffect(std::make_unique<LoggedEffect>(log, 'c', 2)); }));
    world->AddEffect(std::make_unique<LoggedEffect>(log, 'b', 1));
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
    world->AddEffect(std::make_unique<LoggedEffect>(log, 'a', 1));
    world->AddEffect(std::make_unique<LoggedEffect>(log, 'b', 100));
    Tick(1);
    ASSERT_TRUE(world->LoadLevel(text));
    EXPECT_EQ(log, "ab~~");
    EXPECT_TRUE(world->Effects.empty());
}

TEST_F(EffectList, ALevelLoadedInsideThePassEndsThePassAndDestroysTheOldEffectsAfterIt) {
    ASSERT_TRUE(Load({"S", "#"}));
    world->AddEffect(std::make_unique<LoggedEffect>(log, 'a', 100, [&] {
        world->LoadLevel(text);
        log += '|';
        // The new level's effects: they wait for the next tick.
        world->AddEffect(std::make_unique<LoggedEffect>(log, 'n', 100));
        world->AddEffect(std::make_unique<LoggedEffect>(log, 'm', 100));
    }));
    world->AddEffect(std::make_unique<LoggedEffect>(log, 'b', 100));
    Tick(1);
    // 'a' lived on until its update returned; neither 'b' of the old list nor 'm' of the new one
    // got an update.
    EXPECT_EQ(log, "a|~~");
    ASSERT_EQ(world->Effects.size(), 2u);
    Tick(1);
    EXPECT_EQ(log, "a|~~nm");
}

} // namespace
