// The whole program in English: every text a player can meet, the pictures with
// words and the help page, read from the catalogue compiled in the build tree.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "flow/BoardDrawing.h"
#include "flow/GameWindow.h"
#include "gfx/Image.h"
#include "support/ProgramFixture.h"
#include "ui/Tr.h"
#include "window/PictureStore.h"
#include "window/SoundOffMark.h"

namespace kelvaro_test {
namespace {

class EnglishTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        env_.languages = {"en"};
        env_.localeFolder = KELVARO_LOCALE_DIR;
    }
    // Leaves what the player sees in the build tree, to look at.
    void Keep(const gfx::Bitmap& shot, const std::string& name) {
        gfx::SavePng(shot, KELVARO_SHOTS_DIR "/english-" + name + ".png");
    }
    // The captions of the buttons of the message box open now.
    std::vector<std::string> BoxButtons() {
        std::vector<std::string> captions;
        if (ui::Form* box = app_->TopModal()) {
            Keep(backend_.Screen(box->Window()), "box-" + std::to_string(boxes_.log.size()));
            for (ui::Control* c : box->Children())
                if (c->ActsAsButton()) captions.push_back(c->Caption());
        }
        return captions;
    }
    // Opens the next box by `click`, reads its buttons while it is shown, and answers No/OK.
    std::vector<std::string> ButtonsOfBoxOpenedBy(std::function<void()> click, ui::MsgResult answer) {
        std::vector<std::string> seen;
        boxes_.Answer(answer, 100);
        const uint64_t timer = app_->StartTimer(50, [&] {
            if (seen.empty()) seen = BoxButtons();
        });
        click();
        app_->StopTimer(timer);
        return seen;
    }
    void ClickControl(const ui::Control& c) {
        const gfx::Rect r = c.FormRect();
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
};

bool SamePixels(const gfx::Bitmap& a, const gfx::Bitmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + a.Width() * a.Height(), b.Data());
}

