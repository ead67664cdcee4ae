// Reading a sound source into words, and the number parsing every parser shares.
#include "tools/sound/source_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Splits a source into lines of words and turns single words into numbers. Load keeps a line only
// when words remain on it after the comment is cut, so parsers may read words[0] unchecked. The
// number parsers print nothing and leave value untouched on failure; the caller reports it through
// Fail, which uses the path that Load stored.
bool SourceText::Load(const std::string& filePath) {
    path = filePath;
    lines.clear();
    std::ifstream in(filePath);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", filePath.c_str());
        return false;
    }
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Blank and comment lines count too, so a message points at the line an editor shows.
        ++number;
        // A comment starts at a word that begins with '#'; inside a word it is a sharp ("f#5").
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])))) {
                text.resize(i);
                break;
            }
        }
        std::istringstream words(text);
        SourceLine line;
        line.number = number;
        std::string word;
        while (words >> word)
            line.words.push_back(word);
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return true;
}

bool SourceText::Fail(int line, const std::string& message) const {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, message.c_str());
    return false;
}

bool SourceText::ToFloat(const std::string& word, float& value) {
    // With nothing to convert, strtod would leave end on the terminator, and the test below would
    // pass the empty word as 0.
    if (word.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const double parsed = std::strtod(word.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(parsed) || std::fabs(parsed) > 1e9)
        return false;
    value = static_cast<float>(parsed);
    return true;
}

bool SourceText::ToInt(const std::string& word, int& value) {
    if (word.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(word.c_str(), &end, 10);
    // strtol takes a leading sign, so "+2" gives 2 and "-5" gives -5; the transpositions in a
    // section rely on that.
    if (errno != 0 || *end != '\0' || parsed < -1000000 || parsed > 1000000)
        return false;
    value = static_cast<int>(parsed);
    return true;
}
