#pragma once
// What the rules ask of the program around them. The rules decide when: a
// removal plays its sound, shows its link, is redrawn, pays its time bonus and
// may clear the board in the order AcceptLink runs them; how each looks or
// sounds is the host's. The main window's host is flow::GameWindow; tests of
// the rules give one that records.
#include <cstdint>

namespace game {

class GameObserver;

class GameHost {
public:
    virtual ~GameHost() = default;

    // Seconds of the current minute: the salt of every random draw.
    virtual int16_t SecondsOfMinute() = 0;
    // "\and.wav".
    virtual void PlayLinkSound() = 0;
    // The path on the stack drawn over the board, then the short wait.
    virtual void ShowLink() = 0;
    // The board picture cleared and every tile and the grid drawn again.
    virtual void RedrawBoard() = 0;
    // The time bar for `units` left, over what is there.
    virtual void PaintTimeBar(int16_t units) = 0;
    // The 70th pair is gone: banner, next level, continue label, win sound.
    virtual void LevelCleared() = 0;
    // "程序执行错误!" and the immediate end of the program.
    virtual void ProgramError() = 0;

    // Not owned; nullptr for none.
    GameObserver* observer = nullptr;
};

}  // namespace game
