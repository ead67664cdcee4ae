// The string splitter of the level texts.
#include "game/world/split_string.h"

void SplitString(std::vector<std::string>& out, const std::string& text, const std::string& delimiters) {
    size_t start = 0;
    for (;;) {
        const size_t found = text.find_first_of(delimiters, start);
        if (found == std::string::npos) {
            // After a trailing delimiter, start equals text.size(), which substr accepts without
            // throwing, so "a&" cut at "&" gives "a" and then an empty piece.
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, found - start));
        start = found + 1;
    }
}
