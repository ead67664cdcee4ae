// A level played through the game's window-message handler on the real game window: small level
// texts loaded by the world's loader, clicks as real messages at client points, ticks as the main
// loop runs them (the replay session's messages, update and drawing). Sheets hold no pictures.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "game/app/game.h"
#include "game/cells/cell.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/world/grid.h"
#include "game/world/world.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"
#include "tools/replay/replay_session.h"

// The level text with its four ammunition counts.
inline std::string WithAmmo(const std::string& text, int axes, int bullets, int rockets, int blocks) {
    const std::string zero = "&axes=0&bullets=0&rockets=0&blocks=0";
    std::string out = text;
    out.replace(out.find(zero), zero.size(),
                "&axes=" + std::to_string(axes) + "&bullets=" + std::to_string(bullets) +
                    "&rockets=" + std::to_string(rockets) + "&blocks=" + std::to_string(blocks));
    return out;
}

// A floor as wide as the field, the selected soldier at (9, 2), the exit at (9, 13).
inline const std::initializer_list<const char*> kFloorLevel = {
    "..............", "..............", "..............", "..............",
    "..............", "..............", "..............", "..............",
    "..............", "..*..........E", "##############",
};

class PlayTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        ReplaySession::Options options;
        options.window = false; // the fixture's window
        options.gamePictures = false;
        ASSERT_TRUE(ReplaySession::Open(options));
        world = g_world.get();
    }

    void TearDown() override { ReplaySession::Close(); }

    // Loads the level straight into play: no fade, no mission panel.
    void Load(const std::string& text) {
        ASSERT_TRUE(world->LoadLevel(text));
        g_game.Mode = MODE_PLAYING;
    }
    void Load(std::initializer_list<const char*> rows) { Load(LevelOf(rows)); }

    CSoldier& Soldier(int index = 0) { return *world->Soldiers.at(index); }

    // The first marker or button with the id (and offset), or null.
    const CImageBox* Marker(int id) const {
        for (const auto& marker : g_interface.Markers)
            if (marker->GetId() == id)
                return marker.get();
        return nullptr;
    }
    const CImageBox* Marker(int id, int dx, int dy) const {
        for (const auto& marker : g_interface.Markers)
            if (marker->GetId() == id && marker->GetOffsetX() == dx && marker->GetOffsetY() == dy)
                return marker.get();
        return nullptr;
    }
    bool Has(int id) const { return Marker(id) != nullptr; }

    // The client point at the centre of a box.
    static int CentreX(const CBox& box) { return (box.GetScreenLeft() + box.GetScreenRight()) / 2; }
    static int CentreY(const CBox& box) { return (box.GetScreenTop() + box.GetScreenBottom()) / 2; }

    // Press and release at the box's centre, queued for the next tick.
    void QueueClick(const CBox& box) {
        session.Press(CentreX(box), CentreY(box));
        session.Release(CentreX(box), CentreY(box));
    }
    // One tick with a click at the centre of the first marker with the id; fails the test without one.
    void ClickMarker(int id) {
        const CImageBox* marker = Marker(id);
        ASSERT_NE(marker, nullptr) << "no marker " << id;
        QueueClick(*marker);
        session.Tick();
    }
    void ClickMarker(int id, int dx, int dy) {
        const CImageBox* marker = Marker(id, dx, dy);
        ASSERT_NE(marker, nullptr) << "no marker " << id << " at " << dx << ", " << dy;
        QueueClick(*marker);
        session.Tick();
    }

    int Kind(int row, int col) const {
        const CCell* cell = GetCell(row, col);
        return cell ? cell->GetKind() : -1;
    }

    ReplaySession session;
    CWorld* world = nullptr;
};
