// The shared start-up steps: the tile size and the view, the engine's settings, the fonts with
// their files and glyph tables, and the pictures in the order the first frame needs them.
#include "game/app/start_up.h"

#include <memory>

#include "engine/bitmap_font.h"
#include "engine/display.h"
#include "engine/glyph_tables.h"
#include "engine/graphic.h"
#include "engine/input_state.h"
#include "engine/system.h"
#include "game/app/game_messages.h"
#include "game/common/field.h"
#include "game/common/fonts.h"
#include "game/common/random.h"
#include "game/ui/interface.h"
#include "game/world/world.h"

namespace {
std::unique_ptr<KBitmapFont> LoadFont(const char* name, const KFontGlyph* glyphs) {
    return std::make_unique<KBitmapFont>(KSystem::MakePath(name), glyphs);
}
} // namespace

void SetUpGame(GameDriver driver, std::uint32_t toolSeed) {
    const bool player = driver == DRIVER_PLAYER;
    g_tileWidth = 32;
    g_tileHeight = 32;
    g_scale = 1.0f;
    KGraphic::SetView(0, 0, 0, 1.0f, false);
    if (player)
        KDisplay::SetMessageCallback(OnGameMessage);
    KGraphic::SetTextureFilter(true);
    if (player)
        KInputState::HidePointer();
    // A tool's turn takes as long as it takes: no pacing wait.
    KDisplay::SetMaxFrameRate(player ? 50 : 0);
    KSystem::Init();
    SeedRandom(player ? KSystem::GetMilliseconds() : toolSeed);
}

void LoadInterface() {
    g_interface.LoadPictures();
    g_fontSmall = LoadFont("images\\standard8pt.tga", kGlyphTable8pt);
}

void LoadTheRest(bool sounds) {
    if (sounds)
        g_world->LoadSounds();
    g_world->LoadPictures();
    g_fontLarge = LoadFont("images\\standard16pt.tga", kGlyphTable16pt);
    g_fontSmall2 = LoadFont("images\\standard8pt2.tga", kGlyphTable8pt);
}

void DeleteFonts() {
    g_fontSmall.reset();
    g_fontLarge.reset();
    g_fontSmall2.reset();
}
