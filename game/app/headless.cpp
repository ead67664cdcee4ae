// The headless set-up: the entry function's start-up without the dialog, the music and the main
// loop, on drivers that need neither a screen nor a sound card.
#include "game/app/headless.h"

#include <memory>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/graphic.h"
#include "engine/system.h"
#include "game/app/game_state.h"
#include "game/app/start_up.h"
#include "game/app/win_main.h"
#include "game/common/field.h"
#include "game/world/world.h"

// Begins with a full reset, so it can be called again without a shutdown in between. The window or
// the bare screen size comes first, then the world, then the pictures and sounds. If the window
// cannot be opened, it returns false before a world is created.
bool SetUpHeadless(const HeadlessOptions& options) {
    ResetGameState();
    KSystem::Init();
    if (options.window) {
        KDisplay::UseOffscreenDriver();
        if (!OpenGameWindow())
            return false;
    } else {
        KGraphic::SetScreenSize(kFieldWidth, kFieldHeight, 32);
    }
    g_world = std::make_unique<CWorld>();
    SetUpGame(DRIVER_TOOL, options.seed);
    switch (options.pictures) {
    case HEADLESS_NO_PICTURES:
        break;
    case HEADLESS_BLANK_SHEETS:
        g_world->BuildPictureTable();
        break;
    case HEADLESS_OWN_SHEETS:
        // Without a callback the table is still built, just as for blank sheets.
        if (options.loadSheets)
            options.loadSheets(*g_world);
        g_world->BuildPictureTable();
        break;
    case HEADLESS_GAME_PICTURES:
        LoadInterface();
        break;
    }
    if (options.sounds)
        KAudio::UseSilentDriver();
    // LoadTheRest is handed the sound switch itself, so LoadSounds is called here only for the
    // other picture choices.
    if (options.pictures == HEADLESS_GAME_PICTURES)
        LoadTheRest(options.sounds);
    else if (options.sounds)
        g_world->LoadSounds();
    return true;
}

void ShutDownHeadless() {
    ResetGameState();
}
