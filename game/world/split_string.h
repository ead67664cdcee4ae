// The string splitter of the level texts: pieces between delimiter characters, empty ones kept.
#pragma once

#include <string>
#include <vector>

// Appends to out the pieces of text between characters of delimiters; k delimiters give k + 1
// pieces (an empty text gives one empty piece). out is not cleared first.
void SplitString(std::vector<std::string>& out, const std::string& text, const std::string& delimiters);
