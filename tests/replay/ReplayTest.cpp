// Recorded runs: a seed and a script of inputs played on the whole program,
// one line of effects and state after every input, compared with the line
// recorded when the script was made. KELVARO_REPLAY_UPDATE=1 (make
// replay-update) writes the recording afresh after a change that is meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Journal.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/GameFixture.h"
#include "ui/AppObserver.h"
#include "ui/Label.h"
#include "ui/Timer.h"
#include "window/FrmMain.h"
#include "window/Program.h"
#include "window/Startup.h"

namespace kelvaro_replay {
namespace {

// The headless backend that shows the journal every sound and every wait.
class ReplayBackend : public platform::HeadlessBackend {
public:
    // Set by Start and cleared in TearDown before the program is destroyed, so no sound or wait
    // during teardown reaches a journal whose program is going away.
    Journal* journal = nullptr;
    void PlaySound(const std::string& path) override {
        // Only the file name is written, so the line does not depend on the program folder. Note
        // looks first, so changes made before the sound are written ahead of it.
        if (journal) journal->Note("sound " + std::filesystem::path(path).filename().string());
        HeadlessBackend::PlaySound(path);
    }
    bool WaitEvent(platform::Event& e, int timeoutMs) override {
        // The look comes before every wait, so whatever the loop did since the previous wait is
        // written ahead of anything that follows it. The wait itself runs unchanged.
        if (journal) journal->Look();
        return HeadlessBackend::WaitEvent(e, timeoutMs);
    }
};

// Answers boxes from the script's queue and writes each into the journal.
class Boxes : public ui::AppObserver {
public:
    Journal* journal = nullptr;
    std::deque<ui::MsgResult> answers;
    // The box is written before its answer is picked. With nothing queued it returns no answer.
    std::optional<Answer> MessageBoxOpened(const ui::MessageBoxRecord& r) override {
        journal->Note("box " + r.prompt);
        if (answers.empty()) return std::nullopt;
        Answer a{answers.front(), 0};
        answers.pop_front();
        return a;
    }
    void MessageBoxClosed(const ui::MessageBoxRecord& r) override {
        // Every result other than Yes is written as "answer no".
        journal->Note(r.answer == ui::MsgResult::Yes ? "answer yes" : "answer no");
    }
};

// Only to reach the test fixture's picture store of solid colours.
struct Pictures : game::test::GameTest {
    using GameTest::SolidColourStore;
};

// The directory comes from the KELVARO_REPLAY_DIR macro set when the test is built.
std::filesystem::path ReplayDir() { return KELVARO_REPLAY_DIR; }

// A file that cannot be opened gives an empty vector. getline drops only the '\n', so a trailing
// '\r' stays in the line.
std::vector<std::string> ReadLines(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class Replay : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // mkdtemp rewrites the X's in place, so the pattern must be a writable array and not a
        // string literal.
        char pattern[] = "/tmp/kelvaro-replay-XXXXXX";
        dir_ = mkdtemp(pattern);
        env_.settingsPath = dir_ + "/config/Kelvaro/settings.ini";
        env_.lockPath = dir_ + "/Kelvaro.lock";
        env_.programFolder = "/opt/kelvaro";  // sounds are only recorded
        // Each run starts from a reset global game state, so one script cannot carry over into the
        // next.
        game::ResetGameState();
    }
    void TearDown() override {
        backend_.journal = nullptr;
        program_.reset();
        std::filesystem::remove_all(dir_);
    }

    // The order matters here. The seed is set before the program is built, so Main's deal uses it.
    // The journal is made after the program because it holds a reference to it. The game's
    // observer is set after Main returns, and the final DoEvents settles pending events before the
    // "start" line.
    void Start(uint32_t seed, int seconds) {
        game::gameState.randomState = seed;
        backend_.SetSecondsOfMinute(seconds);
        program_ = std::make_unique<window::Program>(backend_, env_);
        // Solid colours make each picture recognisable in State.
        program_->Form2 = Pictures::SolidColourStore();
        journal_ = std::make_unique<Journal>(*program_);
        backend_.journal = journal_.get();
        boxes_.journal = journal_.get();
        program_->app.SetObserver(&boxes_);
        ASSERT_TRUE(window::Main(*program_));
        program_->game->observer = journal_.get();
        program_->app.DoEvents();
    }

    void ClickAt(int x, int y) {
        backend_.Click(program_->frmMain->Window(), x, y);
        program_->app.DoEvents();
    }
    // Only these four names can be clicked. Any other gives nullptr, which Play reports as an
    // unknown input.
    ui::Control* Named(const std::string& name) {
        window::FrmMain& f = *program_->frmMain;
        if (name == "XPButton1") return f.XPButton1;
        if (name == "XPButton2") return f.XPButton2;
        if (name == "XPButton5") return f.XPButton5;
        if (name == "Label4") return f.Label4;
        return nullptr;
    }

