// A level on the real game window for the effects: ticks run as the main loop runs them (the
// game's update in play, then the world's drawing, which advances animations), with the game's
// sound slots on the silent driver and the tile-picture table over sheets that hold no picture.
#pragma once

#include <initializer_list>
#include <vector>

#include "game/app/headless.h"
#include "game/cells/grid.h"
#include "game/effects/effect.h"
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
        world = g_world;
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

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            g_game.Update();
            world->Draw(g_game.CameraX, g_game.CameraY);
        }
    }

    // The kind of the cell, or -1 outside the grid.
    int Kind(int row, int col) const {
        const CCell* cell = GetCell(row, col);
        return cell ? cell->GetKind() : -1;
    }

    template <class T> std::vector<T*> EffectsOf() const {
        std::vector<T*> found;
        for (CEffect* effect : world->Effects)
            if (T* typed = dynamic_cast<T*>(effect))
                found.push_back(typed);
        return found;
    }

    CWorld* world = nullptr;
    std::string text; // the level loaded last, for restarts
};
