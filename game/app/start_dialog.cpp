// The start-up dialog: its modal loop, its dialog manager (focus, keys, mouse), its drawing and the
// dialog procedure with the settings around it.
#include "game/app/start_dialog.h"

#include "engine/bitmap_font.h"
#include "engine/glyph_tables.h"
#include "engine/graphic.h"
#include "engine/system.h"
#include "game/app/settings.h"
#include "game/app/start_dialog_layout.h"

#include <string>

namespace {
struct Colour {
    float r, g, b;
};
// The interface's paper and olive (white text reads on the olive).
constexpr Colour kPaper = {232 / 255.0f, 223 / 255.0f, 200 / 255.0f};
constexpr Colour kOlive = {75 / 255.0f, 83 / 255.0f, 32 / 255.0f};
constexpr Colour kOliveHeld = {56 / 255.0f, 62 / 255.0f, 24 / 255.0f};
constexpr Colour kOliveDark = {30 / 255.0f, 33 / 255.0f, 13 / 255.0f};
constexpr Colour kWhite = {1, 1, 1};

constexpr int kGlyphHeight = 11; // the 8-point font's letters, top to bottom

void Fill(int x, int y, int width, int height, const Colour& c) {
    KGraphic::FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
                       static_cast<float>(y + height), c.r, c.g, c.b, 1.0f);
}

// A frame of the given thickness just inside the rectangle.
void Frame(const DialogRect& r, int thickness, const Colour& c) {
    Fill(r.x, r.y, r.width, thickness, c);
    Fill(r.x, r.y + r.height - thickness, r.width, thickness, c);
    Fill(r.x, r.y, thickness, r.height, c);
    Fill(r.x + r.width - thickness, r.y, thickness, r.height, c);
}

DialogRect Inset(const DialogRect& r, int by) {
    return DialogRect{r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}
} // namespace

CStartDialog::CStartDialog() = default;

CStartDialog::~CStartDialog() {
    Close();
}

bool CStartDialog::Open() {
    Close();
    int screenWidth = 0;
    int screenHeight = 0;
    if (!KDialogWindow::GetScreenSize(screenWidth, screenHeight))
        return false;
    const DialogRect place = PlaceStartDialog(screenWidth, screenHeight);
    if (!window.Open("Welcome to Quorvant!", place.x, place.y, static_cast<short>(place.width),
                     static_cast<short>(place.height)))
        return false;
    // A picture or font that is missing leaves its part of the dialog blank.
    picture = std::make_unique<KGraphic>();
    picture->LoadPicture(KSystem::MakePath("images\\dialogintro.png"), true, false);
    font = std::make_unique<KBitmapFont>(KSystem::MakePath("images\\standard8pt.tga"), kGlyphTable8pt);
    // The first control that takes the focus has it.
    focus = 0;
    pressed = -1;
    pressedByMouse = false;
    pressedShown = false;
    shiftHeld = false;
    ended = false;
    endValue = -1;
    Draw();
    return true;
}

void CStartDialog::Close() {
    // The textures live in the window's context: they go first.
    picture.reset();
    font.reset();
    window.Close();
}

int CStartDialog::Run() {
    if (!window.IsOpen() && !Open())
        return -1;
    while (!ended) {
        KQueuedMessage message;
        if (!KDialogWindow::WaitMessage(message)) {
            End(-1);
            break;
        }
        // Messages of no window (a termination request) are the dialog's: it is the only window.
        if (message.window && message.window != window.GetWindow())
            continue;
        const Look before = CurrentLook();
        Dispatch(message);
        if (!ended && (message.message == WM_PAINT || CurrentLook() != before))
            Draw();
    }
    // After "Play" the game window follows at once.
    if (endValue == 1)
        KDialogWindow::KeepScreen();
    Close();
    return endValue;
}

void CStartDialog::End(int value) {
    ended = true;
    endValue = value;
}

int CStartDialog::GetFocusId() const {
    return kStartDialogButtons[focus].id;
}

void CStartDialog::Dispatch(const KQueuedMessage& message) {
    if (StartDialogProc(*this, message.message, message.wParam, message.lParam))
        return;
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        // A held key presses once: its repeats do nothing (Return would open the help page again
        // and again).
        if (message.message == WM_KEYDOWN && (message.lParam & KEY_WAS_DOWN) != 0)
            break;
        HandleKey(message.message, message.wParam);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
        HandleMouse(message.message, message.lParam);
        break;
    case WM_CLOSE:
        // A desktop gives every window a close box: closing the dialog is "Quit".
        SendCommand(IDC_QUIT);
        break;
    default:
        break;
    }
}

void CStartDialog::SendCommand(int id) {
    StartDialogProc(*this, WM_COMMAND, static_cast<KWParam>(id), 0);
}

void CStartDialog::MoveFocus(int step) {
    focus = (focus + step + kStartDialogButtonCount) % kStartDialogButtonCount;
    // A press by Space belongs to the button that had the focus.
    if (!pressedByMouse) {
        pressed = -1;
        pressedShown = false;
    }
}

