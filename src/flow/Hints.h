#pragma once
// The help move: the first linkable pair in scan order, removed as if pressed.

namespace flow { class GameWindow; }

namespace flow {

void UseHint(GameWindow& w);

}  // namespace flow
