#pragma once
// The rules alone, without a window: a fresh GameState and a host that writes
// down what the rules ask of the program above them. The fixture watches the
// rules as the whole-program fixture does: accepted links, the last accepted
// path, fatal errors taken over, and the generator's draws pinned on demand.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameHost.h"
#include "game/GameObserver.h"
#include "game/GameState.h"
#include "game/LinkSearch.h"
#include "support/BoardFixture.h"

namespace game::test {

using namespace kelvaro_test;

class RecordingHost : public GameHost {
public:
    std::function<int()> secondsOfMinute = [] { return 0; };
    std::vector<std::string> effects;

    int16_t SecondsOfMinute() override { return static_cast<int16_t>(secondsOfMinute()); }
    void PlayLinkSound() override { effects.push_back("and.wav"); }
    void ShowLink() override { 
        effects.push_back("link " + std::to_string(gameState.pathNext - 1) + " over " + std::to_string(CountTiles()));
    }
    void RedrawBoard() override { effects.push_back("redraw " + std::to_string(CountTiles())); }
    void PaintTimeBar(int16_t units) override { effects.push_back("bar " + std::to_string(units)); }
    void LevelCleared() override { effects.push_back("cleared"); }
    void ProgramError() override { effects.push_back("error"); }
};

class RulesTest : public ::testing::Test, public GameObserver {
protected:
    void SetUp() override {
        ResetGameState();
        InitGameState();
        host.secondsOfMinute = [this] { return seconds; };
        host.observer = this;
    }

    void LinkAccepted() override {
        ++accepts;
        if (gameState.removeOnLink) ++removals;
        acceptedStack = StackContents();
    }
    bool FatalErrorRaised() override {
        ++fatalCount;
        return true;
    }
    std::optional<float> NextDraw() override {
        if (randomDraw) return randomDraw();
        return std::nullopt;
    }

    GameHost& W() { return host; }

    // Probes A -> B without removing anything; answers whether a link was accepted.
    bool Probe(int16_t rA, int16_t cA, int16_t rB, int16_t cB) {
        SetPair(rA, cA, rB, cB);
        gameState.removeOnLink = false;
        gameState.linkFound = false;
        ResetSearch();
        ProbeLink(host, rA, cA);
        return gameState.linkFound;
    }

    RecordingHost host;
    int seconds = 0;
    int fatalCount = 0;
    int accepts = 0;   // every accepted link, probes included
    int removals = 0;  // accepted links that remove their pair
    std::vector<StepRec> acceptedStack;
    std::function<float()> randomDraw;  // pins the generator's draws when set
};

using BoardTest = RulesTest;

}  // namespace game::test
