// The whole game from the keyboard alone, on the real main window: a level
// cleared with arrow keys and Space, the action keys, and the cursor's frame.
#include <optional>
#include <utility>

#include "flow/BoardCursor.h"
#include "flow/BoardDrawing.h"
#include "flow/GameWindow.h"
#include "gfx/Image.h"
#include "support/LinkOracle.h"
#include "support/ProgramFixture.h"
#include "window/SoundOffMark.h"

namespace kelvaro_test {
namespace {

using platform::kCtrlMask;
using Cell = std::pair<int, int>;  // row, column

std::optional<std::pair<Cell, Cell>> FindPair() {
    const auto& board = game::gameState.board;
    for (int p = 1; p <= 140; ++p)
        for (int q = p + 1; q <= 140; ++q) {
            Cell a{game::PositionRow(p), game::PositionCol(p)}, b{game::PositionRow(q), game::PositionCol(q)};
            const auto &ta = board[a.first][a.second], &tb = board[b.first][b.second];
            if (ta.state == 1 && tb.state == 1 && ta.face == tb.face && LinkableCells(a.first, a.second, b.first, b.second)) return std::make_pair(a, b);
        }
    return std::nullopt;
}

class KeyboardPlayTest : public ProgramTest {
protected:
    void Key(int vk, int shift = 0) {
        backend_.Key(Win(), vk, shift);
        app_->DoEvents();
    }
    const game::BoardCursor& Cursor() const { return game::gameState.boardCursor; }
    Cell CursorCell() const { return {Cursor().row, Cursor().col}; }
    // Arrow keys only, from wherever the cursor is.
    void CursorTo(Cell target) {
        if (!Cursor().shown) Key(platform::kVkRight);
        while (Cursor().row < target.first) Key(platform::kVkDown);
        while (Cursor().row > target.first) Key(platform::kVkUp);
        while (Cursor().col < target.second) Key(platform::kVkRight);
        while (Cursor().col > target.second) Key(platform::kVkLeft);
    }
    bool Occupied(Cell c) const { return game::gameState.board[c.first][c.second].state == 1; }

    // Window pixel of board pixel (x, y), and what the board itself holds there.
    gfx::Colour ScreenAt(int x, int y) { return Screen().GetPixel(kBoardLeft + x, kBoardTop + y); }
    gfx::Colour BoardAt(int x, int y) { return Main().Picture1->Surface().GetPixel(x, y); }

    // The frame on all four sides of the cell: dark, bright, bright, dark from
    // one pixel inside the grid line, the board's own pixels beyond it.
    void ExpectFrameOn(int row, int col) {
        const int x0 = (col - 1) * 40, y0 = (row - 1) * 40;
        const gfx::Colour ring[4] = {flow::kCursorDark, flow::kCursorBright, flow::kCursorBright, flow::kCursorDark};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ScreenAt(x0 + 1 + i, y0 + 20), ring[i]) << "left " << i;
            EXPECT_EQ(ScreenAt(x0 + 39 - i, y0 + 20), ring[i]) << "right " << i;
            EXPECT_EQ(ScreenAt(x0 + 20, y0 + 1 + i), ring[i]) << "top " << i;
            EXPECT_EQ(ScreenAt(x0 + 20, y0 + 39 - i), ring[i]) << "bottom " << i;
        }
        for (auto [x, y] : {std::pair{x0, y0 + 20}, {x0 + 5, y0 + 20}, {x0 + 20, y0 + 20}, {x0 + 35, y0 + 35}})
            EXPECT_EQ(ScreenAt(x, y), BoardAt(x, y)) << x << "," << y;
    }
    void ExpectNoFrameOn(int row, int col) {
        const int x0 = (col - 1) * 40, y0 = (row - 1) * 40;
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(ScreenAt(x0 + i, y0 + 20), BoardAt(x0 + i, y0 + 20));
    }
    void Shot(const char* name) { gfx::SavePng(Screen(), std::string(KELVARO_SHOTS_DIR "/") + name); }
};

