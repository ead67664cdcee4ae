// Names of any length and bytes the fonts lack: cut to the room the layout gives them, drawn without
// a fixed buffer, on the level list and on the mission panel.
#include "engine/bitmap_font.h"
#include "game/app/game.h"
#include "game/common/fonts.h"
#include "game/ui/fit_text.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "tests/game/ui/screen_fixture.h"

#include <gtest/gtest.h>

namespace {

using LongNames = ScreenTest;

std::string Unprintable(size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        text += static_cast<char>(0x80 + i % 0x29); // below the copyright sign, which the fonts have
    }
    return text;
}

TEST_F(LongNames, TextIsCutAtTheLastGlyphThatFits) {
    const KBitmapFont* font = g_fontSmall.get();
    const int w = TextWidth(font, "W");
    ASSERT_GT(w, 0);
    struct Case {
        std::string text;
        int room;
        std::string fitted;
    };
    const Case cases[] = {
        {"WWW", 3 * w, "WWW"},
        {"WWW", 3 * w - 1, "WW"},
        {"WWW", 0, ""},
        {std::string(10000, 'W'), 10 * w, std::string(10, 'W')},
        // Bytes the font lacks take no room and are kept: they draw nothing.
        {"W" + Unprintable(5) + "W", 2 * w, "W" + Unprintable(5) + "W"},
        {"", 100, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitText(font, c.text, c.room), c.fitted) << c.text.size() << " bytes in " << c.room;
    }
}

TEST_F(LongNames, LevelListAndMissionPanelDrawAnyName) {
    world->LevelNames[0] = std::string(10000, 'W');
    world->LevelNames[1] = Unprintable(10000);
    world->LevelNames[2] = "";
    world->Progress = 2;
    g_game.Mode = MODE_LEVEL_SELECT;
    DrawFrame();
    const std::vector<CLevelButton>& buttons = g_interface.LevelButtons;
    ASSERT_GE(buttons.size(), 3u);
    // The label keeps to its column: the round picture and the name within 115 pixels.
    EXPECT_LE(buttons[0].GetWidth(), 115);
    EXPECT_GT(buttons[0].GetWidth(), 100);
    EXPECT_EQ(buttons[1].GetWidth(), 20);
    EXPECT_EQ(buttons[2].GetWidth(), 20);

    for (int level : {0, 1, 2}) {
        world->LevelIndex = level;
        g_interface.ShowMissionInfo = true;
        g_game.Mode = MODE_PLAYING;
        DrawFrame();
    }
}

} // namespace
