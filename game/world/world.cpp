// The world's life: the level store built at construction (built-in texts, the extra-level file,
// the progress file, the names), the step to the next level, and the release of everything owned.
#include "game/world/world.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/audio.h"
#include "engine/system.h"
#include "game/app/game.h"
#include "game/cells/cell.h"
#include "game/common/random.h"
#include "game/effects/effect.h"
#include "game/soldier/soldier.h"
#include "game/ui/interface.h"
#include "game/world/builtin_levels.h"
#include "game/world/level_store.h"
#include "game/world/sound_slots.h"

std::unique_ptr<CWorld> g_world;

namespace {
std::string ProgressPath() {
    const char* folder = KSystem::GetDocumentsFolder();
    return std::string(folder ? folder : ".") + "/qvlevel.raw";
}

// A progress that cannot be kept is no reason to stop playing, but the player should know that the
// next start will not remember it.
void SaveProgress(int value) {
    const std::string path = ProgressPath();
    if (!WriteProgressFile(path, value))
        std::fprintf(stderr, "Quorvant: the progress could not be saved in %s: %s\n", path.c_str(),
                     std::strerror(errno));
}
} // namespace

CWorld::CWorld() {
    LevelTexts = BuiltinLevelTexts();
    ReadExtraLevelFile(KSystem::MakePath("levels.qv"), LevelTexts);

    Progress = 0;
    const int saved = ReadProgressFile(ProgressPath());
    if (saved > Progress)
        Progress = saved;
    if (Progress <= 0)
        SaveProgress(0);

    LevelIndex = -1;
    MusicId = -1;
    for (size_t i = 0; i < LevelTexts.size(); ++i)
        LevelNames.push_back(LevelNameOf(LevelTexts[i], static_cast<int>(i)));
}

// Each member owns what it holds, and nothing of it reaches back into the world on its way out.
CWorld::~CWorld() = default;

std::string CWorld::RestartText() const {
    const bool stored = LevelIndex >= 0 && LevelIndex < static_cast<int>(LevelTexts.size());
    return stored ? LevelTexts[LevelIndex] : LevelText;
}

void CWorld::NextLevel() {
    const int last = static_cast<int>(LevelTexts.size()) - 1;
    if (LevelIndex == -1 || LevelIndex < last)
        ++LevelIndex;

    const int saved = ReadProgressFile(ProgressPath());
    if (saved > Progress)
        Progress = saved;
    if (LevelIndex > Progress) {
        SaveProgress(LevelIndex);
        Progress = LevelIndex;
    }

    g_interface.ShowMissionInfo = true;
    PlayMusic(MUSIC_LEVEL + Random() % 3);
    LoadLevel(std::string(LevelTexts[LevelIndex]));
    // The first level starts with its soldier unmarked; it stays the interface's selection.
    if (LevelIndex == 0 && !Soldiers.empty())
        Soldiers[0]->SetSelected(false);
    g_game.StartFadeIn();
}
