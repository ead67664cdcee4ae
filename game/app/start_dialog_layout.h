// Where the start-up dialog and its controls lie. The layout is given in dialog units, which follow
// the dialog's font: a quarter of its average character width and an eighth of its height. The
// font is an 8-point sans whose average character is 6 x 13 pixels at 96 dpi, so one unit is a
// fixed 1.5 pixels across and 1.625 pixels down (rounded to the nearest pixel, halves up).
#pragma once

// Control ids, and the cancel command that Escape sends.
constexpr int IDC_PLAY = 102;
constexpr int IDC_QUIT = 103;
constexpr int IDC_HELP = 107;
constexpr int IDC_PICTURE = 1032;
constexpr int IDCANCEL = 2;

int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);

// A rectangle in client pixels.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Holds(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// One control: its id, its text and its rectangle in dialog units.
struct DialogControl {
    int id;
    const char* text;
    int x, y, width, height;
    DialogRect Pixels() const;
};

// The push buttons in the order the dialog lists them, which is also the order Tab walks.
constexpr int kStartDialogButtonCount = 3;
extern const DialogControl kStartDialogButtons[kStartDialogButtonCount];
// The picture's control (its sunken edge sits around the picture, which keeps its own size).
extern const DialogControl kStartDialogPicture;
constexpr int kDialogPictureWidth = 160;
constexpr int kDialogPictureHeight = 120;

// The dialog's client area on a screen of the given size: its top-left corner on the screen and
// its size.
DialogRect PlaceStartDialog(int screenWidth, int screenHeight);
