// Start-up, the stored position, the single instance and the exit question,
// with the whole program running on the headless backend.
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "support/ProgramFixture.h"
#include "flow/Levels.h"
#include "flow/GameWindow.h"
#include "platform/SettingsStore.h"

namespace kelvaro_test {
namespace {

using ui::MsgResult;

TEST_F(ProgramTest, FirstRunOpensCentredWithLevelOneRunning) {
    ASSERT_TRUE(Start());
    // (1024 * 15 - 11385) div 2 = 1987 twips, (768 * 15 - 8535) div 2 = 1492 twips.
    EXPECT_EQ(Prog().MainX, 1987);
    EXPECT_EQ(Prog().MainY, 1492);
    // The first-run position is the twip value divided by 15 with the fraction dropped: 1987 / 15
    // = 132.47 gives 132 and 1492 / 15 = 99.47 gives 99.
    EXPECT_EQ(WindowPos(), (gfx::Point{132, 99}));
    // 759 and 569 pixels are the 11385 by 8535 twips of the centring sum above, each divided by
    // 15.
    EXPECT_EQ(Main().PixelWidth(), 759);
    EXPECT_EQ(Main().PixelHeight(), 569);
    EXPECT_EQ(backend_.Window(Win()).title, "Kelvaro 1.0.5");
    EXPECT_TRUE(backend_.Window(Win()).shown);
    EXPECT_EQ(Main().Label3->Caption(), "1");
    EXPECT_EQ(Main().XPButton5->Caption(), "求助 10");
    EXPECT_TRUE(Main().Timer2->Enabled());
    EXPECT_EQ(Main().Timer2->Interval(), 2500);
    EXPECT_FALSE(Main().Timer1->Enabled());
    EXPECT_FALSE(Main().Label4->Visible());
    // The buttons as the form data places them: red exit, blue web-site caption, also when hot.
    EXPECT_EQ(Main().XPButton6->ForeColor(), 0x000000FFu);
    EXPECT_EQ(Main().XPButton6->HoverForeColor(), 0x000000FFu);
    EXPECT_EQ(Main().XPButton6->HoverColorLocks(), 2);
    EXPECT_EQ(Main().XPButton3->HoverForeColor(), 0x00C00000u);
    EXPECT_EQ(Main().XPButton1->ButtonStyle(), 2);
    EXPECT_EQ(Main().XPButton1->Caption(), "重新载入");
    // The tab order holds six controls, with XPButton1 first, XPButton5 third and XPButton6 last.
    // The keyboard test relies on this when Tab leaves the board for XPButton1.
    std::vector<ui::Control*> order = Main().TabOrder();
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order.front(), Main().XPButton1);
    EXPECT_EQ(order[2], Main().XPButton5);
    EXPECT_EQ(order.back(), Main().XPButton6);
    EXPECT_TRUE(game::gameState.gameRunning);
    EXPECT_EQ(game::gameState.rowA, 2);
    EXPECT_EQ(game::gameState.colA, 2);
    EXPECT_EQ(game::gameState.timeLeft, 150);
}

TEST_F(ProgramTest, StoredPositionIsUsedInWholeTwips) {
    WriteSettings("[SetLog]\nfrmMainX = 3495\nfrmMainY = 1200\n");
    ASSERT_TRUE(Start());
    // Whole twips map exactly to pixels: 3495 / 15 = 233 and 1200 / 15 = 80.
    EXPECT_EQ(WindowPos(), (gfx::Point{233, 80}));
}

TEST_F(ProgramTest, StoredFractionsRoundHalfToEven) {
    // The larger screen keeps the stored places, about 233 pixels in and down, from pushing the
    // 759 by 569 window past an edge. Otherwise a clamp could change the values that are checked.
    backend_.SetScreenSize(1600, 1200);
    WriteSettings("[SetLog]\nfrmMainX = 3495.5\nfrmMainY = 3494.5\n");
    ASSERT_TRUE(Start());
    // 3495.5 goes up to the even 3496, while 3494.5 goes down to the even 3494. Plain rounding up
    // would give 3495 for the second value.
    EXPECT_EQ(Prog().MainX, 3496);
    EXPECT_EQ(Prog().MainY, 3494);
}

TEST_F(ProgramTest, StoredGarbageFallsBackToCentre) {
    WriteSettings("[SetLog]\nfrmMainX = left\nfrmMainY = 12abc\n");
    ASSERT_TRUE(Start());
    // Either value being unreadable gives the same centred place as a first run with no settings
    // at all.
    EXPECT_EQ(WindowPos(), (gfx::Point{132, 99}));
}

TEST_F(ProgramTest, ExitAnsweredNoChangesNothing) {
    ASSERT_TRUE(Start());
    // Selecting a cell first means the state snapshot differs from the start-up state, so any
    // reset on the No answer would show.
    ClickCell(3, 4);
    auto before = game::gameState;
    boxes_.Answer(MsgResult::No);
    // The press lands 40 pixels right and 16 down from the exit button's top-left corner, inside
    // the button.
    Click(Main().XPButton6->FormRect().left + 40, Main().XPButton6->FormRect().top + 16);
    ASSERT_EQ(boxes_.log.size(), 1u);
    const ui::MessageBoxRecord& box = boxes_.log[0];
    EXPECT_EQ(box.prompt, "你确定要关闭并结束程序吗？");
    EXPECT_EQ(box.title, "Kelvaro");
    EXPECT_EQ(box.buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(box.icon, ui::MsgIcon::Question);
    EXPECT_EQ(box.defaultButton, 1);
    EXPECT_FALSE(app_->QuitRequested());
    EXPECT_TRUE(Main().Timer2->Enabled());
    EXPECT_EQ(game::gameState.rowA, before.rowA);
    EXPECT_EQ(game::gameState.colA, before.colA);
    EXPECT_EQ(game::gameState.timeLeft, before.timeLeft);
    // A No answer must not write the settings file.
    EXPECT_FALSE(std::filesystem::exists(env_.settingsPath));
}

TEST_F(ProgramTest, ExitAnsweredYesSavesTheActualPositionAndEnds) {
    ASSERT_TRUE(Start());
    // The window manager moved the window; the saved position is where it is now.
    backend_.MoveWindowByUser(Win(), 300, 40);
    app_->DoEvents();
    boxes_.Answer(MsgResult::Yes);
    Click(Main().XPButton6->FormRect().left + 40, Main().XPButton6->FormRect().top + 16);
    EXPECT_TRUE(app_->QuitRequested());
    EXPECT_FALSE(Main().Timer2->Enabled());
    platform::SettingsStore stored(env_.settingsPath);
    EXPECT_EQ(stored.Get("SetLog", "frmMainX"), "4500");
    EXPECT_EQ(stored.Get("SetLog", "frmMainY"), "600");
}

TEST_F(ProgramTest, YesEndsTheProgramAtOnceAfterThePositionIsSaved) {
    ASSERT_TRUE(Start());
    bool ended = false;
    bool savedBefore = false;
    // EndNow runs at the moment the program ends. Checking for the file inside it proves the save
    // comes first.
    Prog().EndNow = [&] {
        ended = true;
        savedBefore = std::filesystem::exists(env_.settingsPath);
    };
    boxes_.Answer(MsgResult::Yes);
    window::ConfirmExit(Prog());
    // The hook captures locals by reference, so it is cleared before they go out of scope.
    Prog().EndNow = nullptr;
    EXPECT_TRUE(ended);
    EXPECT_TRUE(savedBefore);
}

TEST_F(ProgramTest, ClosingAndRestartingRestoresThePosition) {
    WriteSettings("[SetLog]\nfrmMainX = 3495\nfrmMainY = 1200\n");
    ASSERT_TRUE(Start());
    boxes_.Answer(MsgResult::Yes);
    window::ConfirmExit(Prog());
    // Dropping the program and the shared game state before a fresh Start acts as a second run
    // that reads the file the exit wrote.
    program_.reset();
    game::ResetGameState();
    ASSERT_TRUE(Start());
    EXPECT_EQ(WindowPos(), (gfx::Point{233, 80}));
}

TEST_F(ProgramTest, SecondInstanceEndsSilentlyWithoutAWindow) {
    // Holding an exclusive, non-blocking flock on the program's lock path stands in for a running
    // first instance.
    int fd = open(env_.lockPath.c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(Start());
    EXPECT_TRUE(backend_.OpenWindows().empty());
    EXPECT_TRUE(boxes_.log.empty());
    // Closing the descriptor releases the lock for later tests.
    close(fd);
}

// A second launch hands the running window's address to its backend and ends
// without a window; the request, once it arrives, restores the minimised window
// and brings it forward, and an open modal box comes forward last, above it.
TEST_F(ProgramTest, SecondLaunchBringsTheRunningWindowForward) {
    ASSERT_TRUE(Start());
    Click(724, 12);  // the minimise image
    ASSERT_TRUE(backend_.Window(Win()).minimized);

    // The second Program shares env_, and so the lock path, but has its own backend. Its
    // activation request is recorded there.
    TestBackend secondBackend;
    window::Program second(secondBackend, env_);
    EXPECT_FALSE(window::Main(second));
    EXPECT_TRUE(secondBackend.OpenWindows().empty());
    EXPECT_EQ(secondBackend.ActivationRequests(), std::vector<std::string>{"headless " + std::to_string(Win())});

    // Pushing the request by hand stands in for its arrival at the running instance.
    platform::Event request;
    request.type = platform::EventType::ActivateRequested;
    request.window = Win();
    backend_.Push(request);
    app_->DoEvents();
    EXPECT_FALSE(backend_.Window(Win()).minimized);
    EXPECT_EQ(Main().GetWindowState(), ui::WindowState::Normal);
    EXPECT_EQ(backend_.Activations(), std::vector<platform::WindowId>{Win()});

    // This request is handled inside the exit question's loop. The activations recorded are the
    // window twice, then the box, showing that the box is raised above the window.
    backend_.Push(request);  // arrives while the exit question is open
    boxes_.Answer(MsgResult::No, 500);
    window::ConfirmExit(Prog());
    const platform::WindowId box = backend_.LastCreatedWindow();
    ASSERT_NE(box, Win());
    EXPECT_EQ(backend_.Activations(), (std::vector<platform::WindowId>{Win(), Win(), box}));
}

// A launch that finds the lock held but no address waits for the starting
// instance to publish one, runs itself should that instance end first, and
// gives up after two seconds.
TEST_F(ProgramTest, SecondLaunchWaitsBrieflyForAStartingInstance) {
    struct Case {
        const char* what;
        // Zero turns the publish or end step off for that case.
        uint64_t publishAtMs;  // 0: never
        uint64_t endAtMs;      // 0: never
        bool runs;
        std::vector<std::string> requests;
        uint64_t waitedMs;
    };
    const Case cases[] = {
        {"publishes", 300, 0, false, {"x11 7 8"}, 300},
        {"ends", 0, 300, true, {}, 300},
        {"never answers", 0, 0, false, {}, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto holder = std::make_unique<platform::InstanceLock>(env_.lockPath);
        ASSERT_TRUE(holder->Acquire());
        const uint64_t start = backend_.NowMs();
        // The idle hook runs while Start waits for the lock holder. Publishing an address makes
        // Start forward it as an activation request. Resetting the holder frees the lock, so Start
        // takes it and runs.
        backend_.SetIdleHook([&](platform::HeadlessBackend& b) {
            const uint64_t waited = b.NowMs() - start;
            if (holder && c.publishAtMs && waited >= c.publishAtMs) holder->Publish("x11 7 8");
            if (c.endAtMs && waited >= c.endAtMs) holder.reset();
        });
        EXPECT_EQ(Start(), c.runs);
        backend_.SetIdleHook(nullptr);
        EXPECT_EQ(backend_.ActivationRequests(), c.requests);
        // The measured wait must fall within 100 ms above the expected time. It is 300 ms when the
        // holder acts and the full 2000 ms when it never answers.
        EXPECT_GE(backend_.NowMs() - start, c.waitedMs);
        EXPECT_LT(backend_.NowMs() - start, c.waitedMs + 100);
        // Each case ends with no program, fresh game state and cleared records, so the next case
        // starts alike.
        program_.reset();
        game::ResetGameState();
        backend_.ClearRecords();
    }
}

TEST_F(ProgramTest, WithoutLockOrSettingsItRunsAndSaysSo) {
    std::ofstream(dir_ + "/plain") << "x";
    // A lock path under a regular file cannot be opened. An empty settings path leaves no place to
    // store settings. Start must still succeed and report both on stderr.
    env_.lockPath = dir_ + "/plain/Kelvaro.lock";
    env_.settingsPath.clear();
    ::testing::internal::CaptureStderr();
    const bool running = Start();
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(running);
    EXPECT_NE(said.find("Kelvaro: no lock file could be opened"), std::string::npos) << said;
    EXPECT_NE(said.find("Kelvaro: no home folder"), std::string::npos) << said;
    boxes_.Answer(MsgResult::Yes);
    window::ConfirmExit(Prog());  // the unload saves nothing and writes nowhere
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/config"));
}

TEST_F(ProgramTest, RestartAnsweredNoChangesNothing) {
    ASSERT_TRUE(Start());
    auto before = game::gameState;
    boxes_.Answer(MsgResult::No);
    Click(Main().XPButton1->FormRect().left + 40, Main().XPButton1->FormRect().top + 16);
    ASSERT_EQ(boxes_.log.size(), 1u);
    EXPECT_EQ(boxes_.log[0].prompt, "你确定要重新载入游戏吗？");
    EXPECT_EQ(boxes_.log[0].defaultButton, 1);
    // Rows 1 to 12 and columns 1 to 16 are compared cell by cell. A No answer must leave every
    // face and state as they were.
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 16; ++c) {
            EXPECT_EQ(game::gameState.board[r][c].face, before.board[r][c].face);
            EXPECT_EQ(game::gameState.board[r][c].state, before.board[r][c].state);
        }
}

TEST_F(ProgramTest, SoundsComeFromTheProgramFolderAndMissingOnesChangeNothing) {
    // The program folder holds no sound at all.
    ASSERT_TRUE(Start());
    // The pause button plays hit.wav from the program folder even though no such file exists
    // there. The game must still pause and then resume.
    Click(Main().XPButton2->FormRect().left + 40, Main().XPButton2->FormRect().top + 16);
    ASSERT_FALSE(backend_.Sounds().empty());
    EXPECT_EQ(backend_.Sounds().back(), env_.programFolder + "/hit.wav");
    EXPECT_TRUE(game::gameState.paused);
    Click(CellX(5), CellY(5));  // resumes
    EXPECT_FALSE(game::gameState.paused);
    EXPECT_TRUE(game::gameState.gameRunning);
}

// The first frame decodes only what it shows: the faces on the board and the
// time bar. A highlighted face waits for the first press on its tile, the
// pause picture for the pause.
TEST_F(ProgramTest, PicturesOffTheFirstFrameAreDecodedAtTheirFirstUse) {
    ASSERT_TRUE(Start());
    const window::PictureStore& store = *Prog().Form2;
    // Faces are indexed 1 to 25, so slot 0 is never set.
    std::array<bool, 26> onBoard{};
    for (int row = 1; row <= game::kRows; ++row)
        for (int col = 1; col <= game::kCols; ++col)
            if (game::gameState.board[row][col].state == 1) onBoard[game::gameState.board[row][col].face] = true;
    for (int f = 1; f <= 25; ++f) {
        // Picture1 holds face f at f - 1 and its highlighted form at f + 24. Only faces on the
        // board may be decoded, and no highlighted face at all.
        EXPECT_EQ(store.Picture1[f - 1].Made(), onBoard[f]) << "face " << f;
        EXPECT_FALSE(store.Picture1[f + 24].Made()) << "highlighted face " << f;
    }
    EXPECT_FALSE(store.Picture3.Made());
    EXPECT_FALSE(store.Picture5[0].Made());
    EXPECT_FALSE(store.Picture5[1].Made());
    const int row = 3, col = 4;
    ASSERT_EQ(game::gameState.board[row][col].state, 1);
    const int face = game::gameState.board[row][col].face;
    ClickCell(row, col);
    // The first press on a tile decodes that tile's highlighted face.
    EXPECT_TRUE(store.Picture1[face + 24].Made());
    const gfx::Rect pause = Main().XPButton2->FormRect();
    Click(pause.left + 40, pause.top + 16);
    ASSERT_TRUE(game::gameState.paused);
    // Pausing decodes the pause picture for the first time.
    EXPECT_TRUE(store.Picture3.Made());
}

TEST_F(ProgramTest, TheGameWindowRefusesAMissingControlByName) {
    ASSERT_TRUE(Start());
    window::FrmMain& f = Main();
    const window::PictureStore& store = *Prog().Form2;
    flow::GameWindow::Pictures pictures;
    for (int i = 0; i < 50; ++i) pictures.tileFaces[i] = &store.Picture1[i];
    pictures.pausePicture = &store.Picture3;
    pictures.timeBar = store.Picture4.get();
    pictures.banners = {&store.Picture5[0], &store.Picture5[1]};
    // These are the ten controls the game window needs, all present. The loop below drops one at a
    // time.
    const flow::GameWindow::Controls all{&f, f.Picture1, f.Picture3, f.Label3, f.Label4, f.Timer1.get(),
                                         f.Timer2.get(), f.XPButton1, f.XPButton2, f.XPButton5};
    EXPECT_NO_THROW(flow::GameWindow(*app_, all, pictures, "/opt/kelvaro"));
    const std::pair<const char*, void (*)(flow::GameWindow::Controls&)> missing[] = {
        {"frmMain", [](auto& c) { c.frmMain = nullptr; }},     {"Picture1", [](auto& c) { c.Picture1 = nullptr; }},
        {"Picture3", [](auto& c) { c.Picture3 = nullptr; }},   {"Label3", [](auto& c) { c.Label3 = nullptr; }},
        {"Label4", [](auto& c) { c.Label4 = nullptr; }},       {"Timer1", [](auto& c) { c.Timer1 = nullptr; }},
        {"Timer2", [](auto& c) { c.Timer2 = nullptr; }},       {"XPButton1", [](auto& c) { c.XPButton1 = nullptr; }},
        {"XPButton2", [](auto& c) { c.XPButton2 = nullptr; }}, {"XPButton5", [](auto& c) { c.XPButton5 = nullptr; }},
    };
    for (const auto& [name, drop] : missing) {
        flow::GameWindow::Controls c = all;
        drop(c);
        try {
            flow::GameWindow w(*app_, c, pictures, "/opt/kelvaro");
            ADD_FAILURE() << "built without " << name;
        } catch (const std::invalid_argument& e) {
            // Each missing control is named in the invalid_argument message. The check shows the
            // constructor tests every field, not just the first.
            EXPECT_EQ(std::string(e.what()), std::string("the game window has no ") + name);
        }
    }
    // A missing time bar picture is refused as well, though its message is not checked.
    pictures.timeBar = nullptr;
    EXPECT_THROW(flow::GameWindow(*app_, all, pictures, "/opt/kelvaro"), std::invalid_argument);
}

}  // namespace
}  // namespace kelvaro_test
