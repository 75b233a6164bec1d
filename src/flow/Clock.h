#pragma once
#include <cstdint>

namespace flow { class GameWindow; }

namespace flow {

void StartClock(GameWindow& w);
// The bar picture at x 0: the full 150 units.
void PaintFullTimeBar(GameWindow& w);
// The bar picture at x = units * 3 - 450, over what is there.
void PaintTimeBar(GameWindow& w, int16_t units);
// Timer2's tick: one unit less, or the end of the board.
void ClockTick(GameWindow& w);
// Runs a time-up that a tick held back while a pair was being accepted,
// unless the board has ended meanwhile.
void RunHeldTimeUp(GameWindow& w);

}  // namespace flow
