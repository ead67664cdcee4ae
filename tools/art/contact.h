// The contact sheet: one PNG for review, written beside the program but not shipped.
#pragma once

#include <string>
#include <vector>

#include "tools/art/art.h"
#include "tools/art/fonts.h"

bool WriteContactSheet(const Art& art, const std::vector<FontPicture>& fonts, const std::string& path);
