/*
 * Plays the game's sound files from the program folder through the app backend. Each Play* call
 * skips playback while soundOff is set.
 */
#include "flow/Sounds.h"

#include "game/GameState.h"
#include "flow/GameWindow.h"
#include "platform/ProgramFolder.h"
#include "ui/App.h"

namespace flow {

std::string SoundPath(GameWindow& w, const char* literal) { return platform::ProgramPath(w.ProgramFolder(), literal); }

namespace {

// Reads soundOff at every call, so a ToggleSound takes effect from the next sound on.
void Play(GameWindow& w, const char* literal) {
    if (game::gameState.soundOff) return;
    w.app.Backend().PlaySound(SoundPath(w, literal));
}

}  // namespace

void ToggleSound() { game::gameState.soundOff = !game::gameState.soundOff; }

void PlayHitSound(GameWindow& w) { Play(w, "\\hit.wav"); }
void PlayLinkSound(GameWindow& w) { Play(w, "\\and.wav"); }
void PlayGameOverSound(GameWindow& w) { Play(w, "\\gameover.wav"); }
void PlayWinSound(GameWindow& w) { Play(w, "\\gamewin.wav"); }

}  // namespace flow
