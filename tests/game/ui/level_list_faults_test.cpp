// A level store far larger than the list can show, as a "levels.qv" of 100 000 lines gives: the
// list shows the columns that fit on the field, exactly as a store of only those levels shows them.
#include "game/app/game.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "tests/game/ui/screen_fixture.h"

#include <gtest/gtest.h>

namespace {
class LevelListFaults : public ScreenTest {
protected:
    // The list drawn over a store of that many levels: the built-in ones, then numbered extra ones.
    std::vector<ScreenPixel> ListWithLevels(size_t count) {
        world->LevelTexts.resize(36);
        world->LevelNames.resize(36);
        for (size_t i = 36; i < count; ++i) {
            world->LevelTexts.push_back("width=1&height=1&map=0");
            world->LevelNames.push_back("Level " + std::to_string(i + 1));
        }
        g_interface.LevelButtons.clear();
        g_game.Mode = MODE_LEVEL_SELECT;
        DrawFrame();
        EXPECT_EQ(g_interface.LevelButtons.size(), count);
        return ReadPixels(0, 0, 480, 415);
    }
};
} // namespace

TEST_F(LevelListFaults, AHundredThousandExtraLevelsShowOnlyTheColumnsThatFit) {
    world->Progress = 100;
    // Five columns of fifteen reach past the field's right edge at 480.
    const std::vector<ScreenPixel> few = ListWithLevels(75);
    const std::vector<ScreenPixel> many = ListWithLevels(100036);
    EXPECT_TRUE(few == many) << "columns far to the right were drawn on the field";
}
