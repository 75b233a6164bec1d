/*
 * Searches depth first for a path from A to B that runs through empty cells, ring included, and
 * turns at most twice. Steps go on gameState.pathStack, and the cursor says where to go on. Each
 * SearchStep accepts, moves the cursor to a free neighbour, or backtracks by popping. FindLink or
 * ProbeLink repeat it until a link is accepted or A has no direction left, and the results stay in
 * gameState.
 */
#include "game/LinkSearch.h"

#include "game/DeadBoard.h"
#include "game/GameHost.h"
#include "game/GameObserver.h"
#include "game/GameState.h"

namespace game {

namespace {

GameState& gs = gameState;

int16_t StackSize() { return static_cast<int16_t>(gs.pathNext - 1); }

// Back up to the popped step's cell and go on with its next direction.
void CursorFromPopped() {
    gs.cursor.row = gs.popped.row;
    gs.cursor.col = gs.popped.col;
    gs.cursor.dir = static_cast<int16_t>(gs.popped.dir + 1);
    gs.cursor.bent = gs.popped.bent;
    gs.cursor.bends = gs.popped.bends;
}

// AcceptLink runs ResetSearch on both its branches, which zeroes the cursor, so the drivers read a
// zero cursor as an accepted link.
bool CursorIsZero() {
    const PathStep& c = gs.cursor;
    return c.row == 0 && c.col == 0 && c.dir == 0 && c.bent == 0 && c.bends == 0;
}

// Phase 1: B next door with at most two bends finishes the search.
bool TryFinish(GameHost& host, int16_t row, int16_t col, int16_t dir) {
    for (int16_t d = dir; d <= 4; ++d) {
        if (IsReversal(d) == 1 || ProbeNeighbour(row, col, d) != kTarget) continue;
        // With at most two entries, the pushed step makes at most three, and three entries can
        // hold at most two bends.
        if (StackSize() <= 2) {
            PushStep(row, col, d, 0, 0);
            AcceptLink(host, gs.rowA, gs.colA, gs.rowB, gs.colB);
            return true;
        }
        const PathStep& top = gs.pathStack[gs.pathNext - 1];
        int16_t bent = top.dir != d ? 1 : 0;
        PushStep(row, col, d, bent, static_cast<int16_t>(top.bends + bent));
        if (CountBends() <= 2) {
            AcceptLink(host, gs.rowA, gs.colA, gs.rowB, gs.colB);
            return true;
        }
        // Too many bends, so the trial step is removed and later directions are tried.
        PopStep(host);
    }
    return false;
}

}  // namespace

void PushStep(int16_t row, int16_t col, int16_t dir, int16_t bent, int16_t bends) {
    // With two or more entries, a push on the top's own cell only re-aims the top, so the stack
    // does not grow.
    if (StackSize() >= 2) {
        PathStep& top = gs.pathStack[gs.pathNext - 1];
        if (top.row == row && top.col == col) {
            top.dir = dir;  // re-aim the top step
            return;
        }
    }
    gs.pathStack[gs.pathNext] = PathStep{row, col, dir, bent, bends};
    ++gs.pathNext;
}

void PeekStep() { gs.peeked = gs.pathStack[gs.pathNext - 1]; }

void PopStep(GameHost& host) {
    --gs.pathNext;
    // pathNext 1 is the empty stack. Popping it reaches 0, which is treated as fatal and leaves
    // popped as it was.
    if (gs.pathNext <= 0) {
        FatalError(host);
        return;
    }
    gs.popped = gs.pathStack[gs.pathNext];
}

int16_t HasSteps() { return gs.pathNext == 1 ? 0 : 1; }

void ResetSearch() {
    gs.pathNext = 1;
    gs.cursor = PathStep{};
    gs.peeked = PathStep{};
    gs.popped = PathStep{};
}

int16_t NextRow(int16_t row, int16_t dir) {
    switch (dir) {
    case kDown: return static_cast<int16_t>(row + 1);
    case kUp: return static_cast<int16_t>(row - 1);
    case kRight: case kLeft: return row;
    default: return 0;
    }
}

int16_t NextCol(int16_t col, int16_t dir) {
    switch (dir) {
    case kRight: return static_cast<int16_t>(col + 1);
    case kLeft: return static_cast<int16_t>(col - 1);
    case kDown: case kUp: return col;
    default: return 0;
    }
}

int16_t IsReversal(int16_t dir) {
    // Below two entries nothing counts as going back. Otherwise a direction opposite the top's,
    // such as left (3) after right (1), is refused.
    if (StackSize() < 2) return 0;
    PeekStep();
    int16_t p = gs.peeked.dir;
    bool back = (dir == 1 && p == 3) || (dir == 2 && p == 4) || (dir == 3 && p == 1) || (dir == 4 && p == 2);
    return back ? 1 : 0;
}

int16_t ProbeNeighbour(int16_t row, int16_t col, int16_t dir) {
    if (dir < 1 || dir > 4) return kFree;
    int16_t r = NextRow(row, dir);
    int16_t c = NextCol(col, dir);
    // Cells outside 1..12 by 1..16 are walls, but the empty ring inside them is free, so paths may
    // run around the field.
    if (c > kCols || r > kRows || c < 1 || r < 1) return kBlocked;
    int16_t answer = gs.board[r][c].state == 1 ? kBlocked : kFree;
    // B's state is not looked at: an emptied B with the same face still counts.
    if (r == gs.rowB && c == gs.colB && gs.board[r][c].face == gs.board[gs.rowA][gs.colA].face)
        answer = kTarget;
    return answer;
}

// Directions 1, 1, 2, 2, 3 count two bends.
int16_t CountBends() {
    int16_t n = 0;
    for (int k = 1; k <= gs.pathNext - 2; ++k)
        if (gs.pathStack[k].dir != gs.pathStack[k + 1].dir) ++n;
    return n;
}

void SearchStep(GameHost& host, int16_t row, int16_t col, int16_t dir) {
    if (TryFinish(host, row, col, dir)) return;
    for (int16_t d = dir;; ++d) {
        // All four directions have been tried here. Backtrack to the popped cell's next direction,
        // or with an empty stack set dir to d + 1, past 4, which the drivers take as A exhausted.
        if (d > 4) {
            if (HasSteps() == 1) {
                PopStep(host);
                CursorFromPopped();
            } else {
                gs.cursor = PathStep{row, col, static_cast<int16_t>(d + 1), 0, 0};
            }
            return;
        }
        if (IsReversal(d) == 1) continue;
        int16_t p = ProbeNeighbour(row, col, d);
        if (p == kBlocked) continue;
        if (p == kTarget) {
            // Phase 1 turned B down for too many bends: try the next direction here.
            PushStep(row, col, d, 0, 2);
            PopStep(host);
            CursorFromPopped();
            return;
        }
        // Before three entries the new step cannot make more than two bends, so n stays 0.
        int16_t n = 0;
        if (StackSize() >= 3) {
            PushStep(row, col, d, 0, 0);
            n = CountBends();
            if (n > 2) {
                PopStep(host);
                CursorFromPopped();
                return;
            }
        } else {
            PushStep(row, col, d, 0, 0);
        }
        gs.cursor.row = NextRow(row, d);
        gs.cursor.col = NextCol(col, d);
        // With two bends used only straight on (and beyond) is left to try.
        gs.cursor.dir = n == 2 ? d : static_cast<int16_t>(1);
        return;
    }
}

void FindLink(GameHost& host, int16_t row, int16_t col, int16_t dir) {
    // CheckDeadBoard leaves removeOnLink set on both its exits, so a link found below removes the
    // pair.
    CheckDeadBoard(host);
    // The board was reshuffled under the click: the search from the pressed
    // cell pairs with nothing, and afterwards nothing stays selected, since the
    // pressed cell may now hold another tile or none.
    const bool reshuffled = !gs.linkFound;
    if (reshuffled) {
        gs.rowA = row;
        gs.colA = col;
        gs.rowB = 1;
        gs.colB = 1;
    }
    gs.cursor.row = row;
    gs.cursor.col = col;
    gs.cursor.dir = dir;
    for (;;) {
        SearchStep(host, gs.cursor.row, gs.cursor.col, gs.cursor.dir);
        if (CursorIsZero()) return;
        // A is exhausted: the stack is empty and its direction has passed 4. For example, popping
        // A's step in direction 4 leaves cursor.dir at 5.
        if (HasSteps() == 0 && gs.cursor.dir > 4) {
            ResetSearch();
            if (reshuffled) gs.rowA = gs.colA = 1;
            return;
        }
    }
}

void FatalError(GameHost& host) {
    if (host.observer && host.observer->FatalErrorRaised()) return;
    host.ProgramError();
}

void ProbeLink(GameHost& host, int16_t row, int16_t col) {
    gs.cursor.row = row;
    gs.cursor.col = col;
    gs.cursor.dir = 1;
    for (;;) {
        SearchStep(host, gs.cursor.row, gs.cursor.col, gs.cursor.dir);
        if (CursorIsZero()) return;
        // Unlike FindLink, no dead-board check runs and nothing is reset on failure; the caller
        // reads linkFound.
        if (HasSteps() == 0 && gs.cursor.dir > 4) return;
    }
}

}  // namespace game
