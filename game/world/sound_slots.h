// The 21 sound slots and the four music tracks, by number; any part plays a slot through the three
// functions below.
#pragma once

enum SoundSlot {
    SND_WOOD03 = 0,
    SND_WOOD04 = 1,
    SND_WOOD15 = 2,
    SND_WOOD16 = 3,
    SND_JUMP1 = 4,
    SND_JUMP2 = 5,
    SND_CLIMB1 = 6,
    SND_GUN = 7,
    SND_AXECHOP = 8,
    SND_ROCKET = 9,
    SND_EXPLODE1 = 10,
    SND_EXPLODE2 = 11,
    SND_BREAK = 12,
    SND_BALL = 13,
    SND_EMPTY = 14,
    SND_CONCRETE1 = 15,
    SND_CONCRETE2 = 16,
    SND_CONCRETE3 = 17,
    SND_CONCRETE4 = 18,
    SND_AMMO = 19,
    SND_CLICK = 20,
    SOUND_SLOT_COUNT = 21,
};

// A slot of the world's sounds; each does nothing (or answers false) while the slots are not loaded,
// as in a world set up without sound.
void PlaySound(int slot);
void StopSound(int slot); // every copy
bool IsSoundPlaying(int slot);

// Music track ids: the title, then three level tracks chosen at random.
constexpr int MUSIC_TITLE = 0;
constexpr int MUSIC_LEVEL = 1; // 1 to 3
constexpr int MUSIC_TRACK_COUNT = 4;

// The options screen's switches; they act only through the master volumes.
extern unsigned char g_soundOn;
extern unsigned char g_musicOn;
