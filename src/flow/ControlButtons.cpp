/*
 * Handles the restart, pause and help-move buttons. Pausing stops Timer2 and hides the board under
 * the pause picture, and resuming restarts Timer2 and redraws the board from gameState.
 */
#include "flow/ControlButtons.h"

#include "flow/Clock.h"
#include "flow/Hints.h"
#include "flow/Sounds.h"
#include "flow/BoardDrawing.h"
#include "flow/GameWindow.h"
#include "game/GameState.h"
#include "ui/App.h"
#include "ui/MessageBox.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"
#include "ui/Tr.h"

namespace flow {

using game::gameState;

namespace {

void SetPauseCaption(GameWindow& w, const std::string& caption) {
    w.XPButton2.SetCaption(caption);
}

void SetClock(GameWindow& w, bool on) {
    w.Timer2.SetEnabled(on);
}

}  // namespace

void XPButton1_Click(GameWindow& w) {
    ui::MsgResult answer = ui::MessageBox(w.app, &w.frmMain, ui::Tr("你确定要重新载入游戏吗？"),
                                          ui::MsgButtons::YesNo, ui::MsgIcon::Question, 1, w.app.Title());
    if (answer != ui::MsgResult::Yes) return;
    // The caption and the paused flag are reset after the new board, so a restart while paused
    // leaves the game unpaused.
    flow::StartNewBoard(w);
    SetPauseCaption(w, ui::Tr("暂停"));
    gameState.paused = false;
}

void XPButton2_Click(GameWindow& w) {
    PlayHitSound(w);
    TogglePause(w);
}

void XPButton5_Click(GameWindow& w) {
    ui::Control& button = w.XPButton5;
    // Disabled for the whole help move: its link display processes clicks.
    button.SetEnabled(false);
    UseHint(w);
    button.SetEnabled(true);
    button.SetFocus();  // a refusal is of no consequence
    // A time-up held back during the help move's acceptance runs now.
    RunHeldTimeUp(w);
}

void TogglePause(GameWindow& w) {
    // Ignored once a board has ended, so its banner stays.
    if (!gameState.gameRunning) return;
    ui::PictureBox& board = w.Picture1;
    if (!gameState.paused) {
        SetPauseCaption(w, ui::Tr("开始"));
        SetClock(w, false);
        board.Cls();
        gameState.paused = true;
        // At 224, 168, the 192 x 144 picture sits centred on the 640 x 480 board.
        board.PaintPicture(w.PausePicture(), 224, 168, 192, 144);
    } else {
        SetPauseCaption(w, ui::Tr("暂停"));
        SetClock(w, true);
        gameState.paused = false;
        flow::RedrawBoard(w);
    }
}

}  // namespace flow
