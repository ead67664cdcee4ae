// A left-button release on the screens outside play. The boxes it tests are placed by the screens'
// drawing; a release outside every box does nothing.
#include "game/app/screen_messages.h"

#include "engine/audio.h"
#include "engine/display.h"
#include "game/app/game.h"
#include "game/common/field.h"
#include "game/ui/interface.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"

namespace {

// Played before any switch changes, so turning the sound off is still heard.
void Click() {
    PlaySound(SND_CLICK);
}

void ApplyVolumes() {
    KAudio::SetMasterVolumes(g_musicOn ? 100 : 0, g_soundOn ? 100 : 0);
}

void OnMainMenu(int x, int y) {
    if (g_interface.MenuItem1Box.ContainsScreenPoint(x, y)) {
        Click();
        g_game.Mode = MODE_PLAYING;
        // The first "play" loads the first level; later ones go back to the level left, as it was.
        if (g_world && g_world->LevelIndex == -1) {
            g_world->NextLevel();
        }
    }
    if (g_interface.MenuItem3Box.ContainsScreenPoint(x, y)) {
        Click();
        g_game.Mode = MODE_OPTIONS;
    }
    if (g_interface.MenuItem2Box.ContainsScreenPoint(x, y)) {
        Click();
        // The list is built anew by its first frame, with the progress of the moment.
        g_interface.LevelButtons.clear();
        g_game.Mode = MODE_LEVEL_SELECT;
        g_game.StartFadeIn();
    }
}

void OnLevelList(int x, int y) {
    const std::vector<CLevelButton>& buttons = g_interface.LevelButtons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i].ContainsScreenPoint(x, y)) {
            continue;
        }
        // Buttons can share an edge or overlap: the first that holds the point decides, alone.
        const int level = static_cast<int>(i);
        if (g_world && level <= g_world->Progress) {
            g_world->LevelIndex = level - 1;
            g_game.Mode = MODE_PLAYING;
            g_world->NextLevel();
        }
        return;
    }
    if (g_interface.BackBox.ContainsScreenPoint(x, y)) {
        g_game.Mode = MODE_MAIN_MENU;
        g_game.StartFadeIn();
    }
}

void OnOptions(int x, int y) {
    if (g_interface.MenuItem1Box.ContainsScreenPoint(x, y)) {
        Click();
        g_soundOn = !g_soundOn;
        ApplyVolumes();
    }
    if (g_interface.MenuItem2Box.ContainsScreenPoint(x, y)) {
        Click();
        g_musicOn = !g_musicOn;
        ApplyVolumes();
    }
    if (g_interface.MenuItem3Box.ContainsScreenPoint(x, y)) {
        Click();
        g_game.Mode = MODE_MAIN_MENU;
    }
}

void OnGameMenu(int x, int y) {
    if (g_interface.MenuItem1Box.ContainsScreenPoint(x, y)) {
        g_game.Mode = MODE_GAME_MENU_SLIDE_OUT;
    }
    if (g_interface.MenuItem2Box.ContainsScreenPoint(x, y)) {
        Click();
        // The camera itself, not its target: once play goes on it eases back to where it was.
        g_game.CameraX = -(g_tileWidth / 2);
        g_game.CameraY = -(g_tileHeight / 2);
        g_game.Mode = MODE_MENU_SLIDE_IN;
        g_interface.LevelButtons.clear();
    } else if (g_interface.MenuItem3Box.ContainsScreenPoint(x, y)) {
        KDisplay::RequestQuit();
    }
}

void OnMissionFailed(int x, int y) {
    // The level was loaded again when it failed: "retry" only goes back to it.
    if (g_interface.MenuItem1Box.ContainsScreenPoint(x, y)) {
        Click();
        g_game.Mode = MODE_PLAYING;
        g_game.StartFadeIn();
    } else if (g_interface.MenuItem2Box.ContainsScreenPoint(x, y)) {
        Click();
        g_game.Mode = MODE_MAIN_MENU;
        g_game.StartFadeIn();
    } else if (g_interface.MenuItem3Box.ContainsScreenPoint(x, y)) {
        Click();
        KDisplay::RequestQuit();
    }
}

void OnMissionComplete() {
    if (g_world) {
        g_world->NextLevel();
    }
    // The level's own fade returns to play.
    g_game.Mode = MODE_PLAYING;
    g_game.StartFadeIn();
}

} // namespace

void OnScreenRelease(int x, int y) {
    switch (g_game.Mode) {
    case MODE_TITLE:
        // Past the title's last frame: the next frame ends it.
        g_interface.TitleCounter = 140;
        break;
    case MODE_MAIN_MENU:
        OnMainMenu(x, y);
        break;
    case MODE_LEVEL_SELECT:
        OnLevelList(x, y);
        break;
    case MODE_OPTIONS:
        OnOptions(x, y);
        break;
    case MODE_GAME_MENU:
        OnGameMenu(x, y);
        break;
    case MODE_MISSION_FAILED:
        OnMissionFailed(x, y);
        break;
    case MODE_MISSION_COMPLETE:
        OnMissionComplete();
        break;
    default:
        // Slides and fades take no input.
        break;
    }
}
