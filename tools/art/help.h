// The help page: the template of assets/art/help with every {{img NAME SHEET CELL}} replaced by a
// picture of that cell, written beside the page so that it works offline.
#pragma once

#include "tools/art/art.h"

bool BuildHelp(Art& art);
