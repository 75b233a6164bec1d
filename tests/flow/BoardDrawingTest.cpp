/*
 * Checks the board drawing routines pixel by pixel through the GameTest fixture. The tests cover
 * one cell stretched over its full 40 by 40 square, the grid kept inside the field, a redraw that
 * drops highlights and blanks emptied cells, and a new deal that paints over the pause picture and
 * resets the side controls. From the pixels checked, cell (row, col) starts at x = (col - 1) * 40
 * and y = (row - 1) * 40.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "flow/BoardDrawing.h"
#include "flow/ControlButtons.h"

namespace game::test {
namespace {

using BoardDrawingTest = GameTest;

// Cell row 3, col 4 covers x 120..159 and y 80..119. (159,119) is its last pixel, and (160,120)
// already belongs to the next cell. The comments tie 31 = 7 + 24 to face 7 highlighted.
TEST_F(BoardDrawingTest, PaintCellStretchesToFullCell) {
    PaintCell(W(), 3, 4, 6);  // face 7
    EXPECT_EQ(Px(120, 80), FaceColour(7));
    EXPECT_EQ(Px(159, 119), FaceColour(7));  // a 39-pixel copy would leave this pixel white
    EXPECT_EQ(Px(160, 120), kBoardWhite);
    PaintCell(W(), 3, 4, 31);  // face 7 highlighted
    EXPECT_EQ(Px(140, 100), HighlightColour(7));
}

// The field is rows 2..11 and cols 2..15, which is x 40..600 and y 40..440. Lines lie at every
// multiple of 40 in that span.
TEST_F(BoardDrawingTest, GridOutlinesFieldCellsOnly) {
    RedrawBoard(W());
    for (int y = 40; y <= 440; y += 40) {
        EXPECT_EQ(Px(300, y), 0u) << "horizontal line y=" << y;
        EXPECT_EQ(Px(599, y), 0u);
    }
    for (int x = 40; x <= 600; x += 40) {
        EXPECT_EQ(Px(x, 300), 0u) << "vertical line x=" << x;
        EXPECT_EQ(Px(x, 439), 0u);
    }
    // Nothing in the ring: the lines stop at the field's edges.
    EXPECT_EQ(Px(39, 40), kBorderGreen);
    EXPECT_EQ(Px(601, 40), kBorderGreen);
    EXPECT_EQ(Px(40, 441), kBorderGreen);
    EXPECT_EQ(Px(40, 39), kBorderGreen);
    EXPECT_EQ(Px(620, 440), kBorderGreen);
    // (300,301) lies one pixel below a line, inside a cell.
    EXPECT_EQ(Px(300, 300 + 1), kBoardWhite);  // empty board: only background and grid
}

// Row 6, col 6 is emptied in the state only, not repainted. The redraw alone must show it white
// and paint row 4, col 4 without its highlight.
TEST_F(BoardDrawingTest, RedrawShowsNoHighlight) {
    StartNewBoard(W());
    int16_t face = gameState.board[4][4].face;
    PaintCell(W(), 4, 4, int16_t(face + 24));
    gameState.board[6][6].state = 0;
    RedrawBoard(W());
    EXPECT_EQ(CellColour(4, 4), FaceColour(face));
    EXPECT_EQ(CellColour(6, 6), kBoardWhite);
    EXPECT_EQ(CellColour(1, 1), kBorderGreen);
}

// (320,240) is 8*40 by 6*40, a grid crossing. After the deal it turns from the pause colour to
// black. The loops cover every field cell.
TEST_F(BoardDrawingTest, StartNewBoardCoversPausePictureAndHidesLabel4) {
    StartNewBoard(W());
    flow::TogglePause(W());
    EXPECT_EQ(Px(320, 240), kPauseColour);
    Main().Label4->SetVisible(true);
    Main().Label4->SetEnabled(true);
    StartNewBoard(W());
    for (int16_t r = 2; r <= 11; ++r)
        for (int16_t c = 2; c <= 15; ++c) ASSERT_EQ(CellColour(r, c), FaceColour(gameState.board[r][c].face));
    EXPECT_EQ(Px(320, 240), 0u);  // grid crossing
    EXPECT_FALSE(Main().Label4->Visible());
    EXPECT_FALSE(Main().Label4->Enabled());
    EXPECT_EQ(Main().XPButton5->Caption(), "求助 10");
    EXPECT_EQ(Main().Label3->Caption(), "1");
    EXPECT_TRUE(Main().Timer2->Enabled());
    EXPECT_EQ(Main().Timer2->Interval(), 2500);
    EXPECT_EQ(BarLength(), 450);
}

}  // namespace
}  // namespace game::test
