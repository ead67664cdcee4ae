// Loading a sheet picture and drawing its cells. A cell is drawn only when the sheet holds it: a sheet
// that failed to load, or is smaller than one cell, draws nothing.
#include "game/graphics/picture_grid.h"

#include "engine/graphic.h"
#include "engine/system.h"

// Turns a cell number into a source rectangle on the sheet and blits it. A successful load and a
// new cell size both end in Recount, so the two may come in either order. Each draw first tests
// the screen, then asks CellSource for the rectangle, and gives up silently when either says no.
// The alphaBlit flag then picks the blit.
CPictureGrid::CPictureGrid() = default;

CPictureGrid::~CPictureGrid() = default;

void CPictureGrid::LoadPictureGridFile(const std::string& name) {
    picture = std::make_unique<KGraphic>();
    fileName = name;
    if (!picture->LoadPicture(KSystem::MakePath(name.c_str()), true, true)) {
        KSystem::ShowMessage("LoadPictureGridFile: Could not load file.", name.c_str());
        return;
    }
    Recount();
}

void CPictureGrid::SetCellSize(int width, int height) {
    cellWidth = width;
    cellHeight = height;
    Recount();
}

// Integer division drops a partial cell at the right or bottom edge: a sheet 100 wide with cells
// of 32 has 3 columns, and the last 4 pixels belong to no cell.
void CPictureGrid::Recount() {
    // A cell size of 0 or less holds no cell at all, rather than dividing by zero.
    columns = cellWidth > 0 ? GetPictureWidth() / cellWidth : 0;
    rows = cellHeight > 0 ? GetPictureHeight() / cellHeight : 0;
}

int CPictureGrid::GetPictureWidth() const {
    return picture ? static_cast<int>(picture->GetWidth()) : -1;
}

int CPictureGrid::GetPictureHeight() const {
    return picture ? static_cast<int>(picture->GetHeight()) : -1;
}

bool CPictureGrid::CellSource(int n, float& sx, float& sy) const {
    // A failed load leaves a picture object behind and skips Recount, so the counts may be those
    // of an earlier sheet. That is why the picture's width is tested beside them.
    if (!picture || picture->GetWidth() <= 0 || columns <= 0 || rows <= 0 || n < 0 || n >= columns * rows) {
        return false;
    }
    // Cells are numbered row by row from 0: with 8 columns of 32 by 32 cells, cell 10 is column 2
    // of row 1, at (64, 32).
    sx = static_cast<float>((n % columns) * cellWidth);
    sy = static_cast<float>((n / columns) * cellHeight);
    return true;
}

bool CPictureGrid::OnScreen(int x, int y) const {
    // The edges count as on screen: a cell 32 wide at x = -32 still passes, one at -33 does not.
    if (x + cellWidth < 0) {
        return false;
    }
    if (x > KGraphic::GetScreenWidth()) {
        return false;
    }
    if (y > KGraphic::GetScreenHeight()) {
        return false;
    }
    return y + cellHeight >= 0;
}

void CPictureGrid::DrawCell(int n, int x, int y, bool flipX, bool flipY) {
    float sx = 0, sy = 0;
    if (!OnScreen(x, y) || !CellSource(n, sx, sy)) {
        return;
    }
    const auto dx = static_cast<short>(x);
    const auto dy = static_cast<short>(y);
    if (alphaBlit) {
        picture->BlitAlpha(sx, sy, sx + cellWidth, sy + cellHeight, dx, dy, flipX, flipY);
    } else {
        picture->Blit(sx, sy, sx + cellWidth, sy + cellHeight, dx, dy, flipX, flipY);
    }
}

void CPictureGrid::DrawCellEx(int n, int x, int y, float zoom, bool flipX, bool flipY) {
    float sx = 0, sy = 0;
    if (!OnScreen(x, y) || !CellSource(n, sx, sy)) {
        return;
    }
    const auto dx = static_cast<short>(x);
    const auto dy = static_cast<short>(y);
    if (alphaBlit) {
        picture->BlitEffects(sx, sy, sx + cellWidth, sy + cellHeight, dx, dy, 0.0f, zoom, 1.0f, flipX, flipY);
    } else {
        picture->BlitRotoZoom(sx, sy, sx + cellWidth, sy + cellHeight, dx, dy, 0.0f, zoom, flipX, flipY);
    }
}
