// The headless set-up: the entry function's start-up without the dialog, the music and the main
// loop, on drivers that need neither a screen nor a sound card.
#include "game/app/headless.h"

#include "engine/audio.h"
#include "engine/bitmap_font.h"
#include "engine/display.h"
#include "engine/glyph_tables.h"
#include "engine/graphic.h"
#include "engine/system.h"
#include "game/app/game.h"
#include "game/app/globals.h"
#include "game/app/random.h"
#include "game/app/win_main.h"
#include "game/ui/interface.h"
#include "game/world/world.h"

namespace {
// g_game and g_interface outlive ShutDownHeadless, so a second set-up in the same process would
// otherwise start with the mode, camera and tool of the run before.
void ResetGameAndInterface() {
    g_game.Mode = MODE_TITLE;
    g_game.ModeAfterFade = MODE_NONE;
    g_game.CameraX = g_game.CameraY = g_game.TargetX = g_game.TargetY = -16;
    g_interface.ReleaseLevel();
    g_interface.ToolMode = 0;
    g_interface.ShowMissionInfo = false;
    g_interface.ClearAmmo();
}

void LoadGamePictures() {
    g_interface.LoadPictures();
    g_world->LoadPictures();
    g_fontSmall = new KBitmapFont(KSystem::MakePath("images\\standard8pt.tga"), kGlyphTable8pt);
    g_fontLarge = new KBitmapFont(KSystem::MakePath("images\\standard16pt.tga"), kGlyphTable16pt);
    g_fontSmall2 = new KBitmapFont(KSystem::MakePath("images\\standard8pt2.tga"), kGlyphTable8pt);
}

// Goes through the addresses of the globals so that the null lands in them, not in copies.
// Deleting a null font does nothing, so a set-up that loaded no fonts can pass through here too.
void DeleteFonts() {
    for (KBitmapFont** font : {&g_fontSmall, &g_fontLarge, &g_fontSmall2}) {
        delete *font;
        *font = nullptr;
    }
}
} // namespace

bool SetUpHeadless(const HeadlessOptions& options) {
    KSystem::Init();
    if (options.window) {
        KDisplay::UseOffscreenDriver();
        // On failure g_display is null again and no world has been made yet, so the caller has
        // nothing to take apart.
        if (!OpenGameWindow())
            return false;
    } else {
        KGraphic::SetScreenSize(kFieldWidth, kFieldHeight, 32);
    }
    // An earlier world is not looked at, so ShutDownHeadless must come between two set-ups.
    g_world = new CWorld;
    g_tileWidth = 32;
    g_tileHeight = 32;
    g_scale = 1.0f;
    KGraphic::SetView(0, 0, 0, 1.0f, false);
    KGraphic::SetTextureFilter(true);
    ResetGameAndInterface();
    // Cells draw on this generator when they choose a picture, so it is seeded before any level
    // can load.
    SeedRandom(options.seed);
    switch (options.pictures) {
    case HEADLESS_NO_PICTURES:
        break;
    case HEADLESS_BLANK_SHEETS:
        g_world->BuildPictureTable();
        break;
    case HEADLESS_OWN_SHEETS:
        if (options.loadSheets)
            options.loadSheets(*g_world);
        // Without a callback the table is still built, over the sheets as the new world has them.
        g_world->BuildPictureTable();
        break;
    case HEADLESS_GAME_PICTURES:
        LoadGamePictures();
        break;
    }
    if (options.sounds) {
        KAudio::UseSilentDriver();
        g_world->LoadSounds();
    }
    return true;
}

void ShutDownHeadless() {
    g_interface.ReleaseLevel();
    delete g_world;
    g_world = nullptr;
    // The fonts' textures live in the window's context, so they go while g_display still exists.
    DeleteFonts();
    delete g_display;
    g_display = nullptr;
}
