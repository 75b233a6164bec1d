#include "window/GameKeys.h"

#include "flow/BoardCursor.h"
#include "flow/InputGate.h"
#include "platform/Platform.h"
#include "window/FrmMain.h"
#include "window/Program.h"
#include "window/SoundOffMark.h"

namespace window {

namespace {

// As a click on c would: nothing when it is hidden or disabled.
bool Press(ui::Control* c) {
    if (c->IsShownInForm() && c->IsEffectivelyEnabled() && c->Click) c->Click();
    return true;
}

bool IsArrow(int key) { return key >= platform::kVkLeft && key <= platform::kVkDown; }

}  // namespace

bool GameKeyDown(Program& p, int key, int shift) {
    FrmMain& f = *p.frmMain;
    if (shift & platform::kAltMask) return false;
    if (shift & platform::kCtrlMask) {
        if (key == 'N') return Press(f.XPButton1);
        if (key == 'Q') return Press(f.XPButton6);
        return false;
    }
    switch (key) {
        case 'P':
        case platform::kVkPause: return Press(f.XPButton2);
        case 'H': return Press(f.XPButton5);
        case platform::kVkF2: return Press(f.XPButton1);
        case 'M':
            if (flow::InputAdmitted()) ToggleSoundWithMark(f);
            return true;
        case platform::kVkReturn:
        case platform::kVkSpace:
            // After a finished board the continue label takes them, as a click would.
            if (f.Label4->Visible() && f.Label4->Enabled()) return Press(f.Label4);
            return false;
        default: return false;
    }
}

void WireGameKeys(Program& p) {
    FrmMain& f = *p.frmMain;
    f.KeyPreview = [&p](int key, int shift) { return GameKeyDown(p, key, shift); };
    // Arrow keys reach the window itself only when the board does not have the focus.
    f.KeyDown = flow::Admit([&p](int& key, int) {
        if (IsArrow(key) && p.game) flow::FocusBoard(*p.game);
    });
    f.Picture2->PaintOverlay = PaintSoundOffMark;
}

}  // namespace window
