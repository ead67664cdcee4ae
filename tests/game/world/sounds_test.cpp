// The sound slots and the music track switch, on the dummy audio driver.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "game/world/sound_slots.h"
#include "tests/game/world/world_fixture.h"

using SoundsTest = WorldTest;

TEST_F(SoundsTest, TwentyOneSlotsWithTheirCopiesAndVolumes) {
    world->LoadSounds();
    ASSERT_EQ(world->Sounds.size(), static_cast<size_t>(SOUND_SLOT_COUNT));
    for (KAudio* sound : world->Sounds)
        ASSERT_NE(sound, nullptr);
    EXPECT_EQ(world->Sounds[SND_EMPTY]->GetBuffer(0), nullptr);
    world->Sounds[SND_EMPTY]->PlaySample(); // an empty slot stays silent, never a failure
    if (!world->Sounds[SND_WOOD03]->GetBuffer(0))
        GTEST_SKIP() << "the build has no sound files";
    const struct {
        int slot, copies, volume;
    } cases[] = {{SND_WOOD03, 1, 60},    {SND_CLIMB1, 4, 60},   {SND_GUN, 1, 90},
                 {SND_AXECHOP, 3, 90},   {SND_ROCKET, 2, 90},   {SND_BREAK, 5, 45},
                 {SND_CONCRETE2, 1, 65}, {SND_EXPLODE2, 4, 90}, {SND_CLICK, 1, 55}};
    for (const auto& c : cases) {
        EXPECT_EQ(world->Sounds[c.slot]->GetCopies(), c.copies) << c.slot;
        EXPECT_EQ(world->Sounds[c.slot]->GetVolume(), c.volume) << c.slot;
    }
}

TEST_F(SoundsTest, TheSameTrackGoesOnAndAnotherReplacesIt) {
    world->PlayMusic(2);
    EXPECT_EQ(world->MusicId, 2);
    KAudio* playing = world->Music;
    ASSERT_NE(playing, nullptr);
    world->PlayMusic(2);
    EXPECT_EQ(world->Music, playing);
    world->PlayMusic(3);
    EXPECT_EQ(world->MusicId, 3);
    ASSERT_NE(world->Music, nullptr);
    world->PlayMusic(9); // never asked for: the music stops and none plays
    EXPECT_EQ(world->Music, nullptr);
    EXPECT_EQ(world->MusicId, 9);
}
