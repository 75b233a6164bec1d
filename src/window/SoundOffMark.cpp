#include "window/SoundOffMark.h"

#include "flow/Sounds.h"
#include "game/GameState.h"
#include "gfx/Canvas.h"
#include "window/FrmMain.h"

namespace window {

void PaintSoundOffMark(gfx::Canvas& canvas) {
    if (!game::gameState.soundOff) return;
    const gfx::Rect& r = kSoundOffMarkRect;
    // The loudspeaker: a box and a cone widening to the right.
    canvas.FillRect({r.left + 1, r.top + 6, r.left + 5, r.top + 12}, kSoundOffSpeaker);
    for (int i = 0; i < 5; ++i)
        canvas.FillRect({r.left + 5 + i, r.top + 6 - i, r.left + 6 + i, r.top + 12 + i}, kSoundOffSpeaker);
    // The cross, two pixels thick, right of it.
    for (int i = 0; i < 7; ++i) {
        canvas.FillRect({r.left + 12 + i, r.top + 6 + i, r.left + 14 + i, r.top + 7 + i}, kSoundOffCross);
        canvas.FillRect({r.left + 18 - i, r.top + 6 + i, r.left + 20 - i, r.top + 7 + i}, kSoundOffCross);
    }
}

void ToggleSoundWithMark(FrmMain& f) {
    flow::ToggleSound();
    f.Picture2->Invalidate(kSoundOffMarkRect);
}

}  // namespace window
