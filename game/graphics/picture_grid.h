// One sheet picture cut into equal cells, drawn one cell at a time by number.
// Owns its KGraphic; the world keeps the game's eight sheets, tiles and animations draw through them.
#pragma once

#include <memory>
#include <string>

class KGraphic;

class CPictureGrid {
public:
    CPictureGrid();
    virtual ~CPictureGrid();
    CPictureGrid(const CPictureGrid&) = delete;
    CPictureGrid& operator=(const CPictureGrid&) = delete;

    void LoadPictureGridFile(const std::string& name);
    void SetCellSize(int width, int height);

    void DrawCell(int n, int x, int y, bool flipX, bool flipY);
    void DrawCellEx(int n, int x, int y, float zoom, bool flipX, bool flipY);

    int GetCellWidth() const { return cellWidth; }
    int GetCellHeight() const { return cellHeight; }
    int GetRows() const { return rows; }
    int GetColumns() const { return columns; }
    void SetAlphaBlit(bool flag) { alphaBlit = flag; }
    bool GetAlphaBlit() const { return alphaBlit; }
    int GetPictureWidth() const;
    int GetPictureHeight() const;
    const std::string& GetFileName() const { return fileName; }

private:
    // The source rectangle of cell n, or false when there is nothing to draw for it.
    bool CellSource(int n, float& sx, float& sy) const;
    bool OnScreen(int x, int y) const;
    void Recount();

    bool alphaBlit = true;
    int rows = -1;
    int columns = -1;
    int cellWidth = 32;
    int cellHeight = 32;
    std::unique_ptr<KGraphic> picture;
    std::string fileName;
};
