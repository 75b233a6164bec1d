#pragma once
// The mark shown while the sound is off: a small crossed-out loudspeaker in the
// board container's top-left corner, left of the level line, where nothing of
// the game is drawn.
#include "gfx/Colour.h"
#include "gfx/Geometry.h"

namespace gfx { class Canvas; }

namespace window {

class FrmMain;

// Where the mark lies in Picture2 (pixels).
constexpr gfx::Rect kSoundOffMarkRect{24, 3, 44, 21};
constexpr gfx::Colour kSoundOffSpeaker = 0x00404040;
constexpr gfx::Colour kSoundOffCross = 0x000000E0;

// Draws the mark when the sound is off (Picture2's overlay).
void PaintSoundOffMark(gfx::Canvas& canvas);
// M: sound off or on again, and the mark with it.
void ToggleSoundWithMark(FrmMain& f);

}  // namespace window
