// The level store's files: the extra-level file (one level text a line) and the progress file
// (one 4-byte little-endian integer), and the display name of a level text.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

constexpr size_t kMaxExtraLevelLength = 2999;

// Appends each line of the file up to the first empty one. A carriage return before the line feed
// is dropped; a line longer than the limit is cut to it and ends the reading.
void ReadExtraLevels(std::FILE* file, std::vector<std::string>& texts);
// The same for a file by path; a file that cannot be opened adds nothing.
void ReadExtraLevelFile(const std::string& path, std::vector<std::string>& texts);

// The value kept in the progress file; a missing or short file counts as 0.
int ReadProgressFile(const std::string& path);
// Writes the value to a temporary file beside path and renames it over path, so that a failed
// write leaves the old file as it was. False when anything fails, with errno telling why.
bool WriteProgressFile(const std::string& path, int value);

// The text after the last "=" when "&name=" occurs after the first character, else "Level <index + 1>".
std::string LevelNameOf(const std::string& text, int index);
