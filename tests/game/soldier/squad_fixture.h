// A small level in play on the real game window, with the sound slots on the dummy audio driver:
// ticks are the main loop's turns (the game's update, then the frame, whose drawing of the world
// advances the walk animation behind the footsteps and ends collections), and the sounds a tick
// starts are read back from the slots themselves.
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/audio.h"
#include "game/app/headless.h"
#include "game/effects/effect.h"
#include "game/world/grid.h"
#include "game/world/sound_slots.h"
#include "platform/sound_buffer.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"

// An effect that finishes on its given update.
class CTimedEffect : public CEffect {
public:
    explicit CTimedEffect(int life) : life(life) {}
    void Draw() override {}
    void Update() override {
        if (++updates >= life)
            finished = true;
    }

private:
    int life;
    int updates = 0;
};

class SquadTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        HeadlessOptions options;
        options.window = false; // the fixture's own window serves
        options.pictures = HEADLESS_BLANK_SHEETS;
        options.sounds = true;
        SetUpHeadless(options);
        world = g_world.get();
        g_game.Mode = MODE_PLAYING;
        PlaySoundsAtTheSlowestRate();
    }

    void TearDown() override {
        ShutDownHeadless();
        world = nullptr;
    }

    // Each load starts in play, whatever the level before ended in.
    void Load(std::initializer_list<const char*> rows) {
        g_game.Mode = MODE_PLAYING;
        g_game.ModeAfterFade = MODE_NONE;
        ASSERT_TRUE(world->LoadLevel(LevelOf(rows)));
    }

    // A shared reference of the test's own: the soldier outlives a reload of the level.
    boost::shared_ptr<CSoldier> Soldier(size_t index = 0) const { return world->Soldiers.at(index); }

    // Turns of the main loop (without the pacing: the headless game has no frame cap).
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            g_game.Turn();
    }

    // Ticks until done holds, at most cap; the number of the tick after which it held, or -1.
    int TicksUntil(const std::function<bool()>& done, int cap = 400) {
        for (int tick = 1; tick <= cap; ++tick) {
            Tick();
            if (done())
                return tick;
        }
        return -1;
    }

    bool HasSounds() const {
        return world->Sounds.size() == SOUND_SLOT_COUNT && world->Sounds[SND_GUN]->GetBuffer(0);
    }

    // The slots that one tick starts: every slot is silenced first.
    // On a busy machine one tick can outlast a short sound, and a sound that ran out before the tick
    // ended would go unheard: at the device's slowest rate what a tick starts still sounds when the
    // tick is over.
    void PlaySoundsAtTheSlowestRate() const {
        for (const auto& sound : world->Sounds)
            for (int copy = 0; sound && copy < sound->GetCopies(); ++copy)
                if (const platform::SoundBuffer* buffer = sound->GetBuffer(copy))
                    const_cast<platform::SoundBuffer*>(buffer)->SetFrequency(platform::SOUND_FREQUENCY_MIN);
    }

    std::set<int> SoundsOfTick() {
        for (int slot = 0; slot < SOUND_SLOT_COUNT; ++slot)
            StopSound(slot);
        Tick();
        std::set<int> playing;
        for (int slot = 0; slot < SOUND_SLOT_COUNT; ++slot)
            if (IsSoundPlaying(slot))
                playing.insert(slot);
        return playing;
    }

    // The kind of the cell, or -1 outside the grid.
    int Kind(int row, int col) const {
        const CCell* cell = GetCell(row, col);
        return cell ? cell->GetKind() : -1;
    }

    // A hard cell put where a block would land or be built.
    void PutHard(int row, int col) const {
        auto cell = std::make_unique<CCell>();
        cell->SetKind(CELL_HARD);
        cell->SetFlags(FLAG_ALL);
        SetCell(row, col, std::move(cell));
    }

    CWorld* world = nullptr;
};
