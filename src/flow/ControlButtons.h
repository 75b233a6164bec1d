#pragma once
// The side panel's game buttons. Clicks that arrive while a pair is being
// accepted never get here (game/InputGate).

namespace game { class GameWindow; }

namespace flow {

void XPButton1_Click(game::GameWindow& w);  // restart, after asking
void XPButton2_Click(game::GameWindow& w);  // hit sound, then pause or resume
void XPButton5_Click(game::GameWindow& w);  // help move
void TogglePause(game::GameWindow& w);

}  // namespace flow
