// The built-in level texts: the build compiles levels/maps into one raw string literal holding one
// level a line.
#include "game/world/builtin_levels.h"

#include "game/world/split_string.h"

namespace {
constexpr char kLevelData[] =
#include "levels/builtin_levels.txt"
    ;
} // namespace

const std::vector<std::string>& BuiltinLevelTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> lines;
        SplitString(lines, kLevelData, "\n");
        std::vector<std::string> levels;
        for (const std::string& line : lines)
            if (!line.empty())
                levels.push_back(line);
        return levels;
    }();
    return texts;
}
