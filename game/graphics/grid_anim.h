// An animation over the cells of one picture grid: one step per drawing call, no clock of its own.
// Plays the soldier's poses, the rocket and the mouse pointer; the grid belongs to someone else.
#pragma once

#include <vector>

class CPictureGrid;

class CGridAnim {
public:
    CGridAnim() = default;
    virtual ~CGridAnim() = default;

    void SetGrid(CPictureGrid* grid);
    CPictureGrid* GetGrid() const { return grid; }
    void AddCell(int cell) { cells.push_back(cell); }
    void ClearCells() { cells.clear(); }
    int GetCellCount() const { return static_cast<int>(cells.size()); }
    void SetDelay(int ticks) { delay = ticks; }
    void SetLoop(bool flag) { loop = flag; }
    void SetScale(float value) { scale = value; }
    float GetScale() const { return scale; }
    void SetFrame(int index) { frame = index; }
    int GetFrame() const { return frame; }
    void SetAlpha(bool flag);
    void ToggleFlipH() { mirror = !mirror; }
    void ToggleFlipV() { flip = !flip; }
    bool IsMirrored() const { return mirror; }
    int GetCellWidth() const;
    int GetCellHeight() const;

    void Draw(int x, int y);
    void DrawFrame(int index, int x, int y);

private:
    void Advance();

    int delay = 6;
    int tickCounter = 0;
    int frame = 0;
    bool mirror = false;
    bool flip = false;
    bool loop = true;
    CPictureGrid* grid = nullptr;
    std::vector<int> cells;
    bool alpha = true;
    float scale = 1.0f;
};