void CStartDialog::HandleKey(KMessage message, KWParam key) {
    const bool down = message == WM_KEYDOWN;
    switch (key) {
    case VK_SHIFT:
        shiftHeld = down;
        break;
    case VK_TAB:
        if (down)
            MoveFocus(shiftHeld ? -1 : 1);
        break;
    case VK_RETURN:
        if (down)
            SendCommand(GetFocusId());
        break;
    case VK_ESCAPE:
        if (down)
            SendCommand(IDCANCEL);
        break;
    case VK_SPACE:
        // Like a click: the button goes down with the key and is pressed when the key comes up.
        if (down && pressed < 0) {
            pressed = focus;
            pressedByMouse = false;
            pressedShown = true;
        } else if (!down && pressed == focus && !pressedByMouse) {
            pressed = -1;
            pressedShown = false;
            SendCommand(GetFocusId());
        }
        break;
    default:
        break;
    }
}

void CStartDialog::HandleMouse(KMessage message, KLParam point) {
    const int under = ButtonAt(point);
    if (message == WM_LBUTTONDOWN) {
        if (under < 0)
            return;
        focus = under;
        pressed = under;
        pressedByMouse = true;
        pressedShown = true;
        return;
    }
    if (!pressedByMouse)
        return;
    if (message == WM_MOUSEMOVE) {
        pressedShown = under == pressed;
        return;
    }
    // The release presses the button only where it went down.
    const int released = pressed;
    pressed = -1;
    pressedByMouse = false;
    pressedShown = false;
    if (under == released)
        SendCommand(kStartDialogButtons[released].id);
}

int CStartDialog::ButtonAt(KLParam point) const {
    const KPoint p = KPointOf(point);
    for (int i = 0; i < kStartDialogButtonCount; ++i) {
        if (kStartDialogButtons[i].Pixels().Holds(p.x, p.y))
            return i;
    }
    return -1;
}

void CStartDialog::Draw() {
    if (!window.IsOpen())
        return;
    Paint();
    window.Present();
}

void CStartDialog::Paint() const {
    KGraphic::SetClearColor(kPaper.r, kPaper.g, kPaper.b, 1);
    KGraphic::SetView(0, 0, 0, 1.0f, true);
    // The picture sits in a sunken edge, dark above and to the left, light below and to the right.
    const DialogRect control = kStartDialogPicture.Pixels();
    const DialogRect edge{control.x, control.y, kDialogPictureWidth + 2, kDialogPictureHeight + 2};
    Fill(edge.x, edge.y, edge.width, edge.height, kWhite);
    Fill(edge.x, edge.y, edge.width - 1, edge.height - 1, kOlive);
    Fill(edge.x + 1, edge.y + 1, kDialogPictureWidth, kDialogPictureHeight, kPaper);
    if (picture && picture->GetWidth() > 0) {
        const float width =
            picture->GetWidth() < kDialogPictureWidth ? picture->GetWidth() : kDialogPictureWidth;
        const float height =
            picture->GetHeight() < kDialogPictureHeight ? picture->GetHeight() : kDialogPictureHeight;
        picture->Blit(0, 0, width, height, static_cast<short>(edge.x + 1), static_cast<short>(edge.y + 1));
    }
    for (int i = 0; i < kStartDialogButtonCount; ++i)
        PaintButton(i);
}

void CStartDialog::PaintButton(int index) const {
    const DialogControl& button = kStartDialogButtons[index];
    const DialogRect box = button.Pixels();
    const bool held = index == pressed && pressedShown;
    Fill(box.x, box.y, box.width, box.height, held ? kOliveHeld : kOlive);
    // The focused button is the one Return presses: a heavy border and a ring inside it.
    if (index == focus) {
        Frame(box, 2, kOliveDark);
        Frame(Inset(box, 4), 1, kPaper);
    } else {
        Frame(box, 1, kOliveDark);
    }
    if (!font)
        return;
    const int shift = held ? 1 : 0;
    font->DrawStringCentered(button.text, box.x + shift, box.x + box.width + shift,
                             box.y + (box.height - kGlyphHeight) / 2 + shift, 0);
}

bool StartDialogProc(CStartDialog& dialog, KMessage message, KWParam wParam, KLParam /*lParam*/) {
    if (message != WM_COMMAND)
        return false;
    switch (wParam) {
    case IDC_PLAY:
        g_fullScreenSetting = 1;
        g_gamepadSetting = 0;
        dialog.End(1);
        break;
    case IDC_QUIT:
        dialog.End(0);
        break;
    case IDC_HELP:
        OpenHelp();
        break;
    default:
        // Escape's cancel among them: the dialog stays.
        break;
    }
    return true;
}

void OpenHelp() {
    const std::string page = KSystem::MakePath("help\\index.html");
    if (KSystem::OpenDocument(page.c_str(), true))
        return;
    // The player still learns where the page is, to open it by hand.
    const std::string text =
        "The help page could not be opened: no program to show it was found. It is " + page;
    KSystem::ShowMessage("Help", text.c_str());
}

bool RunStartDialog() {
    KSystem::Init();
    LoadFullScreenSetting();
    LoadGamepadSetting();
    CStartDialog dialog;
    const int end = dialog.Run();
    SaveFullScreenSetting();
    SaveGamepadSetting();
    return end != 0;
}
