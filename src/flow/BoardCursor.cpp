/*
 * Keeps the keyboard cursor in gameState.boardCursor and turns the press keys into the same mouse
 * press and release the board's mouse handlers take, aimed at the centre of the cursor's cell.
 * Each move or show invalidates the cell it leaves and the cell it enters, and PaintBoardCursor
 * draws the frame only when the board is composed, so the frame stays out of the board's own
 * drawing. Pointer moves hide the frame and mouse presses move it, and the first arrow or press
 * key after that only shows it again.
 */
#include "flow/BoardCursor.h"

#include <algorithm>

#include "game/GameState.h"
#include "flow/GameWindow.h"
#include "flow/Selection.h"
#include "gfx/Canvas.h"
#include "platform/Platform.h"
#include "ui/PictureBox.h"

namespace flow {

using namespace game;

namespace {

// Pixel centre of a one-based cell index; with 40-pixel cells, index 2 gives 60.
float CellCentre(int16_t index) { return static_cast<float>((index - 1) * kCellPixels + kCellPixels / 2); }

gfx::Rect CellRect(int16_t row, int16_t col) {
    // One pixel more each way: the grid lines on both sides belong to the cell.
    return gfx::Rect::FromSize((col - 1) * kCellPixels, (row - 1) * kCellPixels, kCellPixels + 1, kCellPixels + 1);
}

// Four one-pixel strips along the inside edges of r; the side strips stop short of the top and
// bottom rows, so no corner pixel is filled twice.
void Ring(gfx::Canvas& canvas, const gfx::Rect& r, gfx::Colour colour) {
    canvas.FillRect({r.left, r.top, r.right, r.top + 1}, colour);
    canvas.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    canvas.FillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, colour);
    canvas.FillRect({r.right - 1, r.top + 1, r.right, r.bottom - 1}, colour);
}

void Show(GameWindow& w) {
    gameState.boardCursor.shown = true;
    InvalidateBoardCursor(w);
}

void MoveTo(GameWindow& w, int16_t row, int16_t col) {
    BoardCursor& c = gameState.boardCursor;
    InvalidateBoardCursor(w);
    c.row = row;
    c.col = col;
    InvalidateBoardCursor(w);
}

bool IsPressKey(int key) { return key == platform::kVkSpace || key == platform::kVkReturn; }

}  // namespace

void InvalidateBoardCursor(GameWindow& w) {
    const BoardCursor& c = gameState.boardCursor;
    w.Picture1.Invalidate(CellRect(c.row, c.col));
}

bool BoardCursorVisible(GameWindow& w) {
    const GameState& gs = gameState;
    return gs.boardCursor.shown && w.Picture1.HasFocus() && gs.gameRunning && !gs.paused;
}

void PaintBoardCursor(GameWindow& w, gfx::Canvas& canvas) {
    if (!BoardCursorVisible(w)) return;
    const BoardCursor& c = gameState.boardCursor;
    gfx::Rect cell = CellRect(c.row, c.col);
    // Four rings, each one pixel further in: for the cell at row 2, column 2 (pixels 40 to 81) the
    // first ring runs from 41 to 80 and the last from 44 to 77.
    const gfx::Colour rings[] = {kCursorDark, kCursorBright, kCursorBright, kCursorDark};
    int inset = kCursorInset;
    for (gfx::Colour colour : rings) {
        Ring(canvas, {cell.left + inset, cell.top + inset, cell.right - inset, cell.bottom - inset}, colour);
        ++inset;
    }
}

void Picture1_KeyDown(GameWindow& w, int& keyCode, int shift) {
    if (shift & (platform::kCtrlMask | platform::kAltMask)) return;
    GameState& gs = gameState;
    BoardCursor& c = gs.boardCursor;
    if (gs.paused) return;
    if (IsPressKey(keyCode)) {
        if (!c.shown) return Show(w);
        // The flag lets the matching key-up send the release; a key-up without it is ignored.
        c.pressing = true;
        Picture1_MouseDown(w, platform::kLeftButton, 0, CellCentre(c.col), CellCentre(c.row));
        return;
    }
    int16_t row = c.row, col = c.col;
    switch (keyCode) {
        // Moves are clamped to the field, columns 2 to 15 and rows 2 to 11, so a key pressed at an
        // edge leaves the cell as it is.
        case platform::kVkLeft: col = std::max<int16_t>(2, static_cast<int16_t>(col - 1)); break;
        case platform::kVkRight: col = std::min<int16_t>(15, static_cast<int16_t>(col + 1)); break;
        case platform::kVkUp: row = std::max<int16_t>(2, static_cast<int16_t>(row - 1)); break;
        case platform::kVkDown: row = std::min<int16_t>(11, static_cast<int16_t>(row + 1)); break;
        case platform::kVkHome: col = 2; break;
        case platform::kVkEnd: col = 15; break;
        default: return;
    }
    if (!gs.gameRunning) return;
    // The first key after a new board, or after the mouse hid it, only shows it.
    if (!c.shown) return Show(w);
    MoveTo(w, row, col);
}

void Picture1_KeyUp(GameWindow& w, int& keyCode, int) {
    BoardCursor& c = gameState.boardCursor;
    if (!IsPressKey(keyCode) || !c.pressing) return;
    // The flag is cleared even while paused, so a press that spans a pause sends no late release.
    c.pressing = false;
    if (gameState.paused) return;
    Picture1_MouseUp(w, platform::kLeftButton, 0, CellCentre(c.col), CellCentre(c.row));
}

void ResetBoardCursor(GameWindow& w) {
    // Invalidated before the cell changes, so the old cell is composed again without its frame.
    InvalidateBoardCursor(w);
    BoardCursor& c = gameState.boardCursor;
    c.shown = false;
    c.row = 2;
    c.col = 2;
}

void PlaceBoardCursor(GameWindow& w, float x, float y) {
    int16_t row = CellIndexOf(y), col = CellIndexOf(x);
    if (!IsTileCell(row, col)) return;
    MoveTo(w, row, col);
}

void BoardMouseMoved(GameWindow& w, float x, float y) {
    BoardCursor& c = gameState.boardCursor;
    // A window that is shown or raised may report the pointer where it was.
    if (x == c.mouseX && y == c.mouseY) return;
    // Recorded even while hidden, so a later repeat of the same point is recognised.
    c.mouseX = x;
    c.mouseY = y;
    if (!c.shown) return;
    c.shown = false;
    InvalidateBoardCursor(w);
}

void FocusBoard(GameWindow& w) {
    if (gameState.paused || !gameState.gameRunning) return;
    w.Picture1.SetFocus();
    Show(w);
}

}  // namespace flow
