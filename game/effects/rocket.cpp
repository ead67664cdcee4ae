// The rocket's flight, its sound, its hit and its two pictures (pointing right, pointing up).
#include "game/effects/rocket.h"

#include "game/cells/cell.h"
#include "game/common/coordinates.h"
#include "game/common/field.h"
#include "game/effects/effect_cells.h"
#include "game/soldier/soldier.h"
#include "game/world/grid.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"

namespace {
constexpr int kStep = 8;
constexpr int kFrameRight = 0;
constexpr int kFrameUp = 1;
} // namespace

CRocket::CRocket() {
    animation.SetGrid(&g_world->TileGrid1);
    animation.SetAlpha(true);
    animation.SetScale(g_tileWidth / 32.0f);
    animation.AddCell(41);
    animation.AddCell(42);
}

void CRocket::Update() {
    const int row = CentreRow(box);
    const int col = CentreCol(box);
    if (finished)
        return;
    // A diagonal or downward rocket would never reach a cell, never finish and hold the physics and
    // every tool for good: it goes off where it is.
    if (direction != DIR_UP && direction != DIR_LEFT && direction != DIR_RIGHT) {
        Hit(row, col);
        return;
    }
    // The flight sound starts again whenever it ends, and after another rocket's hit stopped it.
    if (!IsSoundPlaying(SND_ROCKET))
        PlaySound(SND_ROCKET);
    if (moved >= g_tileHeight) {
        const CCell* cell = GetCell(row, col);
        if (!cell || cell->IsSolid()) {
            Hit(row, col);
            return;
        }
        // The tick spent at each new cell.
        moved = 0;
        return;
    }
    const int dx = direction == DIR_LEFT ? -kStep : direction == DIR_RIGHT ? kStep : 0;
    const int dy = direction == DIR_UP ? -kStep : 0;
    box.MoveTo(box.GetLeft() + dx, box.GetTop() + dy);
    moved += kStep;
}

void CRocket::Hit(int row, int col) {
    finished = true;
    StopSound(SND_ROCKET);
    // The rocket destroys nothing itself: the explosion does, the hit cell included, and gets its
    // first update in this same pass.
    ExplodeAt(row, col);
}

void CRocket::Draw() {
    if (finished)
        return;
    const int x = WorldToScreenX(box.GetLeft());
    const int y = WorldToScreenY(box.GetTop());
    if (direction == DIR_UP) {
        animation.DrawFrame(kFrameUp, x, y);
    } else if (direction == DIR_LEFT) {
        animation.ToggleFlipH();
        animation.DrawFrame(kFrameRight, x, y);
        animation.ToggleFlipH();
    } else if (direction == DIR_RIGHT) {
        animation.DrawFrame(kFrameRight, x, y);
    }
}
