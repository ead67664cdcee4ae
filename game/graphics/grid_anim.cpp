// Stepping and drawing a grid animation. The frame moves on inside each drawing call, before the
// visibility test, so an animation advances whether or not it turns out to be on screen.
#include "game/graphics/grid_anim.h"

#include "game/common/field.h"
#include "game/graphics/anim_step.h"
#include "game/graphics/picture_grid.h"

void CGridAnim::SetGrid(CPictureGrid* value) {
    grid = value;
    if (grid) {
        grid->SetAlphaBlit(alpha);
    }
}

void CGridAnim::SetAlpha(bool flag) {
    alpha = flag;
    if (grid) {
        grid->SetAlphaBlit(flag);
    }
}

int CGridAnim::GetCellWidth() const {
    return grid ? grid->GetCellWidth() : 0;
}

int CGridAnim::GetCellHeight() const {
    return grid ? grid->GetCellHeight() : 0;
}

void CGridAnim::Advance() {
    StepAnimFrame(frame, tickCounter, delay, static_cast<int>(cells.size()), loop);
}

void CGridAnim::Draw(int x, int y) {
    if (cells.empty()) {
        return;
    }
    Advance();
    DrawFrame(frame, x, y);
}

void CGridAnim::DrawFrame(int index, int x, int y) {
    // A frame outside the list (set by hand, or left over after the list shrank) draws nothing.
    if (!grid || index < 0 || index >= static_cast<int>(cells.size())) {
        return;
    }
    const float w = static_cast<float>(GetCellWidth());
    const float h = static_cast<float>(GetCellHeight());
    if (w * scale + x < 0.0f || x > kFieldWidth) {
        return;
    }
    if (h * scale + y < 0.0f || y > kFieldHeight) {
        return;
    }
    grid->DrawCellEx(cells[index], x, y, scale, mirror, flip);
}
