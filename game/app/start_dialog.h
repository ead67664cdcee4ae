// The start-up dialog: before the game window opens, a small window of its own with the caption
// "Welcome to Quorvant!", the dialog picture and the buttons "Help", "Quit" and "Play". "Play"
// goes on to the game, "Quit" (or the window's close box) ends the program, "Help" opens the help
// page and leaves the dialog open. Drawn with the engine, in a window of the engine's own.
#pragma once

#include <memory>

#include "engine/dialog_window.h"

class KBitmapFont;
class KGraphic;

// The message that carries a command to the dialog procedure: the control's id in wParam.
constexpr KMessage WM_COMMAND = 0x0111;

class CStartDialog {
public:
    CStartDialog();
    ~CStartDialog();
    CStartDialog(const CStartDialog&) = delete;
    CStartDialog& operator=(const CStartDialog&) = delete;

    // Opens the window on the primary screen with the focus on "Play" and draws it; false when it
    // cannot be shown.
    bool Open();
    // The modal loop: hands each message of the dialog's window to Dispatch until a command ends the
    // dialog, then closes it. Opens it first when it is not open. Returns the end value: 1 "Play",
    // 0 "Quit", -1 when the dialog could not be shown or its messages stopped.
    int Run();
    void Close();

    // What the desktop's dialog manager does with a message: the dialog procedure sees it first;
    // what that leaves, the dialog handles itself: Tab (Shift+Tab backwards) moves the focus,
    // Return or Space presses the focused button, Escape sends the cancel command, a click presses
    // the button under the pointer, the close box sends "Quit". A held key acts once.
    void Dispatch(const KQueuedMessage& message);
    // Ends the modal loop with the value (from the dialog procedure).
    void End(int value);

    // Draws the dialog into the frame being drawn; Draw also presents it.
    void Paint() const;
    void Draw();

    int GetFocusId() const;
    bool IsEnded() const { return ended; }
    KWindow* GetWindow() const { return window.GetWindow(); }

private:
    // What the dialog shows: when it changes, the window is drawn again.
    struct Look {
        int focus;
        int pressed;
        bool pressedShown;
        bool operator!=(const Look& other) const {
            return focus != other.focus || pressed != other.pressed || pressedShown != other.pressedShown;
        }
    };

    void SendCommand(int id);
    void MoveFocus(int step);
    void HandleKey(KMessage message, KWParam key);
    void HandleMouse(KMessage message, KLParam point);
    int ButtonAt(KLParam point) const;
    Look CurrentLook() const { return Look{focus, pressed, pressedShown}; }
    void PaintButton(int index) const;

    KDialogWindow window;
    std::unique_ptr<KGraphic> picture;
    std::unique_ptr<KBitmapFont> font;
    int focus = 0;    // index of the focused button
    int pressed = -1; // the button held down by the mouse or by Space, or -1
    bool pressedByMouse = false;
    bool pressedShown = false; // held, and (for the mouse) the pointer still on it
    bool shiftHeld = false;
    bool ended = false;
    int endValue = -1;
};

// Reads the settings, shows the dialog and waits for it, writes the settings back whatever ended it.
// True unless "Quit" ended it; a dialog that cannot be shown counts as "Play".
bool RunStartDialog();
// The dialog procedure: "Play" sets the settings to 1 and 0 and ends the dialog with 1, "Quit" ends
// it with 0, "Help" opens the help page; every other command does nothing. True for a message it
// handled (every command), false for everything else.
bool StartDialogProc(CStartDialog& dialog, KMessage message, KWParam wParam, KLParam lParam);
// Opens "help/index.html" of the program's folder with the desktop's opener; when nothing can show
// it, a message box (its text also on the standard error) says so and where the page is.
void OpenHelp();
