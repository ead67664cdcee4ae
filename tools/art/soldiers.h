// The three soldier sheets (50 × 50 cells): every frame of the figure from the pose table, plus the
// selection marker and the rocket's launch blast on the third sheet.
#pragma once

#include "tools/art/art.h"
#include "tools/art/figure.h"

bool BuildSoldierSheets(Art& art, const PoseTable& poses);
