// The start-up dialog's layout in dialog units, and its conversion to pixels.
#include "game/app/start_dialog_layout.h"

namespace {
// The desktop metrics the window's size counts with: a classic caption of 19 pixels and a 3-pixel
// modal frame. Here the desktop draws its own caption and frame outside the client area, so they
// are taken off the window's size and added to its corner.
constexpr int kCaptionHeight = 19;
constexpr int kFrameWidth = 3;
// The window is made 35 pixels taller than the rectangle it is centred by.
constexpr int kExtraHeight = 35;
} // namespace

int DialogUnitsToPixelsX(int units) {
    return (units * 6 + 2) / 4;
}

int DialogUnitsToPixelsY(int units) {
    return (units * 13 + 4) / 8;
}

DialogRect DialogControl::Pixels() const {
    return DialogRect{DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y), DialogUnitsToPixelsX(width),
                      DialogUnitsToPixelsY(height)};
}

const DialogControl kStartDialogButtons[kStartDialogButtonCount] = {
    {IDC_PLAY, "Play", 180, 100, 50, 16},
    {IDC_QUIT, "Quit", 120, 100, 50, 16},
    {IDC_HELP, "Help", 5, 100, 50, 16},
};

const DialogControl kStartDialogPicture = {IDC_PICTURE, "", 5, 10, 131, 120};

DialogRect PlaceStartDialog(int screenWidth, int screenHeight) {
    const int width = DialogUnitsToPixelsX(240);
    const int height = DialogUnitsToPixelsY(kCaptionHeight + 95);
    // Integer division truncates toward zero, also on a screen smaller than the dialog.
    const int left = (screenWidth - width) / 2;
    const int top = (screenHeight - height) / 2;
    return DialogRect{left + kFrameWidth, top + kCaptionHeight + kFrameWidth, width - 2 * kFrameWidth,
                      height + kExtraHeight - kCaptionHeight - 2 * kFrameWidth};
}
