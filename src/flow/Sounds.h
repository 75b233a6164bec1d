#pragma once
#include <string>

namespace flow { class GameWindow; }

namespace flow {

// The program folder followed directly by the literal, its backslash turned into "/".
std::string SoundPath(GameWindow& w, const char* literal);
// Sound off and on again for this run (M); every Play* below is silent while off.
void ToggleSound();
void PlayHitSound(GameWindow& w);
void PlayLinkSound(GameWindow& w);
void PlayGameOverSound(GameWindow& w);
void PlayWinSound(GameWindow& w);

}  // namespace flow