TEST_F(KeyboardPlayTest, ALevelClearedByKeysThenPauseHelpRestartExitAndSound) {
    ASSERT_TRUE(Start());
    game::GameState& g = game::gameState;
    g.timeLeft = 150;
    for (int guard = 0; guard < 300 && !g.boardFinished; ++guard) {
        auto pair = FindPair();
        ASSERT_TRUE(pair) << "no linkable pair left with " << g.pairsRemoved << " removed";
        auto [a, b] = *pair;
        CursorTo(a);
        Key(platform::kVkSpace);
        if (!Occupied(a)) continue;  // it went with the cell selected before
        const int before = g.pairsRemoved;
        CursorTo(b);
        Key(platform::kVkSpace);
        ASSERT_FALSE(Occupied(a) || Occupied(b)) << a.first << "," << a.second << " " << b.first << "," << b.second;
        ASSERT_EQ(g.pairsRemoved, before + 1);
    }
    ASSERT_TRUE(g.boardFinished);
    EXPECT_EQ(g.pairsRemoved, 70);
    EXPECT_EQ(Main().Label4->Caption(), "> 下一关");
    // Enter deals the next board, as a click on the label does; the cursor starts over.
    Key(platform::kVkReturn);
    EXPECT_TRUE(g.gameRunning);
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.pairsRemoved, 0);
    EXPECT_FALSE(Main().Label4->Visible());
    EXPECT_FALSE(Cursor().shown);
    Key(platform::kVkDown);
    EXPECT_TRUE(Cursor().shown);
    EXPECT_EQ(CursorCell(), Cell(2, 2));

    // P pauses; arrows and Space then do nothing; Pause resumes.
    backend_.ClearRecords();
    Key('P');
    EXPECT_TRUE(g.paused);
    EXPECT_EQ(Main().XPButton2->Caption(), "开始");
    Key(platform::kVkRight);
    Key(platform::kVkSpace);
    EXPECT_TRUE(g.paused);
    EXPECT_EQ(Cursor().col, 2);
    EXPECT_EQ(backend_.Sounds().size(), 1u);  // the pause button's hit sound only
    Key(platform::kVkPause);
    EXPECT_FALSE(g.paused);

    // F2 asks and deals a new board; H takes a help move; Ctrl+N and Ctrl+Q ask, and No changes nothing.
    boxes_.Answer(ui::MsgResult::Yes);
    Key(platform::kVkF2);
    ASSERT_EQ(boxes_.log.size(), 1u);
    EXPECT_EQ(boxes_.log[0].prompt, "你确定要重新载入游戏吗？");
    EXPECT_EQ(g.hintsLeft, 9);
    Key('H');
    EXPECT_EQ(g.hintsLeft, 8);
    EXPECT_EQ(g.pairsRemoved, 1);
    boxes_.Answer(ui::MsgResult::No);
    Key('N', kCtrlMask);
    boxes_.Answer(ui::MsgResult::No);
    Key('Q', kCtrlMask);
    ASSERT_EQ(boxes_.log.size(), 3u);
    EXPECT_EQ(boxes_.log[1].prompt, "你确定要重新载入游戏吗？");
    EXPECT_EQ(boxes_.log[2].prompt, "你确定要关闭并结束程序吗？");
    EXPECT_TRUE(Main().IsLoaded());
    EXPECT_EQ(g.pairsRemoved, 1);

    // M: silent, with the crossed loudspeaker left of the level line; M again: sound and no mark.
    const gfx::Point cross{4 + window::kSoundOffMarkRect.left + 15, 32 + window::kSoundOffMarkRect.top + 9};
    const gfx::Colour white = Screen().GetPixel(cross.x, cross.y);
    backend_.ClearRecords();
    Key('M');
    EXPECT_EQ(Screen().GetPixel(cross.x, cross.y), window::kSoundOffCross);
    EXPECT_EQ(Screen().GetPixel(cross.x - 13, cross.y), window::kSoundOffSpeaker);
    Shot("sound-off.png");
    Key('P');
    Key('P');
    EXPECT_TRUE(backend_.Sounds().empty());
    Key('M');
    EXPECT_EQ(Screen().GetPixel(cross.x, cross.y), white);
    Key('P');
    EXPECT_EQ(backend_.Sounds(), std::vector<std::string>{env_.programFolder + "/hit.wav"});
}

TEST_F(KeyboardPlayTest, CursorFrameOnATileAnEmptyCellAndASelectedTile) {
    ASSERT_TRUE(Start());
    game::GameState& g = game::gameState;
    g.board[2][2].face = 1;
    g.board[2][3].face = 2;
    g.board[2][4].state = 0;
    flow::RedrawBoard(*Prog().game);
    app_->DoEvents();
    // The first arrow key gives the board the focus and shows the cursor where it is.
    Key(platform::kVkRight);
    EXPECT_EQ(Main().ActiveControl(), Main().Picture1);
    ExpectFrameOn(2, 2);
    Shot("cursor-on-tile.png");
    Key(platform::kVkRight);
    Key(platform::kVkSpace);
    ASSERT_EQ(Cell(g.rowA, g.colA), Cell(2, 3));
    ExpectNoFrameOn(2, 2);
    ExpectFrameOn(2, 3);  // the highlighted face shows inside the frame
    Shot("cursor-on-selected-tile.png");
    Key(platform::kVkRight);
    ExpectFrameOn(2, 4);
    EXPECT_EQ(BoardAt(3 * 40 + 2, 40 + 20), 0xFFFFFFu);  // the frame is not in the board's own drawing
    Shot("cursor-on-empty-cell.png");
    Key(platform::kVkSpace);  // an empty cell: nothing, as a mouse press there
    EXPECT_EQ(Cell(g.rowA, g.colA), Cell(2, 3));

    // Edges stop it; Home and End go to the ends of the row.
    for (int vk : {platform::kVkUp, platform::kVkEnd, platform::kVkRight}) Key(vk);
    EXPECT_EQ(CursorCell(), Cell(2, 15));
    for (int i = 0; i < 12; ++i) Key(platform::kVkDown);
    Key(platform::kVkHome);
    Key(platform::kVkLeft);
    EXPECT_EQ(CursorCell(), Cell(11, 2));
    ExpectFrameOn(11, 2);

    // The mouse: a move hides it, a press moves it there, the next arrow shows it unmoved.
    backend_.Move(Win(), CellX(8), CellY(8));
    app_->DoEvents();
    ExpectNoFrameOn(11, 2);
    ClickCell(6, 9);
    EXPECT_EQ(CursorCell(), Cell(6, 9));
    ExpectNoFrameOn(6, 9);
    Key(platform::kVkUp);
    ExpectFrameOn(6, 9);

    // Tab leaves for the first button and takes the frame away; a press on the
    // board leaves the focus there; an arrow key passed on by the button comes back.
    Key(platform::kVkTab);
    EXPECT_EQ(Main().ActiveControl(), Main().XPButton1);
    ExpectNoFrameOn(6, 9);
    ClickCell(6, 9);
    EXPECT_EQ(Main().ActiveControl(), Main().XPButton1);
    Key(platform::kVkDown);
    EXPECT_EQ(Main().ActiveControl(), Main().Picture1);
    ExpectFrameOn(6, 9);
}

}  // namespace
}  // namespace kelvaro_test
