#include "flow/Hints.h"

#include "flow/GameWindow.h"
#include "flow/Levels.h"
#include "game/DeadBoard.h"
#include "game/GameState.h"
#include "game/LinkSearch.h"

namespace flow {

using game::gameState;

void UseHint(GameWindow& w) {
    if (!gameState.gameRunning || gameState.paused || gameState.hintsLeft <= 0) return;
    gameState.linkFound = false;
    game::ScanPairs(w);
    game::ResetSearch();
    --gameState.hintsLeft;
    SetHintCaption(w);
    // A help move that cleared the board leaves its banner: an ended board
    // is neither reshuffled nor redrawn.
    if (gameState.gameRunning) game::CheckDeadBoard(w);
}

}  // namespace flow
