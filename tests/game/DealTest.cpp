/*
 * Tests the random generator, the salted draw RandomBetween, the permutation of field positions
 * and the deal that lays faces on the board. The fixture's randomDraw pins each draw through the
 * observer, and host.secondsOfMinute supplies the salt from the seconds field. The deal tests
 * check the layout across many salts, and they check that resetting randomState with the same
 * seconds repeats a board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "RulesFixture.h"
#include "game/Deal.h"
#include "game/Random.h"

namespace game::test {
namespace {

using RandomTest = BoardTest;
using DealTest = BoardTest;

// The draw is scaled by the range, the salt added, the result rounded with ties to even, reduced
// modulo the range and lifted by the low bound. A draw just below 1 times 25 rounds to 25, which
// wraps to 0 and gives 1.
TEST_F(RandomTest, EdgeDrawsWithSaltZeroGiveLo) {
    float r = 0.0f;
    randomDraw = [&] { return r; };
    EXPECT_EQ(RandomBetween(W(), 25, 1, 0), 1);
    EXPECT_EQ(RandomBetween(W(), 30, 1, 0), 1);
    r = 16777215.0f / 16777216.0f;  // just below 1
    EXPECT_EQ(RandomBetween(W(), 25, 1, 0), 1);
    EXPECT_EQ(RandomBetween(W(), 5, 1, 0), 1);
    EXPECT_EQ(RandomBetween(W(), 10, 1, 0), 1);
}

TEST_F(RandomTest, RoundingHalvesToEvenAndSaltShifts) {
    float r = 0.5f;
    randomDraw = [&] { return r; };
    // The scaled draw 0.5 × 5 = 2.5 rounds to even 2, plus 1 gives 3. With salt 59, 61.5 rounds to
    // 62, which is 2 modulo 5, plus 1 gives 3.
    EXPECT_EQ(RandomBetween(W(), 5, 1, 0), 3);   // 2.5 -> 2 -> 3
    EXPECT_EQ(RandomBetween(W(), 5, 1, 1), 5);   // 3.5 -> 4 -> 5
    EXPECT_EQ(RandomBetween(W(), 5, 1, 59), 3);  // 61.5 -> 62 -> 2 + 1
}

// The sequence depends only on randomState: resetting it to kRandomStart repeats the first eight
// values.
TEST_F(RandomTest, GeneratorStaysBelowOneAndRepeatsFromStart) {
    std::array<float, 8> first{};
    for (float& v : first) v = NextRandom(W());
    for (int i = 0; i < 200000; ++i) {
        float v = NextRandom(W());
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
    gameState.randomState = kRandomStart;
    for (float v : first) EXPECT_EQ(NextRandom(W()), v);
}

// For each of the 60 possible salts, 2000 draws must reach every value from 1 to 25.
TEST_F(RandomTest, EveryValueReachableForEverySalt) {
    for (int16_t salt = 0; salt < 60; ++salt) {
        std::set<int> seen;
        for (int i = 0; i < 2000 && seen.size() < 25; ++i) {
            int v = RandomBetween(W(), 25, 1, salt);
            ASSERT_GE(v, 1);
            ASSERT_LE(v, 25);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), 25u) << "salt " << salt;
    }
}

// The salt is read on each draw rather than once, and building one permutation reads it 141 times.
TEST_F(RandomTest, SaltReadAtEveryDraw) {
    int reads = 0;
    host.secondsOfMinute = [&] { ++reads; return 7; };
    int16_t order[kFieldCells + 1];
    MakePermutation(W(), order);
    EXPECT_EQ(reads, 141);
}

// Positions run row by row across 14 columns starting at (2,2). Position 15 wraps to (3,2), and
// 140 lands on (11,15).
TEST_F(DealTest, PositionsMapRowByRow) {
    EXPECT_EQ(PositionRow(1), 2);
    EXPECT_EQ(PositionCol(1), 2);
    EXPECT_EQ(PositionRow(14), 2);
    EXPECT_EQ(PositionCol(14), 15);
    EXPECT_EQ(PositionRow(15), 3);
    EXPECT_EQ(PositionCol(15), 2);
    EXPECT_EQ(PositionRow(140), 11);
    EXPECT_EQ(PositionCol(140), 15);
}

// The order array is 1-based. Its first entry falls between 2 and 11, and sorted, the entries are
// exactly 1 to kFieldCells.
TEST_F(DealTest, PermutationIsAPermutationStartingTwoToEleven) {
    for (int run = 0; run < 300; ++run) {
        seconds = run % 60;
        int16_t order[kFieldCells + 1];
        MakePermutation(W(), order);
        std::vector<int16_t> v(order + 1, order + kFieldCells + 1);
        EXPECT_GE(v[0], 2);
        EXPECT_LE(v[0], 11);
        std::sort(v.begin(), v.end());
        for (int i = 0; i < kFieldCells; ++i) ASSERT_EQ(v[i], i + 1);
    }
}

// Ring cells stay zero, and each field cell is full with a face from 1 to 25 at pixel (c × 40, r ×
// 40). Twenty consecutive faces, starting between 2 and 6, appear six times each, and the other
// five appear four times: 120 + 20 = 140 tiles. Face 1 is always one of the four-tile faces.
TEST_F(DealTest, FaceCountsOverManySalts) {
    for (int run = 0; run < 240; ++run) {
        seconds = (run * 7) % 60;
        ClearBoard();
        DealTiles(W());
        std::array<int, 26> count{};
        for (int16_t r = 1; r <= kRows; ++r) {
            for (int16_t c = 1; c <= kCols; ++c) {
                const BoardCell& cell = gameState.board[r][c];
                bool field = r >= 2 && r <= 11 && c >= 2 && c <= 15;
                if (!field) {
                    ASSERT_EQ(cell.state, 0);
                    ASSERT_EQ(cell.face, 0);
                    continue;
                }
                ASSERT_EQ(cell.state, 1);
                ASSERT_GE(cell.face, 1);
                ASSERT_LE(cell.face, 25);
                ASSERT_EQ(cell.x, c * 40);
                ASSERT_EQ(cell.y, r * 40);
                ++count[cell.face];
            }
        }
        EXPECT_EQ(count[1], 4);
        // One run of twenty sixes, four elsewhere.
        int first6 = 0, sixes = 0;
        for (int f = 1; f <= 25; ++f) {
            ASSERT_TRUE(count[f] == 4 || count[f] == 6) << "face " << f << " count " << count[f];
            if (count[f] == 6) {
                if (!first6) first6 = f;
                ++sixes;
            }
        }
        EXPECT_EQ(sixes, 20);
        for (int f = first6; f < first6 + 20; ++f) EXPECT_EQ(count[f], 6);
        EXPECT_GE(first6, 2);
        EXPECT_LE(first6, 6);
    }
}

// The first board is copied before the redeal, since DealTiles writes into gameState.board in
// place.
TEST_F(DealTest, SameSecondsGiveSameBoard) {
    seconds = 17;
    DealTiles(W());
    Board first;
    std::copy(&gameState.board[0][0], &gameState.board[0][0] + sizeof(Board) / sizeof(BoardCell), &first[0][0]);
    gameState.randomState = kRandomStart;
    host.secondsOfMinute = [] { return 17; };
    ClearBoard();
    DealTiles(W());
    for (int16_t r = 2; r <= 11; ++r)
        for (int16_t c = 2; c <= 15; ++c) EXPECT_EQ(gameState.board[r][c].face, first[r][c].face);
}

}  // namespace
}  // namespace game::test
