// The two tables that turn a volume or pan in percent into hundredths of a decibel: every factor
// 0.92 of the volume costs one decibel, every factor 0.955 of a side's share costs one on the pan.
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

void KAudio::BuildDecibelTables() {
    volumeTable[0] = -10000;
    for (int i = 1; i <= 100; ++i) {
        const double level = -100.0 * std::log(i / 100.0) / std::log(0.92);
        volumeTable[i] = static_cast<int32_t>(std::max(level, -10000.0));
    }
    panTable[0] = -10000;
    panTable[200] = 10000;
    for (int i = 1; i <= 100; ++i) {
        const double p = std::clamp(-100.0 * std::log(i / 100.0) / std::log(0.954999), -10000.0, 10000.0);
        panTable[i] = static_cast<int32_t>(p);
        panTable[200 - i] = -static_cast<int32_t>(p);
    }
}
