/*
 * Checks what happens to input that arrives while a link is being shown. SetUp lays three pairs
 * and takes (3,3) as the earlier press. It hooks onAcceptLink so that the first real removal runs
 * `queue`. The events queued there are delivered by the display's wait. Each test fills `queue`,
 * then RemoveFirstPair presses (3,4). ExpectFirstPairOnly then checks that only the first pair
 * went and that accepting is false again.
 */
#include <gtest/gtest.h>

#include "flow/ControlButtons.h"
#include "flow/BoardDrawing.h"
#include "support/GameFixture.h"
#include "flow/Selection.h"

namespace game::test {
namespace {

// Events delivered while a link is shown: the pair (3,3)-(3,4) is being
// removed, with (8,8)-(8,9) left for anything that would interleave.
class ConcurrencyTest : public GameTest {
protected:
    // StartNewBoard first, so the level-1 settings (10 hints, Timer2) apply. ClearBoard then
    // leaves only the six tiles laid here. RedrawBoard makes the pixels match the state.
    // ClearRecords empties the sound log, so the sound checks count only what the test causes.
    void SetUp() override {
        GameTest::SetUp();
        StartNewBoard(W());
        ClearBoard();
        PutTile(3, 3, 2);
        PutTile(3, 4, 2);
        PutTile(8, 8, 5);
        PutTile(8, 9, 5);
        PutTile(10, 12, 6);
        PutTile(10, 14, 6);
        RedrawBoard(W());
        gameState.rowA = 3;
        gameState.colA = 3;
        onAcceptLink = [this] {
            ++accepts;
            if (!gameState.removeOnLink) return;
            ++removals;
            // Queued now, delivered by the link display's wait.
            if (removals == 1) queue();
        };
        backend.ClearRecords();
    }
    void RemoveFirstPair() {
        // x = 140 falls in col 4 and y = 100 in row 3. DoEvents drains whatever is still queued
        // once the handler returns.
        Picture1_MouseDown(W(), 1, 0, 3 * 40 + 20, 2 * 40 + 20);  // press (3,4) after (3,3)
        app_->DoEvents();
    }
    void ExpectFirstPairOnly() {
        EXPECT_EQ(removals, 1);
        EXPECT_EQ(gameState.pairsRemoved, 1);
        EXPECT_EQ(gameState.board[3][3].state, 0);
        EXPECT_EQ(gameState.board[8][8].state, 1);
        EXPECT_EQ(gameState.board[8][9].state, 1);
        EXPECT_FALSE(gameState.accepting);
    }
    // Every test assigns this before RemoveFirstPair, even to an empty lambda. Calling an empty
    // std::function throws std::bad_function_call.
    std::function<void()> queue;
};

// Both queued presses on the (8,8) pair are dropped. Afterwards no cell stays selected (rowA and
// rowB are 1), and only the first pair's two sounds are logged.
TEST_F(ConcurrencyTest, BoardPressesDuringDisplayAreDropped) {
    queue = [this] {
        QueueClickCell(8, 8);
        QueueClickCell(8, 9);
    };
    RemoveFirstPair();
    ExpectFirstPairOnly();
    EXPECT_EQ(gameState.rowA, 1);
    EXPECT_EQ(gameState.rowB, 1);
    EXPECT_EQ(backend.Sounds(), (std::vector<std::string>{"/opt/kelvaro/hit.wav", "/opt/kelvaro/and.wav"}));
}

// Yes is preset, so a restart that slipped through would be confirmed. An empty box log shows it
// never even asked. Label4 is made visible and enabled so that its click could be delivered at
// all. Four tiles left is six minus the removed pair.
TEST_F(ConcurrencyTest, RestartPauseHelpAndContinueAreRefused) {
    queue = [this] {
        boxes_.Answer(ui::MsgResult::Yes);
        QueueClickControl(Main().XPButton1);
        QueueClickControl(Main().XPButton2);
        QueueClickControl(Main().XPButton5);
        Main().Label4->SetVisible(true);
        Main().Label4->SetEnabled(true);
        QueueClickControl(Main().Label4);
    };
    RemoveFirstPair();
    ExpectFirstPairOnly();
    EXPECT_TRUE(boxes_.log.empty());
    EXPECT_FALSE(gameState.paused);
    EXPECT_EQ(gameState.hintsLeft, 10);
    EXPECT_EQ(CountTiles(), 4);  // no new board was dealt
}

// Picture1 has focus and the board cursor is shown, so the arrow and Space keys would act on the
// board if delivered. The cursor row staying at 2 and rowA at 1 show that none did.
TEST_F(ConcurrencyTest, KeysDuringDisplayAreDroppedLikePresses) {
    Main().Picture1->SetFocus();
    gameState.boardCursor.shown = true;
    queue = [this] {
        boxes_.Answer(ui::MsgResult::Yes);
        for (int vk : {int('P'), int('H'), int('M'), int(platform::kVkF2), int(platform::kVkDown), int(platform::kVkSpace)})
            backend.Key(Win(), vk);
        backend.Key(Win(), 'N', platform::kCtrlMask);
    };
    RemoveFirstPair();
    ExpectFirstPairOnly();
    EXPECT_TRUE(boxes_.log.empty());
    EXPECT_FALSE(gameState.paused);
    EXPECT_FALSE(gameState.soundOff);
    EXPECT_EQ(gameState.hintsLeft, 10);
    EXPECT_EQ(gameState.boardCursor.row, 2);
    EXPECT_EQ(gameState.rowA, 1);
}

// With 100 ms ticks the clock reaches time-up inside the wait. It is held until the removal ends
// and then applied. So the banner, the cleared board and the empty bar come after the pair is
// gone, and timeUpHeld is cleared again.
TEST_F(ConcurrencyTest, TimeUpDuringDisplayWaitsForTheRemoval) {
    gameState.timeLeft = 0;
    Main().Timer2->SetInterval(100);  // ticks come during the 400 ms wait
    queue = [] {};
    RemoveFirstPair();
    ExpectFirstPairOnly();
    EXPECT_EQ(gameState.board[3][4].state, 0);
    EXPECT_FALSE(gameState.gameRunning);
    EXPECT_TRUE(gameState.boardFinished);
    EXPECT_FALSE(gameState.timeUpHeld);
    // The time-up came last: banner on a cleared board, bar gone, no grid drawn over it.
    EXPECT_EQ(Px(300, 230), kBannerColour[0]);
    EXPECT_EQ(Px(280, 240), kBannerColour[0]);
    EXPECT_EQ(CellColour(8, 8), kBoardWhite);
    EXPECT_EQ(BarLength(), 0);
    EXPECT_EQ(Main().Label4->Caption(), "继续游戏");
    EXPECT_EQ(backend.Sounds().back(), "/opt/kelvaro/gameover.wav");
}

// The help move shows its link through the same guard. Its queued presses and hint click are
// dropped, so hintsLeft goes 10 to 9 only once.
TEST_F(ConcurrencyTest, HelpMoveDisplayAlsoGuarded) {
    gameState.timeLeft = 0;
    Main().Timer2->SetInterval(100);
    queue = [this] { QueueClickCell(8, 8); QueueClickCell(8, 9); QueueClickControl(Main().XPButton5); };
    flow::XPButton5_Click(W());
    app_->DoEvents();
    ExpectFirstPairOnly();
    EXPECT_EQ(gameState.hintsLeft, 9);
    EXPECT_FALSE(gameState.gameRunning);
    EXPECT_EQ(Main().Label4->Caption(), "继续游戏");
}

// 50 minus four ticks is 46. The removal then adds one unit back, giving 47.
TEST_F(ConcurrencyTest, OrdinaryTicksDuringDisplayStillCount) {
    gameState.timeLeft = 50;
    Main().Timer2->SetInterval(100);
    queue = [] {};
    RemoveFirstPair();
    ExpectFirstPairOnly();
    EXPECT_EQ(gameState.timeLeft, 47);  // four ticks during the wait, one unit back
    EXPECT_TRUE(gameState.gameRunning);
}

}  // namespace
}  // namespace game::test
