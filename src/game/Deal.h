#pragma once
#include <cstdint>

namespace game { class GameHost; }

namespace game {

// order[1..140] receives the 140 field positions in a salted skipping order.
void MakePermutation(GameHost& host, int16_t* order);
// Fills the field with 140 tiles whose faces pair up (board only).
void DealTiles(GameHost& host);

}  // namespace game
