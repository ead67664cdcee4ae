// The release of the world and the reset of the game's program-wide state.
#include "game/app/game_state.h"

#include <new>

#include "engine/audio.h"
#include "engine/display.h"
#include "game/app/game.h"
#include "game/app/game_messages.h"
#include "game/app/settings.h"
#include "game/app/start_up.h"
#include "game/app/win_main.h"
#include "game/common/field.h"
#include "game/common/random.h"
#include "game/ui/interface.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"

namespace {
// Rebuilt in place, not reset member by member: a member added later starts over as its
// constructor makes it, like all the others.
template <class T> void Rebuild(T& object) {
    object.~T();
    new (&object) T();
}
} // namespace

void ReleaseWorld() {
    if (!g_world)
        return;
    g_interface.ReleaseWorld();
    g_world.reset();
}

void ResetGameState() {
    ReleaseWorld();
    // The interface sizes its mission panel from the tile size it is built with.
    g_tileWidth = 42;
    g_tileHeight = 42;
    g_scale = static_cast<float>(g_tileHeight / 32.0);
    // The interface's pictures and the fonts hold textures of the display's context: they go first.
    Rebuild(g_interface);
    DeleteFonts();
    if (g_display) {
        // The window's last message, its destruction, finds no game to hand it to.
        KDisplay::SetMessageCallback(nullptr);
        g_display.reset();
    }
    Rebuild(g_game);

    g_digFlash = g_shootFlash = g_rocketFlash = g_blockFlash = 0;
    g_dragging = false;
    g_dragStartX = g_dragStartY = g_dragCameraX = g_dragCameraY = 0;
    g_soundOn = g_musicOn = 1;
    KAudio::SetMasterVolumes(100, 100);
    g_fullScreenSetting = 1;
    g_gamepadSetting = 0;
    SeedRandom(1);
}
