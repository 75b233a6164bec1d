#pragma once
// The board from the keyboard: a frame on one cell that the arrow keys move and
// Space or Enter press, as a mouse press and release on that cell would. The
// frame is drawn over the board when it is composed and never into the board's
// own drawing, so every picture of the game stays as it was.
#include <cstdint>

#include "gfx/Colour.h"

namespace gfx { class Canvas; }
namespace flow { class GameWindow; }

namespace flow {

// From the cell's edge inwards: one dark pixel, two bright, one dark. Dark and
// bright together show on light faces, the violet highlight and the white field
// alike, and a frame is nothing like the highlight, which recolours the tile.
constexpr gfx::Colour kCursorDark = 0x00000000;
constexpr gfx::Colour kCursorBright = 0x000080FF;  // orange
constexpr int kCursorInset = 1;                    // the grid line stays visible

// Draws the frame when the cursor is shown, the board has the focus and a board
// is in play (not paused).
void PaintBoardCursor(GameWindow& w, gfx::Canvas& canvas);
bool BoardCursorVisible(GameWindow& w);

void Picture1_KeyDown(GameWindow& w, int& keyCode, int shift);
void Picture1_KeyUp(GameWindow& w, int& keyCode, int shift);

// A new board: hidden, back on the top-left cell.
void ResetBoardCursor(GameWindow& w);
// A mouse press moves the cursor to a field cell, without showing it.
void PlaceBoardCursor(GameWindow& w, float x, float y);
// A pointer move over the board hides it until the next arrow key.
void BoardMouseMoved(GameWindow& w, float x, float y);
// An arrow key from elsewhere (the buttons pass theirs on): the board takes the
// focus and the cursor shows where it is.
void FocusBoard(GameWindow& w);
// Marks the cursor's cell to be composed again.
void InvalidateBoardCursor(GameWindow& w);

}  // namespace flow
