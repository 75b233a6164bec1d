#pragma once
// The side panel's game buttons. Clicks that arrive while a pair is being
// accepted never get here (flow/InputGate).

namespace flow { class GameWindow; }

namespace flow {

void XPButton1_Click(GameWindow& w);  // restart, after asking
void XPButton2_Click(GameWindow& w);  // hit sound, then pause or resume
void XPButton5_Click(GameWindow& w);  // help move
void TogglePause(GameWindow& w);

}  // namespace flow
