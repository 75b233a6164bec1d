/*
 * Checks how the level number sets the timer interval, level caption and hint button, how the time
 * bar is painted from the units left, and what happens when time runs out or the last pair clears
 * a level. Each test drives the GameTest fixture's window through W() and Main() and reads the
 * shared gameState. Tests either call flow functions directly or let the app run virtual time with
 * RunFor. Order matters in several tests: StartNewBoard comes before the board is altered, and
 * backend.ClearRecords comes just before the step whose sounds are checked.
 */
#include <gtest/gtest.h>

#include "flow/Clock.h"
#include "flow/Levels.h"
#include "flow/BoardDrawing.h"
#include "support/GameFixture.h"

namespace game::test {
namespace {

using LevelsClockTest = GameTest;

// Level 9 shows "9", ticks every 400 ms and offers 2 hints, while level 11 offers none. Later
// tests give 7 hints at level 4 and 6 at level 5, which fits eleven minus the level.
TEST_F(LevelsClockTest, LevelSettingsReachTheControls) {
    flow::ApplyLevelSettings(W(), 9);
    EXPECT_EQ(Main().Label3->Caption(), "9");
    EXPECT_EQ(Main().Timer2->Interval(), 400);
    EXPECT_EQ(Main().XPButton5->Caption(), "求助 2");
    flow::ApplyLevelSettings(W(), 11);
    EXPECT_EQ(Main().XPButton5->Caption(), "求助 0");
    flow::ApplyLevelSettings(W(), 0);  // out of range: only the caption is rewritten
    // Label3 and the 200 ms interval are still level 11's, because the out-of-range call left them
    // alone.
    EXPECT_EQ(Main().Label3->Caption(), "11");
    EXPECT_EQ(Main().Timer2->Interval(), 200);
}

// A bar of 100 units is 300 pixels long, so each unit is 3 pixels: red ends at pixel 299 and white
// begins at 300.
TEST_F(LevelsClockTest, BarPositions) {
    flow::PaintTimeBar(W(), 100);
    EXPECT_EQ(BarLength(), 300);
    EXPECT_EQ(BarPx(299), kBarRed);
    EXPECT_EQ(BarPx(300), kBoardWhite);
    gameState.timeLeft = 1;
    gameState.gameRunning = true;
    flow::ClockTick(W());
    EXPECT_EQ(gameState.timeLeft, 0);
    // After the tick takes the last unit while the game runs, a one-pixel sliver stays at zero
    // time.
    EXPECT_EQ(BarLength(), 1);
    EXPECT_EQ(BarPx(0), kBarRed);
}

// Level 12 ticks every 100 ms, so 150 ticks bring the 150 units to zero at 15000 ms. The game
// keeps running with the one-pixel bar until the tick at 15100 ms finds zero and ends the board.
TEST_F(LevelsClockTest, LevelTwelveEndsFifteenPointOneSecondsAfterDeal) {
    gameState.level = 12;
    StartNewBoard(W());
    app_->RunFor(15099);
    EXPECT_TRUE(gameState.gameRunning);
    EXPECT_EQ(gameState.timeLeft, 0);
    EXPECT_EQ(BarLength(), 1);
    app_->RunFor(1);
    EXPECT_FALSE(gameState.gameRunning);
    EXPECT_TRUE(gameState.boardFinished);
    EXPECT_FALSE(Main().Timer2->Enabled());
    EXPECT_EQ(BarLength(), 0);
}

// The time-up tick paints the losing banner over x 140 to 499 and y 220 to 259, blanks the tiles
// and grid, and empties the bar. It then offers "继续游戏" and plays the game-over sound, keeping the
// level.
TEST_F(LevelsClockTest, TimeUpShowsBannerLabelAndSound) {
    gameState.level = 4;
    StartNewBoard(W());
    backend.ClearRecords();
    gameState.timeLeft = 0;
    flow::ClockTick(W());
    EXPECT_EQ(Px(140, 220), kBannerColour[0]);
    EXPECT_EQ(Px(499, 259), kBannerColour[0]);
    EXPECT_EQ(Px(500, 259), kBoardWhite);
    EXPECT_EQ(Px(139, 240), kBoardWhite);
    EXPECT_EQ(CellColour(2, 2), kBoardWhite);  // tiles and grid gone
    EXPECT_EQ(Px(40, 100), kBoardWhite);
    EXPECT_EQ(BarLength(), 0);
    EXPECT_EQ(Main().Label4->Caption(), "继续游戏");
    EXPECT_TRUE(Main().Label4->Visible());
    EXPECT_TRUE(Main().Label4->Enabled());
    EXPECT_EQ(backend.Sounds(), (std::vector<std::string>{"/opt/kelvaro/gameover.wav"}));
    EXPECT_EQ(gameState.level, 4);
    // Continue: same level, full clock and hint budget.
    flow::Label4_Click(W());
    EXPECT_EQ(gameState.level, 4);
    EXPECT_EQ(gameState.timeLeft, 150);
    EXPECT_EQ(gameState.hintsLeft, 7);
    EXPECT_FALSE(Main().Label4->Visible());
    EXPECT_TRUE(Main().Timer2->Enabled());
}

// Removing the 70th pair finishes the board, since a full deal holds 140 tiles. The level stays 12
// until Label4 is clicked, and the winning banner uses the second banner colour.
TEST_F(LevelsClockTest, LastPairClearsLevelTwelveAndKeepsBar) {
    gameState.level = 12;
    StartNewBoard(W());
    gameState.timeLeft = 100;
    flow::PaintTimeBar(W(), 100);
    ClearBoard();
    PutTile(5, 5, 8);
    PutTile(5, 6, 8);
    gameState.pairsRemoved = 69;
    RedrawBoard(W());
    backend.ClearRecords();
    SetPair(5, 5, 5, 6);
    FindLink(W(), 5, 5, 1);
    EXPECT_EQ(gameState.pairsRemoved, 70);
    EXPECT_TRUE(gameState.boardFinished);
    EXPECT_EQ(gameState.level, 12);
    EXPECT_EQ(Main().Label4->Caption(), "> 下一关");
    EXPECT_TRUE(Main().Label4->Visible());
    EXPECT_EQ(Px(300, 230), kBannerColour[1]);
    // 100 minus four ticks is 96, and the removal bonus adds one to make 97. At 3 pixels a unit
    // that is the 291-pixel bar.
    EXPECT_EQ(gameState.timeLeft, 97);  // four 100 ms ticks during the link display, one unit back
    EXPECT_EQ(BarLength(), 291);
    EXPECT_FALSE(Main().Timer2->Enabled());
    EXPECT_EQ(backend.Sounds(), (std::vector<std::string>{"/opt/kelvaro/and.wav", "/opt/kelvaro/gamewin.wav"}));
    flow::Label4_Click(W());
    // After the click the next board runs at 100 ms and with no hints.
    EXPECT_EQ(Main().Timer2->Interval(), 100);
    EXPECT_EQ(gameState.hintsLeft, 0);
}

// A removal on a fresh board at 150 units would add one, but the result stays at 150 and a
// 450-pixel bar. The second pair at (8,8) and (8,9) keeps the board from finishing.
TEST_F(LevelsClockTest, BonusCappedAtFullTime) {
    StartNewBoard(W());
    ClearBoard();
    PutTile(3, 3, 2);
    PutTile(3, 4, 2);
    PutTile(8, 8, 5);
    PutTile(8, 9, 5);
    SetPair(3, 3, 3, 4);
    FindLink(W(), 3, 3, 1);
    EXPECT_EQ(gameState.timeLeft, 150);
    EXPECT_EQ(BarLength(), 450);
}

// DealBoard resets the clock, the pair count, the running and finished flags, and level 5's hint
// budget of 6, and fills 140 tiles. It leaves the selection registers and the paused flag exactly
// as they were.
TEST_F(LevelsClockTest, DealBoardResetsCountersButNotSelection) {
    gameState.timeLeft = 3;
    gameState.pairsRemoved = 69;
    gameState.gameRunning = false;
    gameState.boardFinished = true;
    gameState.level = 5;
    SetPair(4, 4, 6, 6);
    gameState.paused = true;
    DealBoard(W());
    EXPECT_EQ(gameState.timeLeft, 150);
    EXPECT_EQ(gameState.pairsRemoved, 0);
    EXPECT_TRUE(gameState.gameRunning);
    EXPECT_FALSE(gameState.boardFinished);
    EXPECT_EQ(gameState.hintsLeft, 6);
    EXPECT_EQ(gameState.rowA, 4);
    EXPECT_EQ(gameState.colB, 6);
    EXPECT_TRUE(gameState.paused);
    EXPECT_EQ(CountTiles(), 140);
}

}  // namespace
}  // namespace game::test
