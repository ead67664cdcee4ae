// A box that shows one shared tile picture and carries a HUD id and a cell offset: the HUD markers and
// buttons around the selected soldier.
#pragma once

#include "game/common/box.h"

#include <boost/shared_ptr.hpp>

class CTile;

class CImageBox : public CBox {
public:
    CImageBox() = default;
    ~CImageBox() override = default;

    int GetId() const { return id; }
    void SetId(int value) { id = value; }
    CBox& GetBox() { return *this; }
    const CBox& GetBox() const { return *this; }
    void SetPicture(const boost::shared_ptr<CTile>& tile) { picture = tile; }
    const boost::shared_ptr<CTile>& GetPicture() const { return picture; }
    void SetOffset(int x, int y) {
        dx = x;
        dy = y;
    }
    int GetOffsetX() const { return dx; }
    int GetOffsetY() const { return dy; }
    void SetAlpha(float value) { alpha = value; }
    float GetAlpha() const { return alpha; }

    // Draws the tile at the box's screen position with the box's alpha; a box without a picture draws
    // nothing.
    void Draw() const;

private:
    boost::shared_ptr<CTile> picture;
    int id = -1;
    int dx = 0;
    int dy = 0;
    float alpha = 1.0f;
};