TEST_F(EnglishTest, EveryTextThePlayerMeetsIsEnglish) {
    ASSERT_TRUE(Start());
    window::FrmMain& f = Main();
    const std::pair<widgets::XPButton*, const char*> captions[] = {
        {f.XPButton1, "Restart"}, {f.XPButton2, "Pause"},   {f.XPButton5, "Hint 10"},
        {f.XPButton4, "About"},   {f.XPButton3, "Website"}, {f.XPButton6, "Exit"}};
    for (auto [button, caption] : captions) {
        EXPECT_EQ(button->Caption(), caption);
        EXPECT_EQ(button->Font().face, "DejaVu Sans") << caption;
    }
    // "Level 1": the word where "第" starts, clear of the sound-off mark, the number after it.
    EXPECT_EQ(f.Label1->Caption(), "Level");
    EXPECT_EQ(f.Label3->Caption(), "1");
    EXPECT_EQ(f.Label2->Caption(), "");
    EXPECT_EQ(f.Label1->Bounds().left, 56);
    EXPECT_GE(f.Label1->Bounds().left, window::kSoundOffMarkRect.right);
    EXPECT_LE(f.Label1->Bounds().right, f.Label3->Bounds().left);
    EXPECT_EQ(f.Immin->ToolTipText(), "Minimise");
    EXPECT_EQ(f.Imclose->ToolTipText(), "Close");
    EXPECT_EQ(f.LbBR->ToolTipText(), "Who holds the rights to Kelvaro");
    EXPECT_EQ(f.LbBR->Caption(), " Copyright © 2026 the Kelvaro team  https://www.example.com");

    // The pause button in both states, and the pause picture of the language.
    Keep(Screen(), "window");
    ClickControl(*f.XPButton2);
    EXPECT_EQ(f.XPButton2->Caption(), "Resume");
    Keep(Screen(), "paused");
    ClickControl(*f.XPButton2);
    EXPECT_EQ(f.XPButton2->Caption(), "Pause");
    const window::PictureStore& store = *Prog().Form2;
    EXPECT_TRUE(SamePixels(store.Picture3.Get(), *window::LoadAssetPicture("lang/en/pause.png")));
    EXPECT_TRUE(SamePixels(store.Picture5[0].Get(), *window::LoadAssetPicture("lang/en/gameover.png")));
    EXPECT_TRUE(SamePixels(store.Picture5[1].Get(), *window::LoadAssetPicture("lang/en/win.png")));
    EXPECT_FALSE(SamePixels(store.Picture3.Get(), *window::LoadAssetPicture("pause.png")));
    EXPECT_FALSE(SamePixels(store.Picture5[1].Get(), *window::LoadAssetPicture("win.png")));

    // The three boxes: their texts, titles and buttons.
    EXPECT_EQ(ButtonsOfBoxOpenedBy([&] { ClickControl(*f.XPButton1); }, ui::MsgResult::No),
              (std::vector<std::string>{"&Yes", "&No"}));
    EXPECT_EQ(ButtonsOfBoxOpenedBy([&] { ClickControl(*f.XPButton4); }, ui::MsgResult::Ok),
              (std::vector<std::string>{"OK"}));
    boxes_.Answer(ui::MsgResult::No);
    ClickControl(*f.XPButton6);
    ASSERT_EQ(boxes_.log.size(), 3u);
    EXPECT_EQ(boxes_.log[0].prompt, "Do you want to start this level again with a new board?");
    EXPECT_EQ(boxes_.log[1].prompt,
              "Vormelk, the classic tile-matching game.\r\n\r\nMore about it on the website: https://www.example.com/");
    EXPECT_EQ(boxes_.log[1].title, "About Kelvaro");
    EXPECT_EQ(boxes_.log[2].prompt, "Do you want to close Kelvaro and end the game?");
    EXPECT_EQ(boxes_.log[2].title, "Kelvaro");
    EXPECT_EQ(ui::Tr("程序执行错误!"), "The program ran into an error and has to end.");

    // Time up, then a cleared board: the continue label and the hint count follow.
    game::gameState.level = 12;
    flow::StartNewBoard(*Prog().game);
    app_->RunUntil([] { return game::gameState.boardFinished; });
    EXPECT_EQ(f.Label4->Caption(), "Continue");
    Keep(Screen(), "time-up");
    EXPECT_EQ(f.XPButton5->Caption(), "Hint 0");
    EXPECT_EQ(f.Label3->Caption(), "12");
    EXPECT_LE(f.Label3->Bounds().right, f.Picture3->Bounds().left);  // "Level 12" ends before the time bar
    game::gameState.level = 3;
    flow::StartNewBoard(*Prog().game);
    EXPECT_EQ(f.Label3->Caption(), "3");
    EXPECT_EQ(f.XPButton5->Caption(), "Hint 8");
    game::GameState& g = game::gameState;
    for (int r = 2; r <= 11; ++r)
        for (int c = 2; c <= 15; ++c) g.board[r][c].state = 0;
    g.board[2][3] = {120, 80, 1, 9};
    g.board[2][5] = {200, 80, 1, 9};
    g.pairsRemoved = 69;
    ClickCell(2, 3);
    ClickCell(2, 5);
    ASSERT_TRUE(g.boardFinished);
    EXPECT_EQ(f.Label4->Caption(), "> Next level");
    Keep(Screen(), "cleared");
    // The label spans the button column, and its words fit in it.
    EXPECT_EQ(f.Label4->Bounds(), gfx::Rect::FromSize(664, 38, 80, 14));
    EXPECT_EQ(f.Label4->Font().face, "DejaVu Sans");
}

TEST_F(EnglishTest, F1OpensTheHelpPageOfTheLanguage) {
    std::filesystem::create_directories(env_.programFolder + "/lang/en");
    std::ofstream(env_.programFolder + "/lang/en/help.html") << "<html></html>";
    ASSERT_TRUE(Start());
    backend_.Key(Win(), platform::kVkF1);
    app_->DoEvents();
    ASSERT_EQ(backend_.URLs().size(), 1u);
    EXPECT_EQ(backend_.URLs()[0], "file://" + env_.programFolder + "/lang/en/help.html");
}

}  // namespace
}  // namespace kelvaro_test
