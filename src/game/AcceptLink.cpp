#include "game/GameHost.h"
#include "game/GameObserver.h"
#include "game/GameState.h"
#include "game/LinkSearch.h"

namespace game {

namespace {

void RemovePair(GameHost& host, int16_t rowA, int16_t colA, int16_t rowB, int16_t colB) {
    GameState& gs = gameState;
    // Events keep arriving during the link display: the guard refuses board
    // presses and the buttons, and holds back a time-up, until this returns.
    gs.accepting = true;
    ++gs.pairsRemoved;
    host.PlayLinkSound();
    host.ShowLink();
    gs.board[rowA][colA].state = 0;
    gs.board[rowB][colB].state = 0;
    host.RedrawBoard();
    ResetSearch();
    gs.rowA = gs.colA = gs.rowB = gs.colB = 1;
    if (gs.timeLeft < kFullTime) ++gs.timeLeft;
    host.PaintTimeBar(gs.timeLeft);
    if (gs.pairsRemoved >= kPairsPerBoard) host.LevelCleared();
    gs.linkFound = true;
    gs.accepting = false;
}

}  // namespace

void AcceptLink(GameHost& host, int16_t rowA, int16_t colA, int16_t rowB, int16_t colB) {
    if (host.observer) host.observer->LinkAccepted();
    if (gameState.removeOnLink) {
        RemovePair(host, rowA, colA, rowB, colB);
    } else {
        ResetSearch();
        gameState.linkFound = true;
    }
}

}  // namespace game
