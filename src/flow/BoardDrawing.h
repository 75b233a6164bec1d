#pragma once
#include <cstdint>

namespace flow { class GameWindow; }

namespace flow {

// Paints tile picture index stretched into the cell's 40 x 40 square.
void PaintCell(GameWindow& w, int16_t row, int16_t col, int16_t index);
// The outline of every field cell, drawn over the tiles.
void DrawGrid(GameWindow& w);
// Background, every tile in its normal look, then the grid.
void RedrawBoard(GameWindow& w);
// A fresh board: tiles, counters, clock, time bar and level settings.
void DealBoard(GameWindow& w);
// Deals, draws all tiles and hides the continue label.
void StartNewBoard(GameWindow& w);

}  // namespace flow
