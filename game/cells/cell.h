// One cell of the level grid: its candidate pictures (one chosen at random and kept), its kind,
// the movements it stops (flags), how it answers a shot or a blow (hits) and whether it is solid.
#pragma once

#include <cstddef>
#include <vector>

class CTile;

// Cell kinds; map values of the level text name most of them (see level_loader.cpp).
enum CellKind {
    CELL_EMPTY = 0,
    CELL_HARD = 1,
    CELL_SOFT = 2,
    CELL_CHAIN = 3,
    CELL_EXPLOSIVE = 4,
    CELL_LOOSE = 5,
    CELL_FALLING_EXPLOSIVE = 7,
    CELL_BIG_EXPLOSIVE = 8,
    CELL_BOULDER = 9,
    CELL_CHAIN_FIRED = 100,
    CELL_EXIT = 2500,
    CELL_PLATFORM = 2501,
    CELL_PICKUP_AXE = 2502,
    CELL_PICKUP_BULLET = 2503,
    CELL_PICKUP_ROCKET = 2504,
    CELL_PICKUP_BLOCK = 2505,
    CELL_SPIKES = 2506,
    CELL_GLINT = 3502,   // 3502 to 3505: the glint of pick-up kind - 1000
    CELL_COLLECT = 4502, // 4502 to 4505: the collection of pick-up kind - 2000
};

// Flag bits: what a cell stops.
enum CellFlag {
    FLAG_STOPS_RIGHT = 1, // sideways movement into it (tested going right)
    FLAG_CARRIES = 2,     // carries what stands on it
    FLAG_STOPS_LEFT = 4,  // sideways movement into it (tested going left)
    FLAG_STOPS_UP = 8,    // upward movement into it
    FLAG_ALL = 15,
};

inline bool IsPickupKind(int kind) {
    return kind >= CELL_PICKUP_AXE && kind <= CELL_PICKUP_BLOCK;
}
inline bool IsGlintKind(int kind) {
    return kind >= CELL_GLINT && kind <= CELL_GLINT + 3;
}
inline bool IsCollectKind(int kind) {
    return kind >= CELL_COLLECT && kind <= CELL_COLLECT + 3;
}

class CCell {
public:
    CCell() = default;
    CCell(const CCell&) = delete;
    CCell& operator=(const CCell&) = delete;

    virtual void AddPicture(CTile* picture);
    // Room for that many candidates, so that a cell of many fills its list in one allocation.
    void ReservePictures(std::size_t count) { pictures.reserve(count); }
    virtual void Draw(int x, int y);
    virtual void SetKind(int kind);
    virtual ~CCell() = default;

    int GetKind() const { return kind; }
    void SetFlags(int value) { flags = value; }
    int GetFlags() const { return flags; }
    bool HasFlags(int mask) const { return (flags & mask) == mask; }
    void SetHits(int value) { hits = value; }
    int GetHits() const { return hits; }
    void SetSolid(bool value) { solid = value; }
    bool IsSolid() const { return solid; }

    // The picture an effect takes over; chooses (and keeps) one as Draw would.
    CTile* GetPicture();

    const std::vector<CTile*>& GetPictures() const { return pictures; }
    int GetChosen() const { return chosen; }

protected:
    void ChoosePicture();

    std::vector<CTile*> pictures;
    int chosen = -1;
    int kind = CELL_EMPTY;
    int flags = 0;
    int hits = 0;
    bool solid = false;
};
