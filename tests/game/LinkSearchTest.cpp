/*
 * Tests the link search: the path-stack primitives, neighbour probing and the full search through
 * the fixture's Probe. Probe resets the search and does not remove tiles. The observer copies the
 * stack into acceptedStack whenever a link is accepted. A breadth-first search written here serves
 * as an independent answer on thousands of random boards. The last test checks that every accepted
 * path is a chain of empty neighbouring cells with at most two bends, ending beside B.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <random>

#include "RulesFixture.h"
#include "game/LinkSearch.h"

namespace game::test {
namespace {

using LinkSearchTest = BoardTest;

// Slot 0 is unused: ResetSearch leaves pathNext at 1, so two pushes bring it to 3, and a pop
// lowers it again.
TEST_F(LinkSearchTest, StackPrimitives) {
    ResetSearch();
    EXPECT_EQ(HasSteps(), 0);
    PushStep(2, 2, kRight, 0, 0);
    PushStep(2, 3, kRight, 0, 0);
    EXPECT_EQ(gameState.pathNext, 3);
    // With two steps on the stack a push on the top cell re-aims it, keeping bent/bends.
    gameState.pathStack[2].bends = 7;
    PushStep(2, 3, kDown, 1, 1);
    EXPECT_EQ(gameState.pathNext, 3);
    EXPECT_EQ(gameState.pathStack[2].dir, kDown);
    EXPECT_EQ(gameState.pathStack[2].bends, 7);
    // With one step it pushes a new entry even on the same cell.
    ResetSearch();
    PushStep(2, 2, kRight, 0, 0);
    PushStep(2, 2, kDown, 0, 0);
    EXPECT_EQ(gameState.pathNext, 3);
    PopStep(W());
    EXPECT_EQ(gameState.popped.dir, kDown);
    EXPECT_EQ(gameState.pathNext, 2);
    EXPECT_EQ(fatalCount, 0);
}

// The order of a removal is the rules': sound, the line over the full cells,
// the redraw of the emptied ones, the bonus on the bar, then the cleared board.
TEST_F(LinkSearchTest, ARemovalAsksTheHostInTheRulesOrder) {
    // The single step from (2,3) onto (2,2) is drawn while all three tiles are still present. The
    // redraw then sees only the unrelated tile. The bar goes from 100 to 101, and the 70th pair
    // reports the cleared level.
    PutTile(2, 2, 5);
    PutTile(2, 3, 5);
    PutTile(5, 5, 9);
    gameState.pairsRemoved = 69;
    gameState.timeLeft = 100;
    SetPair(2, 3, 2, 2);
    FindLink(W(), 2, 3, 1);
    EXPECT_EQ(host.effects, (std::vector<std::string>{"and.wav", "link 1 over 3", "redraw 1", "bar 101", "cleared"}));
    EXPECT_EQ(gameState.pairsRemoved, 70);
    // After the removal the selection registers drop to 1, and the search stops accepting.
    EXPECT_EQ(gameState.rowA, 1);
    EXPECT_TRUE(gameState.linkFound);
    EXPECT_FALSE(gameState.accepting);
}

// When the observer's FatalErrorRaised returns true, the host hears nothing. Without an observer
// the host's ProgramError records "error".
TEST_F(LinkSearchTest, PopOnEmptyStackIsFatal) {
    ResetSearch();
    PopStep(W());
    EXPECT_EQ(fatalCount, 1);
    EXPECT_TRUE(host.effects.empty());  // the watcher took it over
    host.observer = nullptr;
    PopStep(W());
    EXPECT_EQ(host.effects, std::vector<std::string>{"error"});
}

// Only the search registers are zeroed; the old entry in slot 1 stays, and pathNext returning to 1
// is what empties the stack.
TEST_F(LinkSearchTest, ResetSearchKeepsEntriesAndZeroesRegisters) {
    PushStep(3, 4, kUp, 1, 2);
    gameState.cursor = PathStep{1, 2, 3, 4, 5};
    gameState.peeked = gameState.popped = gameState.cursor;
    ResetSearch();
    EXPECT_EQ(gameState.pathNext, 1);
    EXPECT_EQ(gameState.cursor.dir, 0);
    EXPECT_EQ(gameState.peeked.row, 0);
    EXPECT_EQ(gameState.popped.bends, 0);
    EXPECT_EQ(gameState.pathStack[1].row, 3);
}

// Up and down change only the row, and right and left only the column. The other heading leaves
// that coordinate unchanged, and values 0 and 7 give 0.
TEST_F(LinkSearchTest, NextRowColAndReversal) {
    EXPECT_EQ(NextRow(5, kDown), 6);
    EXPECT_EQ(NextRow(5, kUp), 4);
    EXPECT_EQ(NextRow(5, kRight), 5);
    EXPECT_EQ(NextRow(5, 7), 0);
    EXPECT_EQ(NextCol(5, kRight), 6);
    EXPECT_EQ(NextCol(5, kLeft), 4);
    EXPECT_EQ(NextCol(5, kUp), 5);
    EXPECT_EQ(NextCol(5, 0), 0);
    ResetSearch();
    PushStep(2, 2, kRight, 0, 0);
    // IsReversal checks a heading against the top step's direction, and with one step on the stack
    // it always answers 0.
    EXPECT_EQ(IsReversal(kLeft), 0);  // a single step never counts
    PushStep(2, 3, kRight, 0, 0);
    EXPECT_EQ(IsReversal(kLeft), 1);
    EXPECT_EQ(IsReversal(kUp), 0);
    PushStep(2, 4, kDown, 0, 0);
    EXPECT_EQ(IsReversal(kUp), 1);
}

// From (2,2), right reaches B with the same face and answers kTarget, while up reaches an empty
// ring cell. Stepping off the board from a corner answers kBlocked. Changing B's face to 6 makes
// the same step kBlocked.
TEST_F(LinkSearchTest, ProbeNeighbourBoundsStateAndTarget) {
    PutTile(2, 2, 5);
    PutTile(2, 3, 5);
    SetPair(2, 2, 2, 3);
    EXPECT_EQ(ProbeNeighbour(2, 2, kRight), kTarget);
    EXPECT_EQ(ProbeNeighbour(2, 2, kUp), kFree);
    EXPECT_EQ(ProbeNeighbour(1, 1, kUp), kBlocked);
    EXPECT_EQ(ProbeNeighbour(12, 16, kRight), kBlocked);
    EXPECT_EQ(ProbeNeighbour(2, 2, 9), kFree);
    gameState.board[2][3].face = 6;
    EXPECT_EQ(ProbeNeighbour(2, 2, kRight), kBlocked);
    // An emptied B with the matching face still counts as B.
    gameState.board[2][3] = BoardCell{0, 0, 0, 5};
    EXPECT_EQ(ProbeNeighbour(2, 2, kRight), kTarget);
}

// Adjacent matching tiles link with one step from A heading down.
TEST_F(LinkSearchTest, NeighboursLinkInOneStep) {
    FillField(9);
    PutTile(4, 5, 3);
    PutTile(5, 5, 3);
    EXPECT_TRUE(Probe(4, 5, 5, 5));
    EXPECT_EQ(acceptedStack, (std::vector<StepRec>{{4, 5, kDown}}));
}

// On an empty board the path is six right steps on cells 3 to 8 of row 6, the last next to B at
// column 9.
TEST_F(LinkSearchTest, StraightRowWithoutBend) {
    ClearBoard();
    PutTile(6, 3, 4);
    PutTile(6, 9, 4);
    EXPECT_TRUE(Probe(6, 3, 6, 9));
    ASSERT_EQ(acceptedStack.size(), 6u);
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(acceptedStack[k], (StepRec{6, int(3 + k), kRight}));
}

// The only way out of the full field goes up into ring row 1, right along three ring cells, and
// down onto B: two bends.
TEST_F(LinkSearchTest, WorkedExampleThroughTopRing) {
    FillField(9);
    PutTile(2, 3, 5);
    PutTile(2, 6, 5);
    EXPECT_TRUE(Probe(2, 3, 2, 6));
    EXPECT_EQ(acceptedStack, (std::vector<StepRec>{{2, 3, kUp}, {1, 3, kRight}, {1, 4, kRight}, {1, 5, kRight}, {1, 6, kDown}}));
    EXPECT_EQ(gameState.pathNext, 1);  // the probe resets the search
}

// Fifteen steps: up from A, thirteen rights along ring row 1 from column 2 to 14, and down from
// column 15 onto B.
TEST_F(LinkSearchTest, EndsOfRowTwoAfterAbandoningLeftRing) {
    FillField(9);
    PutTile(2, 2, 5);
    PutTile(2, 15, 5);
    EXPECT_TRUE(Probe(2, 2, 2, 15));
    std::vector<StepRec> expected{{2, 2, kUp}};
    for (int c = 2; c <= 14; ++c) expected.push_back({1, c, kRight});
    expected.push_back({1, 15, kDown});
    EXPECT_EQ(acceptedStack, expected);
    EXPECT_EQ(acceptedStack.size(), 15u);
}

// Neither direction links, so nothing is accepted, the stack ends empty and no fatal error is
// raised.
TEST_F(LinkSearchTest, OppositeCornersOfFullFieldDoNotLink) {
    FillField(9);
    PutTile(2, 2, 5);
    PutTile(11, 15, 5);
    EXPECT_FALSE(Probe(2, 2, 11, 15));
    EXPECT_FALSE(Probe(11, 15, 2, 2));
    EXPECT_EQ(accepts, 0);
    EXPECT_EQ(HasSteps(), 0);
    EXPECT_GT(gameState.cursor.dir, 4);
    EXPECT_EQ(fatalCount, 0);
}

// The first two openings only allow staircases with three bends, which are refused. Clearing (5,7)
// to (5,9) allows right to column 9 and down to row 7: seven steps from (5,5) to (7,9).
TEST_F(LinkSearchTest, ThreeBendsOnlyDoesNotLink) {
    // A at (5,5), B at (8,9): the field is full except a staircase needing three bends.
    FillField(9);
    PutTile(5, 5, 2);
    PutTile(8, 9, 2);
    gameState.board[5][6].state = 0;  // right of A
    gameState.board[6][6].state = 0;  // down
    gameState.board[6][7].state = 0;
    gameState.board[6][8].state = 0;  // right along row 6
    gameState.board[7][8].state = 0;  // down to row 7
    EXPECT_FALSE(Probe(5, 5, 8, 9));
    gameState.board[7][9].state = 0;
    gameState.board[6][9].state = 0;  // right, down, right, down: three bends
    EXPECT_FALSE(Probe(5, 5, 8, 9));
    for (int16_t c = 7; c <= 9; ++c) gameState.board[5][c].state = 0;  // right then down: one bend
    EXPECT_TRUE(Probe(5, 5, 8, 9));
    EXPECT_EQ(acceptedStack.size(), 7u);
}

TEST_F(LinkSearchTest, DifferentFacesNeverLink) {
    ClearBoard();
    PutTile(3, 3, 1);
    PutTile(3, 4, 2);
    EXPECT_FALSE(Probe(3, 3, 3, 4));
}

// The ring cell (1,1) holds face 0, so it never matches A's face 4.
TEST_F(LinkSearchTest, RingCellOneOneNeverMatchesATile) {
    ClearBoard();
    PutTile(2, 2, 4);
    EXPECT_FALSE(Probe(2, 2, 1, 1));
}

// Independent check: breadth-first search over (cell, heading) counting turns.
bool OracleLinked(int rA, int cA, int rB, int cB) {
    // Faces differing at the start answer false before any search, as Probe does.
    const auto& b = gameState.board;
    if (b[rB][cB].face != b[rA][cA].face) return false;
    // Headings 1 to 4 are right, down, left and up; index 0 is unused. best holds the fewest turns
    // seen arriving at a cell with each heading, with 99 meaning unseen.
    constexpr int dr[5] = {0, 0, 1, 0, -1}, dc[5] = {0, 1, 0, -1, 0};
    std::array<std::array<std::array<int, 5>, 17>, 13> best{};
    for (auto& x : best)
        for (auto& y : x) y.fill(99);
    struct Node { int r, c, d, turns; };
    std::deque<Node> queue;
    // A leaves in all four headings with no turns yet.
    for (int d = 1; d <= 4; ++d) queue.push_back({rA, cA, d, 0});
    while (!queue.empty()) {
        Node n = queue.front();
        queue.pop_front();
        int r = n.r + dr[n.d], c = n.c + dc[n.d];
        // Rows 1 to 12 and columns 1 to 16 include the ring, so paths may run outside the field.
        if (r < 1 || r > 12 || c < 1 || c > 16) continue;
        // B is reached before its own full state is checked, so a full B still ends the search.
        if (r == rB && c == cB) return true;
        if (b[r][c].state == 1) continue;
        for (int d = 1; d <= 4; ++d) {
            // A change of heading costs one turn. A state is queued again only when reached with
            // fewer turns than before, so queue order need not follow turn count.
            int t = n.turns + (d != n.d);
            if (t > 2 || t >= best[r][c][d]) continue;
            best[r][c][d] = t;
            queue.push_back({r, c, d, t});
        }
    }
    return false;
}

// Boards run from 15% to 84% full, with only four faces so that matches are common.
TEST_F(LinkSearchTest, AgreesWithBreadthFirstSearchOnRandomBoards) {
    std::mt19937 rng(1234);
    int linked = 0, trials = 0;
    for (int board = 0; board < 3000; ++board) {
        ClearBoard();
        int density = 15 + static_cast<int>(rng() % 70);
        for (int16_t r = 2; r <= 11; ++r)
            for (int16_t c = 2; c <= 15; ++c)
                if (static_cast<int>(rng() % 100) < density) PutTile(r, c, int16_t(1 + rng() % 4));
        for (int pick = 0; pick < 4; ++pick) {
            int16_t rA = int16_t(2 + rng() % 10), cA = int16_t(2 + rng() % 14);
            int16_t rB = int16_t(2 + rng() % 10), cB = int16_t(2 + rng() % 14);
            if ((rA == rB && cA == cB) || gameState.board[rA][cA].state != 1 || gameState.board[rB][cB].state != 1) continue;
            // Half the picks copy A's face onto B, so both answers occur often.
            if (rng() % 2) gameState.board[rB][cB].face = gameState.board[rA][cA].face;
            bool expected = OracleLinked(rA, cA, rB, cB);
            ASSERT_EQ(Probe(rA, cA, rB, cB), expected) << "board " << board << " A(" << rA << "," << cA << ") B(" << rB << "," << cB << ")";
            if (expected) {
                EXPECT_LE(acceptedStack.size(), 42u);
            }
            linked += expected;
            ++trials;
        }
    }
    EXPECT_EQ(fatalCount, 0);
    // The sample must exercise both answers.
    EXPECT_GT(trials, 3000);
    EXPECT_GT(linked, trials / 20);
    EXPECT_LT(linked, trials * 9 / 10);
}

TEST_F(LinkSearchTest, AcceptedPathHasAtMostTwoBendsAndEndsNextToB) {
    std::mt19937 rng(99);
    for (int board = 0; board < 500; ++board) {
        ClearBoard();
        for (int16_t r = 2; r <= 11; ++r)
            for (int16_t c = 2; c <= 15; ++c)
                if (rng() % 100 < 45) PutTile(r, c, int16_t(1 + rng() % 3));
        // Filler faces are 1 to 3 and A and B get 7, so A can only ever match B.
        int16_t rA = int16_t(2 + rng() % 10), cA = int16_t(2 + rng() % 14);
        int16_t rB = int16_t(2 + rng() % 10), cB = int16_t(2 + rng() % 14);
        PutTile(rA, cA, 7);
        PutTile(rB, cB, 7);
        if ((rA == rB && cA == cB) || !Probe(rA, cA, rB, cB)) continue;
        ASSERT_FALSE(acceptedStack.empty());
        EXPECT_EQ(acceptedStack.front().row, rA);
        EXPECT_EQ(acceptedStack.front().col, cA);
        int bends = 0;
        // Each entry must be the previous entry's neighbour in that entry's heading and must be
        // empty, and each change of heading counts as one bend.
        for (size_t k = 1; k < acceptedStack.size(); ++k) {
            const StepRec& p = acceptedStack[k - 1];
            bends += p.dir != acceptedStack[k].dir;
            EXPECT_EQ(acceptedStack[k].row, NextRow(int16_t(p.row), int16_t(p.dir)));
            EXPECT_EQ(acceptedStack[k].col, NextCol(int16_t(p.col), int16_t(p.dir)));
            EXPECT_EQ(gameState.board[acceptedStack[k].row][acceptedStack[k].col].state, 0);
        }
        EXPECT_LE(bends, 2);
        // The top step's heading must point from its cell onto B.
        const StepRec& top = acceptedStack.back();
        EXPECT_EQ(NextRow(int16_t(top.row), int16_t(top.dir)), rB);
        EXPECT_EQ(NextCol(int16_t(top.col), int16_t(top.dir)), cB);
    }
}

}  // namespace
}  // namespace game::test
