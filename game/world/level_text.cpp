// Reading one level text into its numbers, map values and info lines. The text is outside input
// (the extra-level file), so every read is bounded and any text gives a full, sane level.
#include "game/world/level_text.h"

#include <algorithm>
#include <climits>

#include "game/world/split_string.h"

int ReadNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // keep counting digits, the value is clamped
    }
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(std::min<long long>(value, INT_MAX));
}

std::string FieldValue(const std::vector<std::string>& fields, size_t index) {
    if (index >= fields.size())
        return std::string();
    std::vector<std::string> parts;
    SplitString(parts, fields[index], "=");
    return parts.size() > 1 ? parts[1] : std::string();
}

void CutInfoLines(const std::string& info, std::vector<std::string>& lines) {
    const size_t n = info.size();
    const size_t width = kInfoLineLength;
    size_t start = 0;
    for (;;) {
        const size_t late = info.find(' ', start + width);
        if (late != std::string::npos) {
            lines.push_back(info.substr(start, late + 1 - start));
            start = late + 1;
            continue;
        }
        if (n - start < width) {
            lines.push_back(info.substr(start));
            return;
        }
        if (start == 0 && n == width) {
            lines.push_back(info);
            return;
        }
        const size_t last = info.rfind(' ');
        if (last != std::string::npos && last >= start) {
            lines.push_back(info.substr(start, last + 1 - start));
            start = last + 1;
            continue;
        }
        // A long run without any space: cut it hard rather than look for a space forever.
        lines.push_back(info.substr(start, width));
        start += width;
    }
}

LevelData ParseLevelText(const std::string& text) {
    std::vector<std::string> fields;
    SplitString(fields, text, "&");

    LevelData level;
    level.columns = std::clamp(ReadNumber(FieldValue(fields, FIELD_WIDTH)), kMinLevelSide, kMaxLevelSide);
    level.rows = std::clamp(ReadNumber(FieldValue(fields, FIELD_HEIGHT)), kMinLevelSide, kMaxLevelSide);

    std::vector<std::string> values;
    SplitString(values, FieldValue(fields, FIELD_MAP), ",");
    // A short map is padded with empty cells and a long one cut, so every row is full.
    const size_t count = static_cast<size_t>(level.columns) * static_cast<size_t>(level.rows);
    level.map.assign(count, 0);
    for (size_t i = 0; i < count && i < values.size(); ++i)
        level.map[i] = ReadNumber(values[i]);

    level.axes = ReadNumber(FieldValue(fields, FIELD_AXES));
    level.bullets = ReadNumber(FieldValue(fields, FIELD_BULLETS));
    level.rockets = ReadNumber(FieldValue(fields, FIELD_ROCKETS));
    level.blocks = ReadNumber(FieldValue(fields, FIELD_BLOCKS));
    CutInfoLines(FieldValue(fields, FIELD_INFO), level.infoLines);
    return level;
}
