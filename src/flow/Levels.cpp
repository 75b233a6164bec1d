/*
 * Ends a board, either by clearing it or by running out of time, and applies a level's caption,
 * clock interval and help-move count from game::kLevelTable.
 */
#include "flow/Levels.h"

#include <string>

#include "flow/Sounds.h"
#include "game/LevelTable.h"
#include "flow/BoardDrawing.h"
#include "flow/GameWindow.h"
#include "game/GameState.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"
#include "ui/Tr.h"

namespace flow {

using game::gameState;

namespace {

void ShowBanner(GameWindow& w, int index) {
    // At 140, 220, the 360 x 40 banner is centred across the 640-pixel board and covers rows 220
    // to 260.
    w.Picture1.PaintPicture(w.Banner(index), 140, 220, 360, 40);
}

void ShowContinue(GameWindow& w, const std::string& caption) {
    w.Label4.SetCaption(caption);
    w.Label4.SetVisible(true);
    w.Label4.SetEnabled(true);
}

void StopClock(GameWindow& w) {
    w.Timer2.SetEnabled(false);
}

}  // namespace

void ApplyLevelSettings(GameWindow& w, int16_t level) {
    // A level outside 1 to 12 changes nothing here except the help-move caption.
    if (level >= 1 && level <= 12) {
        const game::LevelRow& row = game::kLevelTable[level - 1];
        w.Label3.SetCaption(row.caption);
        w.Timer2.SetInterval(row.interval);
        gameState.hintsLeft = row.hints;
    }
    SetHintCaption(w);
}

void SetHintCaption(GameWindow& w) {
    // TRANSLATORS: the help-move button; %s is the number of help moves left.
    w.XPButton5.SetCaption(ui::TrWith("求助 %s", std::to_string(gameState.hintsLeft)));
}

void LevelCleared(GameWindow& w) {
    StopClock(w);
    gameState.boardFinished = true;
    gameState.gameRunning = false;
    ShowBanner(w, 1);
    // The level stops at 12, so clearing the last level replays it.
    if (++gameState.level > 12) gameState.level = 12;
    ShowContinue(w, ui::Tr("> 下一关"));
    PlayWinSound(w);
}

void TimeUp(GameWindow& w) {
    gameState.gameRunning = false;
    StopClock(w);
    gameState.boardFinished = true;
    // Unlike LevelCleared, this clears the time bar and the board before drawing the game-over
    // banner.
    w.Picture3.Cls();
    w.Picture1.Cls();
    ShowBanner(w, 0);
    ShowContinue(w, ui::Tr("继续游戏"));
    PlayGameOverSound(w);
}

void Label4_Click(GameWindow& w) {
    // The new board uses gameState.level, which was already advanced when the last board was
    // cleared.
    flow::StartNewBoard(w);
}

}  // namespace flow
