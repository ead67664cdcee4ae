// The 36 built-in level texts, compiled in from levels/builtin_levels.txt (one text a line).
#pragma once

#include <string>
#include <vector>

constexpr int kBuiltinLevelCount = 36;

const std::vector<std::string>& BuiltinLevelTexts();
