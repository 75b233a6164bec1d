#pragma once
#include <cstdint>

namespace flow { class GameWindow; }

namespace flow {

void ApplyLevelSettings(GameWindow& w, int16_t level);
// "求助 " followed by the hints left, on XPButton5.
void SetHintCaption(GameWindow& w);
void LevelCleared(GameWindow& w);
void TimeUp(GameWindow& w);
void Label4_Click(GameWindow& w);

}  // namespace flow
