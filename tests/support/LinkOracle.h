#pragma once
// The tests' own link search, independent of the game's: whether two tiles join
// through empty cells (the ring included) with at most two bends. Tests use it
// to aim at pairs that go.
#include <array>
#include <deque>

#include "game/GameState.h"

namespace kelvaro_test {

inline bool LinkableCells(int ar, int ac, int br, int bc) {
    const auto& board = game::gameState.board;
    constexpr int dr[4] = {0, 1, 0, -1}, dc[4] = {1, 0, -1, 0};
    int best[13][17][4];
    for (auto& row : best)
        for (auto& cell : row)
            for (int& d : cell) d = 99;
    std::deque<std::array<int, 4>> todo;  // row, col, dir, bends
    for (int d = 0; d < 4; ++d) todo.push_back({ar, ac, d, 0});
    while (!todo.empty()) {
        auto [r, c, d, bends] = todo.front();
        todo.pop_front();
        const int nr = r + dr[d], nc = c + dc[d];
        if (nr < 1 || nr > game::kRows || nc < 1 || nc > game::kCols) continue;
        if (nr == br && nc == bc) return true;
        if (board[nr][nc].state == 1 || best[nr][nc][d] <= bends) continue;
        best[nr][nc][d] = bends;
        for (int nd = 0; nd < 4; ++nd)
            if (nd == d) todo.push_front({nr, nc, nd, bends});
            else if (bends < 2 && (nd + 2) % 4 != d) todo.push_back({nr, nc, nd, bends + 1});
    }
    return false;
}

}  // namespace kelvaro_test
