// The contact sheet of the built-in levels: every level whole at half size, under its number and
// name in the game's large font, in the order of the level list, row after row.
#pragma once

#include <string>
#include <vector>

#include "tools/field_picture/field_picture.h"

// Loads each text in turn; the problems of each level are appended, named by its number.
LevelPicture RenderContactSheet(const std::vector<std::string>& texts, const std::vector<std::string>& names,
                                std::vector<std::string>& problems);
