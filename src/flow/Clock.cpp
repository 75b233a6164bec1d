/*
 * Counts the board's time down on each Timer2 tick and draws Picture3's bar by shifting the full
 * bar picture left three pixels for each unit spent, not by scaling it.
 */
#include "flow/Clock.h"

#include "flow/Levels.h"
#include "flow/GameWindow.h"
#include "game/GameState.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"

namespace flow {

using game::gameState;

namespace {

void PaintBarAt(GameWindow& w, int x) {
    w.Picture3.PaintPicture(w.TimeBar(), static_cast<float>(x), 0, 450, 10);
}

}  // namespace

void StartClock(GameWindow& w) {
    w.Timer2.SetEnabled(true);
}

void PaintFullTimeBar(GameWindow& w) { PaintBarAt(w, 0); }

// At 150 units x is 0, at 75 it is -225, and at 1 it is -447.
void PaintTimeBar(GameWindow& w, int16_t units) { PaintBarAt(w, units * 3 - 450); }

void ClockTick(GameWindow& w) {
    if (gameState.timeUpHeld && !gameState.accepting) {
        RunHeldTimeUp(w);
        return;
    }
    if (gameState.timeLeft > 0) {
        --gameState.timeLeft;
        w.Picture3.Cls();
        // The last unit leaves a one-pixel sliver rather than nothing.
        if (gameState.timeLeft < 1)
            PaintBarAt(w, -449);
        else
            PaintTimeBar(w, gameState.timeLeft);
        return;
    }
    // A board must not end in the middle of an acceptance.
    if (gameState.accepting) {
        gameState.timeUpHeld = true;
        return;
    }
    // Reached only on the tick after the count reached 0, so the last unit's sliver shows for one
    // tick.
    TimeUp(w);
}

void RunHeldTimeUp(GameWindow& w) {
    if (!gameState.timeUpHeld || gameState.accepting) return;
    gameState.timeUpHeld = false;
    if (gameState.gameRunning) TimeUp(w);
}

}  // namespace flow
