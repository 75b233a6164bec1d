#pragma once
// What a replayed run did, in the order it happened. The journal looks at the
// program at every point where the order can show: a sound starting, a link
// accepted for removal, a message box, and every wait of the event loop (the
// link display and the clock wait there). Each look writes what changed since
// the one before, so effects that move across one of those points change the
// text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/GameObserver.h"
#include "game/GameState.h"

namespace window { struct Program; }

namespace kelvaro_replay {

class Journal : public game::GameObserver {
public:
    explicit Journal(window::Program& program) : program_(program) {}

    // Writes what changed since the last look.
    void Look();
    // Looks, then writes `effect`.
    void Note(const std::string& effect);
    // The effects written since the last call, joined by "; ".
    std::string TakeEffects();
    // The game as it stands: selection, counters, flags, board and pictures.
    std::string State() const;

    void LinkAccepted() override;
    std::optional<float> NextDraw() override {
        ++draws_;
        return std::nullopt;
    }

private:
    struct Snapshot {
        game::Board board{};
        int16_t rowA = 0, colA = 0, rowB = 0, colB = 0;
        int16_t level = 0, pairs = 0, time = 0, hints = 0;
        bool running = false, paused = false, finished = false;
        bool clockOn = false;
        int interval = 0;
        int linkPixels = 0;
        std::string label3, label4, pauseCaption, hintCaption;
        bool label4Shown = false;
        bool hintEnabled = true;
    };
    Snapshot Take() const;
    void Add(std::string effect);
    void AddClock(int16_t time);
    int LinkPixels() const;

    window::Program& program_;
    Snapshot last_;
    int draws_ = 0;
    std::vector<std::string> effects_;
    bool lastWasClock_ = false;
    int16_t clockFrom_ = 0;
};

}  // namespace kelvaro_replay
