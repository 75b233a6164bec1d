#pragma once
// The scan of candidate pairs that help moves and the dead-board check share,
// and the reshuffle of a board on which nothing links any more.
#include <cstdint>

namespace game { class GameHost; }

namespace game {

// Probes every same-face pair in scan order until the search accepts one.
void ScanPairs(GameHost& host);
void CheckDeadBoard(GameHost& host);
void ReshuffleBoard(GameHost& host);

}  // namespace game
