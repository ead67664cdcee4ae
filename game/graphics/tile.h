// A light handle on one cell of one picture grid, drawn with one alpha.
// The tile-picture table, the cells' pictures, the effects and the HUD icons are tiles; a tile owns nothing.
#pragma once

class CPictureGrid;

class CTile {
public:
    CTile(CPictureGrid* grid, int cell);

    void DrawAlpha(int x, int y) const;
    // The size is not used: a tile is always drawn at its grid's cell size.
    void Draw(int x, int y, int width, int height) const;
    void SetAlpha(float value) { alpha = value; }
    float GetAlpha() const { return alpha; }
    int GetWidth() const;
    int GetHeight() const;
    CPictureGrid* GetGrid() const { return grid; }
    int GetCell() const { return cell; }

private:
    CPictureGrid* grid;
    int cell;
    float alpha = 1.0f;
};
