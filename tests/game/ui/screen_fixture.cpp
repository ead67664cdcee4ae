// The screens' fixture: the world, the interface's pictures, the three fonts and the sound slots as
// start-up loads them, and everything given back so the next test starts clean.
#include "tests/game/ui/screen_fixture.h"

#include "engine/audio.h"
#include "engine/bitmap_font.h"
#include "engine/display.h"
#include "engine/glyph_tables.h"
#include "engine/system.h"
#include "game/app/game.h"
#include "game/app/globals.h"
#include "game/ui/interface.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"
#include "platform/window.h"
#include "tests/game/world/world_fixture.h"

#include <SDL.h>

namespace {

// The caller owns the returned font; TearDown deletes the three that SetUp stores in the globals.
KBitmapFont* Font(const char* name, const KFontGlyph* glyphs) {
    return new KBitmapFont(KSystem::MakePath(name), glyphs);
}

// The frames hold textures of this test suite's context: they go with it.
void ClearInterfacePictures() {
    CInterface& ui = g_interface;
    for (CFrameAnim* anim :
         {&ui.ButtonBoard, &ui.Background, &ui.Logo, &ui.MainDialog, &ui.TitleSmall, &ui.CornerNotice,
          &ui.RadioRed, &ui.RadioEmpty, &ui.RadioGreen, &ui.ClickHere, &ui.ClickHereArrow,
          &ui.LevelIntroDialog, &ui.CheckBox, &ui.Portraits, &ui.MissionInfo, &ui.WallTiles}) {
        anim->Clear();
    }
    ui.HudIcons.clear();
}

} // namespace

// The base set-up runs first because the pictures and fonts loaded below need its graphics
// context. The interface and the game state are globals that outlive a test, so the counters,
// buttons and modes are set here by hand.
void ScreenTest::SetUp() {
    GlFixture::SetUp();
    world = MakeTestWorld();
    world->LoadSounds();
    world->LoadPictures();
    g_fontSmall = Font("images/standard8pt.tga", kGlyphTable8pt);
    g_fontLarge = Font("images/standard16pt.tga", kGlyphTable16pt);
    g_fontSmall2 = Font("images/standard8pt2.tga", kGlyphTable8pt);
    g_interface.LoadPictures();
    g_interface.TitleCounter = 0;
    g_interface.PanelY = 0;
    g_interface.LevelButtons.clear();
    g_interface.ClearAmmo();
    g_game.Mode = MODE_TITLE;
    g_game.ModeAfterFade = MODE_NONE;
    g_soundOn = g_musicOn = 1;
    KAudio::SetMasterVolumes(100, 100);
    // The corner lies outside the menu rows and level buttons, so nothing starts a test
    // highlighted.
    MovePointer(0, 0);
}

void ScreenTest::TearDown() {
    ClearInterfacePictures();
    g_interface.LevelButtons.clear();
    DestroyTestWorld();
    // The loop takes the addresses of the globals, so that each one is nulled and not just a copy
    // of it.
    for (KBitmapFont** font : {&g_fontSmall, &g_fontLarge, &g_fontSmall2}) {
        delete *font;
        *font = nullptr;
    }
    g_game.Mode = MODE_TITLE;
    g_game.ModeAfterFade = MODE_NONE;
    g_game.CameraX = g_game.CameraY = g_game.TargetX = g_game.TargetY = -16;
    g_soundOn = g_musicOn = 1;
    KAudio::SetMasterVolumes(100, 100);
    // The world is already destroyed here, and the member must not keep pointing at it.
    world = nullptr;
}

void ScreenTest::MovePointer(int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(KDisplay::GetWindow()->GetId());
    SDL_WarpMouseInWindow(window, x, y);
}

int ScreenTest::CountPixels(int x, int y, int width, int height,
                            const std::function<bool(const ScreenPixel&)>& test) {
    int n = 0;
    for (const ScreenPixel& p : ReadPixels(x, y, width, height)) {
        n += test(p) ? 1 : 0;
    }
    return n;
}

void ScreenTest::DrawFrame() {
    KGraphic::SetView(0, 0, 0, 1.0f, true);
    g_interface.Draw();
}

// The mode is checked before each frame, so a change made by the very last allowed frame still
// returns false. If the mode already differs on entry, nothing is drawn and the result is true.
bool ScreenTest::DrawWhile(int mode, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (g_game.Mode != mode) {
            return true;
        }
        DrawFrame();
    }
    return false;
}

// Needs at least one row, and rows of equal length, since the width comes from the first alone.
// Rows "S.E" and "###" give width=3, height=2 and map=5000,0,2500,1,1,1.
std::string ScreenTest::Level(const std::vector<std::string>& rows, const std::string& counts,
                              const std::string& name) {
    std::string map;
    for (const std::string& row : rows) {
        for (char c : row) {
            // Any other character counts as empty, so a mistyped one passes silently.
            const char* value = c == '#' ? "1" : c == 'S' ? "5000" : c == 'E' ? "2500" : "0";
            map += (map.empty() ? "" : ",") + std::string(value);
        }
    }
    // The counts go in as they stand: key=value pairs joined by "&", with none at either end.
    return "width=" + std::to_string(rows[0].size()) + "&height=" + std::to_string(rows.size()) +
           "&map=" + map + "&" + counts + "&pushes=0&kamikazes=0&info=Walk to the exit&moves=-1&name=" + name;
}
