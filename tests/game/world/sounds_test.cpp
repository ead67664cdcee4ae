// The sound slots and the music track switch, on the dummy audio driver.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "engine/audio.h"
#include "engine/system.h"
#include "game/world/sound_slots.h"
#include "platform/sound_buffer.h"
#include "tests/game/world/world_fixture.h"

using SoundsTest = WorldTest;

// Checks that every slot gets a sound object, then a sample of nine slots against the copy count
// and volume each must have: SND_CLIMB1, for one, must hold 4 copies at volume 60.
TEST_F(SoundsTest, TwentyOneSlotsWithTheirCopiesAndVolumes) {
    world->LoadSounds();
    ASSERT_EQ(world->Sounds.size(), static_cast<size_t>(SOUND_SLOT_COUNT));
    // ASSERT rather than EXPECT, because the lines below dereference the slots and a null one
    // would crash the run.
    for (const auto& sound : world->Sounds)
        ASSERT_NE(sound, nullptr);
    // An empty slot is an object without a buffer, not a null pointer, so callers may play any
    // slot without testing it first.
    EXPECT_EQ(world->Sounds[SND_EMPTY]->GetBuffer(0), nullptr);
    world->Sounds[SND_EMPTY]->PlaySample(); // an empty slot stays silent, never a failure
    // One slot answers for the whole set. The skip comes after the checks above because those hold
    // without sound files too.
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

namespace {
// What copy 0 of a sound object holds.
std::string Samples(const KAudio& sound) {
    // The cast only opens the way to LockAll and Unlock; the samples are read and never written.
    auto* buffer = const_cast<platform::SoundBuffer*>(sound.GetBuffer(0));
    // A sound that did not load gives an empty string, which cannot equal the samples of a file
    // that did.
    if (!buffer)
        return std::string();
    const unsigned char* bytes = buffer->LockAll();
    // The length is passed along because samples may contain zero bytes, and the copy is made
    // before Unlock ends the use of the pointer.
    std::string held(reinterpret_cast<const char*>(bytes), buffer->GetSize());
    buffer->Unlock();
    return held;
}
} // namespace

// Loads each file a second time by itself and compares its samples with the slot's. The table has
// 20 rows for 21 slots, as SND_EMPTY has no file.
TEST_F(SoundsTest, EachSlotHoldsItsOwnFile) {
    // The four footsteps on wood, and on concrete, sound alike: only their samples tell them apart.
    const struct {
        int slot;
        const char* file;
    } cases[] = {
        {SND_WOOD03, "sounds/wood03.ogg"},       {SND_WOOD04, "sounds/wood04.ogg"},
        {SND_WOOD15, "sounds/wood15.ogg"},       {SND_WOOD16, "sounds/wood16.ogg"},
        {SND_JUMP1, "sounds/jump1.ogg"},         {SND_JUMP2, "sounds/jump2.ogg"},
        {SND_CLIMB1, "sounds/climb1.ogg"},       {SND_GUN, "sounds/gun.ogg"},
        {SND_AXECHOP, "sounds/axechop.ogg"},     {SND_ROCKET, "sounds/rocket.ogg"},
        {SND_EXPLODE1, "sounds/explode1.ogg"},   {SND_EXPLODE2, "sounds/explode2.ogg"},
        {SND_BREAK, "sounds/break.ogg"},         {SND_BALL, "sounds/ball.ogg"},
        {SND_CONCRETE1, "sounds/concrete1.ogg"}, {SND_CONCRETE2, "sounds/concrete2.ogg"},
        {SND_CONCRETE3, "sounds/concrete3.ogg"}, {SND_CONCRETE4, "sounds/concrete4.ogg"},
        {SND_AMMO, "sounds/ammo.ogg"},           {SND_CLICK, "sounds/click.ogg"},
    };
    world->LoadSounds();
    if (!world->Sounds[SND_WOOD03]->GetBuffer(0))
        GTEST_SKIP() << "the build has no sound files";
    for (const auto& c : cases) {
        KAudio alone;
        // A single copy is enough here, whatever count the slot has, since Samples reads copy 0
        // only.
        ASSERT_TRUE(alone.LoadSample(KSystem::MakePath(c.file), 100, false, 1)) << c.file;
        EXPECT_EQ(Samples(*world->Sounds[c.slot]), Samples(alone))
            << "slot " << c.slot << " is not " << c.file;
    }
}

TEST_F(SoundsTest, TheSameTrackGoesOnAndAnotherReplacesIt) {
    world->PlayMusic(2);
    EXPECT_EQ(world->MusicId, 2);
    // Kept for its address alone: once another track is asked for, Music may hold a different
    // object.
    const KAudio* playing = world->Music.get();
    ASSERT_NE(playing, nullptr);
    world->PlayMusic(2);
    // The same address means the track was left running and not loaded again from its start.
    EXPECT_EQ(world->Music.get(), playing);
    world->PlayMusic(3);
    EXPECT_EQ(world->MusicId, 3);
    ASSERT_NE(world->Music, nullptr);
    world->PlayMusic(9); // never asked for: the music stops and none plays
    EXPECT_EQ(world->Music, nullptr);
    // MusicId takes the number asked for even when nothing plays, so only Music tells whether
    // there is a track.
    EXPECT_EQ(world->MusicId, 9);
}

// Without the "sounds" folder every slot and track stays silent and the game goes on; the
// standard error says so once for the slots and once for each track.
TEST_F(SoundsTest, AMissingSoundsFolderLeavesEverythingSilentAndSaysSoOnce) {
    // With a device present, the silence checked below comes from the missing files and not from a
    // missing device.
    KAudio::UseSilentDriver();
    const KAudio keepsTheDeviceOpen;
    ASSERT_TRUE(KAudio::HasDevice());
    const std::string folder = KSystem::MakePath("sounds");
    // readlink writes no ending zero; the zeroed array, filled to one byte less than its size,
    // supplies it.
    char target[4096] = {};
    const ssize_t length = ::readlink(folder.c_str(), target, sizeof target - 1);
    // If the folder is a real one and not a link, readlink returns -1 and the test stops here,
    // before anything is removed.
    ASSERT_GT(length, 0) << "the test's program folder links the build's sounds";
    // This removes the link only; the files it points to stay where they are.
    ASSERT_EQ(::unlink(folder.c_str()), 0);
    testing::internal::CaptureStderr();
    world->LoadSounds();
    world->PlayMusic(0);
    world->PlayMusic(1);
    // Track 1 came between, so this is a real switch back to track 0 and a second failed load, yet
    // the expected text names that track once.
    world->PlayMusic(0);
    const std::string said = testing::internal::GetCapturedStderr();
    // The link is put back before any check on the results, so a failure below cannot leave later
    // tests without sounds.
    ASSERT_EQ(::symlink(target, folder.c_str()), 0);

    ASSERT_EQ(world->Sounds.size(), 21u);
    for (const auto& sound : world->Sounds)
        EXPECT_EQ(sound->GetBuffer(0), nullptr);
    // One file named and 19 more make the 20 slots with a file; the empty slot is not counted as a
    // failure.
    EXPECT_EQ(said, "Quorvant: sounds/wood03.ogg and 19 more sounds could not be loaded; they stay silent\n"
                    "Quorvant: sounds/quorvant.ogg could not be loaded; it stays silent\n"
                    "Quorvant: sounds/quorvant_level1.ogg could not be loaded; it stays silent\n");
}
