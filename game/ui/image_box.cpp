// Drawing a HUD marker: its shared tile at the box's screen position with the box's own alpha, which is
// put back afterwards so that boxes sharing one tile never see each other's opacity.
#include "game/ui/image_box.h"

#include "game/common/coordinates.h"
#include "game/graphics/tile.h"

void CImageBox::Draw() const {
    if (!picture) {
        return;
    }
    picture->SetAlpha(alpha);
    picture->DrawAlpha(WorldToScreenX(GetLeft()), WorldToScreenY(GetTop()));
    picture->SetAlpha(1.0f);
}