    // One input; false for a line this player does not know.
    bool Play(std::istringstream& in, const std::string& verb) {
        if (verb == "press") {
            int row = 0, col = 0;
            in >> row >> col;
            // Row comes before column. A missing number stays 0.
            ClickAt(kelvaro_test::CellX(col), kelvaro_test::CellY(row));
        } else if (verb == "click") {
            std::string name;
            in >> name;
            ui::Control* c = Named(name);
            if (!c) return false;
            gfx::Rect r = c->FormRect();
            // The click lands 5 pixels in from the control's top-left corner, in form coordinates.
            ClickAt(r.left + 5, r.top + 5);
        } else if (verb == "tick") {
            int n = 0;
            in >> n;
            // Ticks are multiplied by Timer2's current interval. For example, "tick 3" with a 1000
            // ms interval runs 3000 ms. The cast comes first so the product is taken in 64 bits.
            program_->app.RunFor(static_cast<uint64_t>(n) * program_->frmMain->Timer2->Interval());
        } else if (verb == "wait") {
            uint64_t ms = 0;
            in >> ms;
            program_->app.RunFor(ms);
        } else {
            return false;
        }
        return true;
    }

    std::vector<std::string> Run(const std::vector<std::string>& script) {
        std::vector<std::string> out;
        // These defaults hold when the header leaves out "seed" or "seconds".
        uint32_t seed = game::kRandomStart;
        int seconds = 7;
        size_t at = 0;
        // The header ends at the first line whose verb is not seed, seconds, blank or a comment.
        // That line is left unread here, and the second loop starts on it. The seed is read in
        // hex. A fresh stream per line keeps std::hex from leaking into later lines.
        for (; at < script.size(); ++at) {  // the header: seed and clock seconds
            std::istringstream in(script[at]);
            std::string verb;
            in >> verb;
            if (verb == "seed") in >> std::hex >> seed;
            else if (verb == "seconds") in >> seconds;
            else if (!verb.empty() && verb[0] != '#') break;
        }
        Start(seed, seconds);
        auto line = [&](const std::string& input) {
            char n[8];
            // The number comes from how many lines exist already, so the first line is "000 start"
            // and numbers below 1000 have three digits.
            std::snprintf(n, sizeof n, "%03zu ", out.size());
            // Effects are taken before State, so each line holds what happened since the previous
            // line.
            std::string effects = journal_->TakeEffects();
            out.push_back(n + input + " | " + effects + " | " + journal_->State());
        };
        line("start");
        for (; at < script.size(); ++at) {
            const std::string& text = script[at];
            std::istringstream in(text);
            std::string verb;
            in >> verb;
            if (verb.empty() || verb[0] == '#') continue;
            // Answers make no output line. They queue up and are used in order as boxes open.
            if (verb == "answer") {  // for the next box
                std::string a;
                in >> a;
                boxes_.answers.push_back(a == "yes" ? ui::MsgResult::Yes : ui::MsgResult::No);
                continue;
            }
            // An unknown verb fails the test and ends the run. The lines made so far are still
            // returned and compared.
            if (!Play(in, verb)) {
                ADD_FAILURE() << "unknown input: " << text;
                break;
            }
            line(text);
        }
        return out;
    }

    ReplayBackend backend_;
    Boxes boxes_;
    std::unique_ptr<window::Program> program_;
    std::unique_ptr<Journal> journal_;
    window::StartupEnv env_;
    std::string dir_;
};

TEST_P(Replay, MatchesRecording) {
    const std::string name = GetParam();
    // The script is read from scripts/<name>.txt and compared with expected/<name>.out.
    std::vector<std::string> got = Run(ReadLines(ReplayDir() / "scripts" / (name + ".txt")));
    const std::filesystem::path expectedPath = ReplayDir() / "expected" / (name + ".out");
    const char* update = std::getenv("KELVARO_REPLAY_UPDATE");
    // Only the exact value "1" updates. The recording is then rewritten and the test is skipped
    // instead of compared.
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(expectedPath.parent_path());
        std::ofstream outFile(expectedPath);
        for (const std::string& l : got) outFile << l << '\n';
        GTEST_SKIP() << "wrote " << expectedPath;
    }
    std::vector<std::string> expected = ReadLines(expectedPath);
    // A missing file reads as empty, so a missing recording fails here.
    ASSERT_FALSE(expected.empty()) << "no recording at " << expectedPath << " (make replay-update)";
    // The loop runs to the longer of the two and fills the shorter side with a marker. ASSERT
    // stops at the first difference.
    for (size_t i = 0; i < std::max(got.size(), expected.size()); ++i) {
        const std::string g = i < got.size() ? got[i] : "(the run ended)";
        const std::string e = i < expected.size() ? expected[i] : "(the recording ended)";
        ASSERT_EQ(g, e) << name << ": first difference at line " << i + 1;
    }
}

// Googletest allows only letters, digits and underscores in parameter names, so "time-up" becomes
// "time_up".
INSTANTIATE_TEST_SUITE_P(Scripts, Replay, ::testing::Values("level-cleared", "time-up", "dead-board-after-help"),
                         [](const auto& param) {
                             std::string n = param.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

}  // namespace
}  // namespace kelvaro_replay
