#pragma once
// The twelve levels: the length of one clock unit and the help moves a board gets.
#include <cstdint>

namespace game {

struct LevelRow {
    const char* caption;
    int interval;  // ms per clock unit
    int16_t hints;
};

// Levels 1..12 at index level - 1.
inline constexpr LevelRow kLevelTable[12] = {
    {"1", 2500, 10}, {"2", 2000, 9}, {"3", 1750, 8}, {"4", 1500, 7}, {"5", 1250, 6}, {"6", 1000, 5},
    {"7", 750, 4},   {"8", 500, 3},  {"9", 400, 2},  {"10", 300, 1}, {"11", 200, 0}, {"12", 100, 0},
};

}  // namespace game
