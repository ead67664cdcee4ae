// Text cut to the room a layout gives it: names come from the extra-level file with no length limit
// and counts can hold any value, and a font's pen would wrap round past its coordinate range.
#pragma once

#include <string>

class KBitmapFont;

// The longest start of text that the font draws within maxWidth pixels (bytes the font lacks take no
// room). Without a font the text is returned whole: nothing will be drawn of it.
std::string FitText(const KBitmapFont* font, const std::string& text, int maxWidth);

// The width the font gives the text, 0 for text it draws nothing of.
int TextWidth(const KBitmapFont* font, const std::string& text);
