// Reading one level text: fields by position ("&"-separated "key=value"), numbers read the way
// atoi reads them but clamped, the map padded or cut to width x height, the info text cut into lines.
#pragma once

#include <string>
#include <vector>

// A level side is kept within these, so any text makes a grid the game can hold and draw.
constexpr int kMinLevelSide = 1;
constexpr int kMaxLevelSide = 255;
// Info lines are cut near this length.
constexpr int kInfoLineLength = 45;

// Field positions in a level text; only these are read by the loader.
enum LevelField {
    FIELD_WIDTH = 0,
    FIELD_HEIGHT = 1,
    FIELD_MAP = 2,
    FIELD_AXES = 3,
    FIELD_BULLETS = 4,
    FIELD_ROCKETS = 5,
    FIELD_BLOCKS = 6,
    FIELD_INFO = 9,
};

struct LevelData {
    int columns = kMinLevelSide;
    int rows = kMinLevelSide;
    std::vector<int> map; // exactly columns x rows values, row by row from the top
    int axes = 0;
    int bullets = 0;
    int rockets = 0;
    int blocks = 0;
    std::vector<std::string> infoLines; // at least one
};

// Leading white space, an optional sign, decimal digits; no digits give 0, overflow clamps.
int ReadNumber(const std::string& text);
// The text between the field's first "=" and the next "=" (or its end); empty when the field is
// missing or has no "=".
std::string FieldValue(const std::vector<std::string>& fields, size_t index);
// Appends the lines of an info text to lines; an empty text gives one empty line.
void CutInfoLines(const std::string& info, std::vector<std::string>& lines);
LevelData ParseLevelText(const std::string& text);
