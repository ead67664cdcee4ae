// Loading the sound slots and switching the music track. A missing file leaves its slot or the
// music silent, with a line on the standard error; nothing here stops the game.
#include <cstdio>
#include <memory>

#include "engine/audio.h"
#include "engine/system.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"

unsigned char g_soundOn = 1;
unsigned char g_musicOn = 1;

namespace {
struct SlotFile {
    const char* file; // null: the slot stays empty
    int loadVolume;
    int copies;
    int setVolume; // -1: the load volume stays
};

constexpr SlotFile kSlots[SOUND_SLOT_COUNT] = {
    {"sounds/wood03.ogg", 100, 1, 60},
    {"sounds/wood04.ogg", 100, 1, 60},
    {"sounds/wood15.ogg", 100, 1, 60},
    {"sounds/wood16.ogg", 100, 1, 60},
    {"sounds/jump1.ogg", 100, 1, 60},
    {"sounds/jump2.ogg", 100, 1, 60},
    {"sounds/climb1.ogg", 40, 4, 60},
    {"sounds/gun.ogg", 100, 1, 90},
    {"sounds/axechop.ogg", 90, 3, -1},
    {"sounds/rocket.ogg", 90, 2, -1},
    {"sounds/explode1.ogg", 90, 2, -1},
    {"sounds/explode2.ogg", 90, 4, -1},
    {"sounds/break.ogg", 45, 5, -1},
    {"sounds/ball.ogg", 90, 5, -1},
    {nullptr, 0, 0, -1},
    {"sounds/concrete1.ogg", 100, 1, 60},
    {"sounds/concrete2.ogg", 100, 1, 65},
    {"sounds/concrete3.ogg", 100, 1, 60},
    {"sounds/concrete4.ogg", 100, 1, 60},
    {"sounds/ammo.ogg", 100, 1, 90},
    {"sounds/click.ogg", 100, 1, 55},
};

constexpr const char* kTracks[MUSIC_TRACK_COUNT] = {
    "sounds/quorvant.ogg",
    "sounds/quorvant_level1.ogg",
    "sounds/quorvant_level2.ogg",
    "sounds/quorvant_level3.ogg",
};

// A sound that does not load stays silent, and the game goes on; the player is told once, on the
// standard error, which file it was.
void ReportSilence(const char* file, int count) {
    if (count > 1)
        std::fprintf(stderr, "Quorvant: %s and %d more sounds could not be loaded; they stay silent\n", file,
                     count - 1);
    else
        std::fprintf(stderr, "Quorvant: %s could not be loaded; it stays silent\n", file);
}

KAudio* SlotSound(int slot) {
    if (!g_world || slot < 0 || slot >= static_cast<int>(g_world->Sounds.size()))
        return nullptr;
    return g_world->Sounds[slot].get();
}
} // namespace

void PlaySound(int slot) {
    if (KAudio* sound = SlotSound(slot))
        sound->PlaySample();
}

void StopSound(int slot) {
    if (KAudio* sound = SlotSound(slot))
        sound->Stop();
}

bool IsSoundPlaying(int slot) {
    const KAudio* sound = SlotSound(slot);
    return sound && sound->IsPlaying();
}

void CWorld::LoadSounds() {
    const char* firstMissing = nullptr;
    int missing = 0;
    for (const SlotFile& slot : kSlots) {
        auto sound = std::make_unique<KAudio>();
        if (slot.file) {
            if (!sound->LoadSample(KSystem::MakePath(slot.file), slot.loadVolume, false,
                                   static_cast<int16_t>(slot.copies))) {
                firstMissing = firstMissing ? firstMissing : slot.file;
                ++missing;
            }
            if (slot.setVolume >= 0)
                sound->SetVolume(slot.setVolume);
        }
        Sounds.push_back(std::move(sound));
    }
    // Without a device nothing loads, and the device has said so already.
    if (missing > 0 && KAudio::HasDevice())
        ReportSilence(firstMissing, missing);
}

void CWorld::PlayMusic(int id) {
    if (id == MusicId)
        return;
    if (Music && Music->IsPlaying())
        Music->StopStream();
    Music.reset(); // ends its streaming thread before the next one starts
    if (id >= 0 && id < MUSIC_TRACK_COUNT) {
        Music = std::make_unique<KAudio>();
        if (!Music->LoadStream(KSystem::MakePath(kTracks[id])) && KAudio::HasDevice() &&
            !(tracksReported & 1u << id)) {
            tracksReported |= 1u << id;
            ReportSilence(kTracks[id], 1);
        }
    }
    MusicId = id;
    if (Music)
        Music->PlayStream(true);
}
