/*
 * Tests how presses and pointer moves on the board picture pick cells, pair them and play sounds.
 * The fixture deals a fixed board (seconds 30) and overwrites row 2 with known faces. It then
 * clears the recorded sounds so each test's log starts empty. The selection registers start at
 * (2,2), so the first press is paired with that cell. After a removal they drop to 1, and the next
 * press starts a new pair.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "flow/BoardDrawing.h"
#include "flow/Selection.h"

namespace game::test {
namespace {

class SelectionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        seconds = 30;
        StartNewBoard(W());
        // Known faces on the top row; the deal's faces elsewhere.
        for (int16_t c = 2; c <= 15; ++c) gameState.board[2][c].face = int16_t(c <= 8 ? 20 + c % 3 : 1 + c);
        RedrawBoard(W());
        backend.ClearRecords();
    }
    // Counts only hit.wav entries, so other sounds in the log do not change the tally.
    size_t HitCount() const {
        size_t n = 0;
        for (const auto& s : backend.Sounds()) n += s == "/opt/kelvaro/hit.wav";
        return n;
    }
};

// The pixel is rounded to a whole number with ties to even, then divided by 40 with truncation,
// plus one. 78.5 rounds to 78, giving 1 + 1 = 2, while 79.5 rounds to 80, giving 3.
TEST_F(SelectionTest, CellIndexRoundsHalfToEven) {
    EXPECT_EQ(CellIndexOf(39.4f), 1);
    EXPECT_EQ(CellIndexOf(39.5f), 2);  // 40
    EXPECT_EQ(CellIndexOf(40.5f), 2);  // 40
    EXPECT_EQ(CellIndexOf(79.5f), 3);  // 80
    EXPECT_EQ(CellIndexOf(78.5f), 2);  // 78
}

// Giving (2,3) the face of (2,2) makes the first press link with the registers' starting cell. The
// pair is removed, both registers drop to 1, and a hit sound is followed by the link sound.
TEST_F(SelectionTest, FirstPressPairsWithTwoTwo) {
    gameState.board[2][3].face = gameState.board[2][2].face;
    ClickCell(2, 3);
    EXPECT_EQ(gameState.board[2][2].state, 0);
    EXPECT_EQ(gameState.board[2][3].state, 0);
    EXPECT_EQ(gameState.pairsRemoved, 1);
    EXPECT_EQ(gameState.rowA, 1);
    EXPECT_EQ(gameState.colB, 1);
    EXPECT_EQ(backend.Sounds(), (std::vector<std::string>{"/opt/kelvaro/hit.wav", "/opt/kelvaro/and.wav"}));
    EXPECT_EQ(CellColour(2, 2), kBoardWhite);
}

// Pressing the cell already held in B makes no sound and no highlight; B stays at (2,2).
TEST_F(SelectionTest, FirstPressOnTwoTwoOnlyRedrawsGrid) {
    ClickCell(2, 2);
    EXPECT_TRUE(backend.Sounds().empty());
    EXPECT_EQ(CellColour(2, 2), FaceColour(gameState.board[2][2].face));
    EXPECT_EQ(gameState.rowB, 2);
    EXPECT_EQ(gameState.colB, 2);
}

// The right button selects like the left. Each press on a new face plays a hit and moves the
// highlight, restoring the old cell's face colour.
TEST_F(SelectionTest, DifferentFacesMoveTheHighlight) {
    ClickCell(2, 10);
    EXPECT_EQ(CellColour(2, 10), HighlightColour(11));
    ClickCell(2, 12, platform::kRightButton);
    EXPECT_EQ(CellColour(2, 10), FaceColour(11));
    EXPECT_EQ(CellColour(2, 12), HighlightColour(13));
    EXPECT_EQ(HitCount(), 2u);
    EXPECT_EQ(gameState.pairsRemoved, 0);
    ClickCell(2, 12);  // the same tile again: no sound, still highlighted
    EXPECT_EQ(HitCount(), 2u);
    EXPECT_EQ(CellColour(2, 12), HighlightColour(13));
}

// After the removal the registers are 1, so (5,5) becomes a fresh A rather than pairing with
// anything, and the count stays at one.
TEST_F(SelectionTest, LinkedPairRemovedThenNextPressStartsAfresh) {
    gameState.board[2][9].face = gameState.board[2][10].face;
    ClickCell(2, 9);
    ClickCell(2, 10);
    EXPECT_EQ(gameState.board[2][9].state, 0);
    EXPECT_EQ(gameState.board[2][10].state, 0);
    ClickCell(5, 5);
    EXPECT_EQ(gameState.rowB, 1);
    EXPECT_EQ(CellColour(5, 5), HighlightColour(gameState.board[5][5].face));
    EXPECT_EQ(gameState.pairsRemoved, 1);
}

// Presses on ring cells and empty cells, and any press once the board is finished, leave the
// registers at 2 and play nothing.
TEST_F(SelectionTest, IgnoredPresses) {
    ClickCell(1, 5);    // ring
    ClickCell(6, 16);   // right ring column
    gameState.board[7][7].state = 0;
    ClickCell(7, 7);    // empty cell
    EXPECT_TRUE(backend.Sounds().empty());
    EXPECT_EQ(gameState.rowA, 2);
    gameState.boardFinished = true;
    Picture1_MouseDown(W(), 1, 0, 200, 200);
    EXPECT_EQ(gameState.rowA, 2);
    EXPECT_TRUE(backend.Sounds().empty());
}

// Pointer positions map to cells through the 40-pixel rule. x 10 is column 1 and counts as ring, x
// 620 is column 16 and counts as inside, and y 460 is row 12, the bottom ring. An empty cell
// leaves whatever pointer was set.
TEST_F(SelectionTest, PointerShapes) {
    Main().Picture1->SetMousePointer(5);
    Picture1_MouseMove(W(), 0, 0, 100, 100);  // tile
    EXPECT_EQ(Main().Picture1->MousePointer(), kPointerCustom);
    Picture1_MouseMove(W(), 0, 0, 10, 100);   // left ring column
    EXPECT_EQ(Main().Picture1->MousePointer(), kPointerDefault);
    gameState.board[5][5].state = 0;
    Picture1_MouseMove(W(), 0, 0, 180, 180);  // empty cell: unchanged
    EXPECT_EQ(Main().Picture1->MousePointer(), kPointerDefault);
    Picture1_MouseMove(W(), 0, 0, 100, 100);
    Picture1_MouseMove(W(), 0, 0, 620, 100);  // right ring column counts as inside
    EXPECT_EQ(Main().Picture1->MousePointer(), kPointerCustom);
    Picture1_MouseMove(W(), 0, 0, 100, 460);  // bottom ring row
    EXPECT_EQ(Main().Picture1->MousePointer(), kPointerDefault);
}

// While paused, a press only resumes the game: A stays at row 2 and the pressed cell keeps its
// plain face colour.
TEST_F(SelectionTest, ReleaseResumesPausedGameWithoutSelecting) {
    QueueClickControl(Main().XPButton2);
    app_->DoEvents();
    ASSERT_TRUE(gameState.paused);
    ClickCell(4, 4);
    EXPECT_FALSE(gameState.paused);
    EXPECT_EQ(gameState.rowA, 2);
    EXPECT_EQ(HitCount(), 2u);
    EXPECT_EQ(CellColour(4, 4), FaceColour(gameState.board[4][4].face));
}

// With no time left, one 100 ms tick finishes the board; the next press deals a full new board
// with 150 units and hides Label4.
TEST_F(SelectionTest, ReleaseAfterTimeUpDealsNextBoard) {
    gameState.timeLeft = 0;
    Main().Timer2->SetInterval(100);
    app_->RunFor(100);
    ASSERT_TRUE(gameState.boardFinished);
    ClickCell(4, 4);
    EXPECT_TRUE(gameState.gameRunning);
    EXPECT_EQ(gameState.timeLeft, 150);
    EXPECT_FALSE(Main().Label4->Visible());
    EXPECT_EQ(CountTiles(), 140);
}

}  // namespace
}  // namespace game::test
