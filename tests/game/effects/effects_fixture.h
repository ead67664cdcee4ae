// A level on the real game window for the effects: ticks are the main loop's turns (the game's
// update, then the frame, whose drawing of the world advances animations), with the game's sound
// slots on the silent driver and the tile-picture table over sheets that hold no picture.
#pragma once

#include <initializer_list>
#include <vector>

#include "game/app/headless.h"
#include "game/effects/effect.h"
#include "game/world/grid.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"

class EffectsTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        HeadlessOptions options;
        options.window = false; // the fixture's window serves
        options.pictures = HEADLESS_BLANK_SHEETS;
        options.sounds = true;
        SetUpHeadless(options);
        world = g_world.get();
        g_game.Mode = MODE_PLAYING;
    }

    void TearDown() override { ShutDownHeadless(); }

    // Each load starts in play: a squad that an effect killed has ended the level before.
    bool Load(std::initializer_list<const char*> rows) {
        g_game.Mode = MODE_PLAYING;
        g_game.ModeAfterFade = MODE_NONE;
        text = LevelOf(rows);
        return world->LoadLevel(text);
    }

    // Turns of the main loop (without the pacing: the headless game has no frame cap).
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            g_game.Turn();
    }

    // The kind of the cell, or -1 outside the grid.
    int Kind(int row, int col) const {
        const CCell* cell = GetCell(row, col);
        return cell ? cell->GetKind() : -1;
    }

    template <class T> std::vector<T*> EffectsOf() const {
        std::vector<T*> found;
        for (const auto& effect : world->Effects)
            if (T* typed = dynamic_cast<T*>(effect.get()))
                found.push_back(typed);
        return found;
    }

    CWorld* world = nullptr;
    std::string text; // the level loaded last, for restarts
};
