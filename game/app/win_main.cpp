// Start-up in its fixed order, the main loop and shut-down.
#include "game/app/win_main.h"

#include "engine/bitmap_font.h"
#include "engine/display.h"
#include "engine/glyph_tables.h"
#include "engine/graphic.h"
#include "engine/input_state.h"
#include "engine/system.h"
#include "game/app/game.h"
#include "game/app/globals.h"
#include "game/app/random.h"
#include "game/app/start_dialog.h"
#include "game/ui/game_messages.h"
#include "game/ui/interface.h"
#include "game/world/world.h"

bool OpenGameWindow() {
    g_display = new KDisplay;
    if (g_display->CreateGameWindow(kFieldWidth, kFieldHeight, -1, true, "Quorvant"))
        return true;
    delete g_display;
    g_display = nullptr;
    return false;
}

namespace {

void SetUpEngine() {
    g_tileWidth = 32;
    g_tileHeight = 32;
    g_scale = 1.0f;
    KGraphic::SetView(0, 0, 0, 1.0f, false);
    KDisplay::SetMessageCallback(OnGameMessage);
    KGraphic::SetTextureFilter(true);
    KInputState::HidePointer();
    KDisplay::SetMaxFrameRate(50);
    KSystem::Init();
    SeedRandom(KSystem::GetMilliseconds());
}

KBitmapFont* LoadFont(const char* name, const KFontGlyph* glyphs) {
    return new KBitmapFont(KSystem::MakePath(name), glyphs);
}

// What the first frame needs: the interface's pictures and the small font.
void LoadInterface() {
    g_interface.LoadPictures();
    g_fontSmall = LoadFont("images\\standard8pt.tga", kGlyphTable8pt);
}

// The first frame stays on screen while the rest loads.
void ShowFirstFrame() {
    KGraphic::SetClearColor(0, 0, 0, 1);
    KGraphic::SetView(0, 0, 0, 1.0f, true);
    g_interface.Draw();
    KDisplay::FlipBackBuffer(true, true);
}

void LoadTheRest() {
    g_world->LoadSounds();
    g_world->LoadPictures();
    g_fontLarge = LoadFont("images\\standard16pt.tga", kGlyphTable16pt);
    g_fontSmall2 = LoadFont("images\\standard8pt2.tga", kGlyphTable8pt);
    g_world->PlayMusic(0);
}

void ShutDown() {
    KDisplay::SetMessageCallback(nullptr);
    // The interface's soldier and markers point into the world: they go first.
    g_interface.ReleaseLevel();
    delete g_world;
    g_world = nullptr;
    delete g_display;
    g_display = nullptr;
}
} // namespace

int WinMain() {
    KSystem::Init();
    // "Quit" in the start-up dialog ends the program before any window or world exists.
    if (!RunStartDialog())
        return 0;
    // A game that could not open its window failed, and says so in its exit status.
    if (!OpenGameWindow())
        return 1;
    g_world = new CWorld;
    SetUpEngine();
    LoadInterface();
    ShowFirstFrame();
    LoadTheRest();
    g_game.Run();
    ShutDown();
    return 0;
}
