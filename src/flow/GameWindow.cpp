/*
 * Builds the game window from pointers to its controls and pictures, checking each one and holding
 * it as a reference, and attaches the game's handlers to those controls. Handlers that act on the
 * game are wrapped by Admit, so they do nothing while a pair is being accepted; the pointer,
 * focus, overlay and timer handlers run unwrapped. The game::GameHost methods forward to the flow
 * procedures, which is how the rules reach the drawing, the sounds and the time bar.
 */
#include "flow/GameWindow.h"

#include <stdexcept>

#include "flow/BoardCursor.h"
#include "flow/BoardDrawing.h"
#include "flow/Clock.h"
#include "flow/ControlButtons.h"
#include "flow/InputGate.h"
#include "flow/Levels.h"
#include "flow/LinkLine.h"
#include "flow/Selection.h"
#include "flow/Sounds.h"
#include "gfx/LazyBitmap.h"
#include "ui/App.h"
#include "ui/Control.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"

namespace flow {

namespace {

template <typename T>
T& Need(T* p, const char* name) {
    // The message names the member, for example "the game window has no Picture3".
    if (!p) throw std::invalid_argument(std::string("the game window has no ") + name);
    return *p;
}

const GameWindow::Pictures& NeedAll(const GameWindow::Pictures& p) {
    // Checked in order: the 50 tile faces, the pause picture, the time bar, then both banners, so
    // the first gap found is the one reported.
    for (const gfx::LazyBitmap* face : p.tileFaces) Need(face, "tile face");
    Need(p.pausePicture, "pause picture");
    Need(p.timeBar, "time bar picture");
    for (const gfx::LazyBitmap* banner : p.banners) Need(banner, "banner");
    return p;
}

}  // namespace

// Members are initialised in declaration order, so a missing frmMain is reported before any other
// control, and any missing control before a missing picture.
GameWindow::GameWindow(ui::App& app_, const Controls& c, const Pictures& pictures, std::string programFolder)
    : app(app_),
      frmMain(Need(c.frmMain, "frmMain")),
      Picture1(Need(c.Picture1, "Picture1")),
      Picture3(Need(c.Picture3, "Picture3")),
      Label3(Need(c.Label3, "Label3")),
      Label4(Need(c.Label4, "Label4")),
      Timer1(Need(c.Timer1, "Timer1")),
      Timer2(Need(c.Timer2, "Timer2")),
      XPButton1(Need(c.XPButton1, "XPButton1")),
      XPButton2(Need(c.XPButton2, "XPButton2")),
      XPButton5(Need(c.XPButton5, "XPButton5")),
      pictures_(NeedAll(pictures)),
      programFolder_(std::move(programFolder)) {}

// There is no range check here; callers keep index within 0 to 49, as PaintCell does.
const gfx::Bitmap& GameWindow::TileFace(int index) const { return pictures_.tileFaces[index]->Get(); }
const gfx::Bitmap& GameWindow::PausePicture() const { return pictures_.pausePicture->Get(); }
const gfx::Bitmap& GameWindow::Banner(int index) const { return pictures_.banners[index]->Get(); }

void GameWindow::WireHandlers() {
    // Each handler holds a reference to this window, so the window has to outlive the controls'
    // use of them.
    GameWindow& w = *this;
    // Every handler that acts on the game is admitted here and nowhere else.
    Picture1.MouseDown = Admit([&w](int b, int s, float x, float y) {
        PlaceBoardCursor(w, x, y);
        Picture1_MouseDown(w, b, s, x, y);
    });
    Picture1.MouseUp = Admit([&w](int b, int s, float x, float y) { Picture1_MouseUp(w, b, s, x, y); });
    Picture1.KeyDown = Admit([&w](int& key, int shift) { Picture1_KeyDown(w, key, shift); });
    Picture1.KeyUp = Admit([&w](int& key, int shift) { Picture1_KeyUp(w, key, shift); });
    Label4.Click = Admit([&w] { flow::Label4_Click(w); });
    XPButton1.Click = Admit([&w] { flow::XPButton1_Click(w); });
    XPButton2.Click = Admit([&w] { flow::XPButton2_Click(w); });
    XPButton5.Click = Admit([&w] { flow::XPButton5_Click(w); });
    // Pointer shape and the cursor's look only; these act on nothing.
    Picture1.MouseMove = [&w](int b, int s, float x, float y) {
        BoardMouseMoved(w, x, y);
        Picture1_MouseMove(w, b, s, x, y);
    };
    Picture1.GotFocus = [&w] { InvalidateBoardCursor(w); };
    Picture1.LostFocus = [&w] { InvalidateBoardCursor(w); };
    Picture1.PaintOverlay = [&w](gfx::Canvas& canvas) { PaintBoardCursor(w, canvas); };
    Timer1.TimerEvent = flow::Timer1_Timer;
    Timer2.TimerEvent = [&w] { flow::ClockTick(w); };
}

int16_t GameWindow::SecondsOfMinute() { return static_cast<int16_t>(app.Backend().SecondsOfMinute()); }
void GameWindow::PlayLinkSound() { flow::PlayLinkSound(*this); }
void GameWindow::ShowLink() { flow::ShowLink(*this); }
void GameWindow::RedrawBoard() { flow::RedrawBoard(*this); }
void GameWindow::PaintTimeBar(int16_t units) { flow::PaintTimeBar(*this, units); }
void GameWindow::LevelCleared() { flow::LevelCleared(*this); }

}  // namespace flow
