// Counts of the OpenGL calls that cost a driver the most: draws (glBegin, each a draw in immediate
// mode) and texture binds. The benchmark's own glBegin and glBindTexture stand in front of the
// library's for the whole program (the engine is linked in statically), count, and hand on.
#pragma once

#include <cstdint>

struct GlCallCounts {
    std::int64_t draws = 0;
    std::int64_t binds = 0;
};

// The counts since the program started.
GlCallCounts GetGlCallCounts();
