#pragma once
// ALSA prints its own lines on stderr when it finds no sound card: eight at
// every start on such a machine, though a game without sound is an ordinary
// state here. While one of these lives, ALSA's messages are dropped.
namespace platform::sdl {

class QuietAlsa {
public:
    // Loads ALSA (SDL would load it a moment later anyway) and silences it;
    // a machine without ALSA has nothing to silence.
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    void* library_ = nullptr;
};

}  // namespace platform::sdl
