// The text of one sound source, as lines of whitespace-separated words with their line numbers;
// a word starting with "#" begins a comment. Errors name the file and line, as a compiler would.
#pragma once

#include <string>
#include <vector>

struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
};

class SourceText {
public:
    // False, with a message, when the file cannot be read.
    bool Load(const std::string& path);

    const std::string& Path() const { return path; }
    const std::vector<SourceLine>& Lines() const { return lines; }

    // Prints "path:line: message" and returns false, so parsers can `return Fail(...)`.
    bool Fail(int line, const std::string& message) const;

    // Number parsing that rejects trailing garbage ("0.5x") and non-finite values.
    static bool ToFloat(const std::string& word, float& value);
    static bool ToInt(const std::string& word, int& value);

private:
    std::string path;
    std::vector<SourceLine> lines;
};
