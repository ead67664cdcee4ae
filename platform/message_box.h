// A modal message box with one OK button.
#pragma once

namespace platform {
class Window;

// Shows the box over its parent window (none: on its own) and returns when it is closed. The text
// also goes to the standard error stream, and where no screen can show a box (the offscreen and
// dummy video drivers) it returns at once. Keys held when it is asked for are waited for first.
void ShowMessageBox(const char* caption, const char* text, Window* parent);
} // namespace platform
