/*
 * Draws the field, the cells in rows 2 to 11 and columns 2 to 15, into Picture1 and starts boards:
 * DealBoard sets up the tiles, counters and clock, and StartNewBoard adds the drawing and the
 * cursor reset.
 */
#include "flow/BoardDrawing.h"

#include "flow/BoardCursor.h"
#include "flow/Clock.h"
#include "flow/GameWindow.h"
#include "flow/Levels.h"
#include "game/Deal.h"
#include "game/GameState.h"
#include "ui/PictureBox.h"

namespace flow {

using namespace game;

void PaintCell(GameWindow& w, int16_t row, int16_t col, int16_t index) {
    // Face f is drawn from index f - 1, so a face of 0 gives -1 and is skipped.
    if (index < 0 || index >= 50) return;
    w.Picture1.PaintPicture(w.TileFace(index), static_cast<float>((col - 1) * kCellPixels),
                        static_cast<float>((row - 1) * kCellPixels), static_cast<float>(kCellPixels),
                        static_cast<float>(kCellPixels));
}

void DrawGrid(GameWindow& w) {
    ui::PictureBox& board = w.Picture1;
    // The last line of each loop falls outside the picture, as it always did.
    for (int i = 1; i <= 12; ++i) board.Line(40, 40.0f * i, 600, 40.0f * i, gfx::Colour{0});
    // The vertical lines run from x 40 to 640 over y 40 to 440; together with the horizontal ones
    // they outline the field's 14 x 10 cells.
    for (int j = 1; j <= 16; ++j) board.Line(40.0f * j, 40, 40.0f * j, 440, gfx::Colour{0});
}

void RedrawBoard(GameWindow& w) {
    w.Picture1.Cls();
    for (int16_t row = 2; row <= 11; ++row)
        for (int16_t col = 2; col <= 15; ++col)
            if (gameState.board[row][col].state == 1)
                PaintCell(w, row, col, static_cast<int16_t>(gameState.board[row][col].face - 1));
    DrawGrid(w);
}

void DealBoard(GameWindow& w) {
    DealTiles(w);
    gameState.boardFinished = false;
    gameState.gameRunning = true;
    gameState.timeLeft = kFullTime;
    gameState.pairsRemoved = 0;
    // The clock starts before ApplyLevelSettings sets Timer2's interval for the level.
    StartClock(w);
    PaintFullTimeBar(w);
    ApplyLevelSettings(w, gameState.level);
}

void StartNewBoard(GameWindow& w) {
    DealBoard(w);
    // No clearing first: the fresh tiles cover whatever the field showed.
    for (int16_t row = 2; row <= 11; ++row)
        for (int16_t col = 2; col <= 15; ++col)
            PaintCell(w, row, col, static_cast<int16_t>(gameState.board[row][col].face - 1));
    DrawGrid(w);
    w.Label4.SetEnabled(false);
    w.Label4.SetVisible(false);
    ResetBoardCursor(w);
}

}  // namespace flow
