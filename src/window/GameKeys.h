#pragma once
// The game's keys, whatever control has the focus (a message box takes every
// key while it is open): P or Pause, H, F2 or Ctrl+N and Ctrl+Q act as the
// pause, help move, restart and exit buttons; M turns the sound off and on;
// Enter or Space continue after a finished board; an arrow key that reaches
// the window (the buttons pass theirs on) gives the board the focus.

namespace window {

struct Program;

// The window's key preview; true when the key was the game's.
bool GameKeyDown(Program& program, int key, int shift);
void WireGameKeys(Program& program);

}  // namespace window
