// Drawing a level-list button: the label right of its state picture, which follows the pointer.
#include "game/ui/level_button.h"

#include "engine/bitmap_font.h"
#include "engine/gl.h"
#include "game/common/fonts.h"
#include "game/ui/interface.h"

void CLevelButton::Draw(bool locked) const {
    if (g_fontSmall) {
        g_fontSmall->DrawString(Label.c_str(), static_cast<short>(GetScreenLeft() + 20),
                                static_cast<short>(GetScreenTop() + 3), 0);
    }
    // The pictures are never tinted, and the next button starts from its caller's tint.
    glColor3f(1, 1, 1);
    CFrameAnim* state = &g_interface.RadioEmpty;
    if (PointerIn(*this)) {
        state = locked ? &g_interface.RadioRed : &g_interface.RadioGreen;
    }
    state->Draw(GetScreenLeft(), GetScreenTop());
}
