// The sound slots and the music track switch, on the dummy audio driver.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "game/world/sound_slots.h"
#include "tests/game/world/world_fixture.h"

using SoundsTest = WorldTest;

TEST_F(SoundsTest, TwentyOneSlotsEvenWithoutFiles) {
    world->LoadSounds();
    ASSERT_EQ(world->Sounds.size(), static_cast<size_t>(SOUND_SLOT_COUNT));
    for (KAudio* sound : world->Sounds)
        EXPECT_NE(sound, nullptr);
    world->Sounds[SND_JUMP2]->PlaySample(); // silent when its file is missing, never a failure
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
