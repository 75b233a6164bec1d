#include "window/Startup.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "flow/BoardDrawing.h"
#include "game/GameState.h"
#include "platform/InstanceLock.h"
#include "platform/Languages.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "ui/App.h"
#include "ui/MessageBox.h"
#include "ui/Tr.h"
#include "window/AppInfo.h"
#include "window/DisplaySetup.h"
#include "window/Frame.h"
#include "window/FrmMain.h"
#include "window/GameHookup.h"
#include "window/LanguageAssets.h"
#include "window/Program.h"
#include "window/PictureStore.h"
#include "window/SidePanel.h"
#include "window/WindowPosition.h"

namespace window {

namespace {

// How long a later launch waits for a starting instance to show its window.
constexpr uint64_t kStartingInstanceWaitMs = 2000;
constexpr int kStartingInstancePollMs = 50;

// Another instance runs: ask it to bring its window to the front. One that is
// still starting has published no address yet; wait a little for it, or run
// instead should it end meanwhile. True when this launch is to run after all.
bool ActivateRunningInstance(Program& p) {
    platform::Backend& backend = p.app.Backend();
    const uint64_t until = backend.NowMs() + kStartingInstanceWaitMs;
    for (;;) {
        if (std::optional<std::string> address = p.instanceLock->HolderAddress()) {
            backend.RequestActivation(*address);  // unreachable (another display): nothing more to do
            return false;
        }
        if (backend.NowMs() >= until) return false;
        platform::Event ignored;  // this launch has no window: only the time passes
        backend.WaitEvent(ignored, kStartingInstancePollMs);
        if (p.instanceLock->Acquire()) return true;
    }
}

// A second instance ends here, before any window exists.
bool Form_Initialize(Program& p) {
    p.instanceLock = std::make_unique<platform::InstanceLock>(p.env.lockPath, p.env.lockFallbacks);
    if (!p.instanceLock->Acquire() && !ActivateRunningInstance(p)) return false;
    if (!p.instanceLock->Held())
        std::fprintf(stderr, "%s: no lock file could be opened (%s); running without the single-instance guard\n",
                     kAppTitle, p.env.lockPath.c_str());
    return true;
}

void Form_Load(Program& p) {
    p.AppPath = p.env.programFolder;
    if (!p.AppPath.empty() && p.AppPath.back() == '/') p.AppPath.pop_back();
    p.HelpFile = LocalisedHelpFile(p.AppPath, kHelpFile);

    ReadStoredPosition(p);

    FrmMain& f = *p.frmMain;
    f.SetCaption(WindowCaption());
    SetSidePanelTexts(f);
    f.Show();

    f.Picture3->PaintPicture(*p.Form2->Picture4, 0, 0, 450, 10);

    game::InitGameState();
    flow::StartNewBoard(*p.game);
}

}  // namespace

StartupEnv StartupEnv::ForUser() {
    const std::string folder = platform::ProgramFolder();
    return {platform::SettingsStore::DefaultPath(kAppTitle), platform::InstanceLock::DefaultPath(kAppTitle),
            platform::InstanceLock::FallbackPaths(kAppTitle), folder, platform::LanguagesFromEnvironment(),
            platform::LocaleFolder(folder)};
}

Program::Program(platform::Backend& backend, StartupEnv startupEnv) : app(backend), env(std::move(startupEnv)) {}

int32_t RoundToLong(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

bool Main(Program& p) {
    if (!Form_Initialize(p)) {
        p.instanceLock.reset();
        return false;
    }
    p.app.SetTitle(kAppTitle);
    platform::UseLanguages(p.env.languages, p.env.localeFolder);
    if (p.env.settingsPath.empty())
        std::fprintf(stderr, "%s: no home folder; the window position will not be kept\n", kAppTitle);
    HandPointer hand = LoadHandPointer();
    SetUpDisplay(p.app, hand);
    p.settings = std::make_unique<platform::SettingsStore>(p.env.settingsPath);
    if (!p.Form2) p.Form2 = LoadForm2();  // a store given beforehand is kept
    p.frmMain = std::make_unique<FrmMain>(p.app, std::move(hand));
    p.frmMain->ResizeEvent = [&p] { Form_Resize(p); };
    p.frmMain->UnloadEvent = [&p] { Form_Unload(p); };
    p.app.ScreenChanged = [&p] { KeepOnScreen(p); };
    HookUpMainWindow(p);
    Form_Load(p);
    // Only now is there a window for a later launch to bring forward.
    p.instanceLock->Publish(p.app.Backend().AcceptActivation(p.frmMain->Window()));
    return true;
}

void ConfirmExit(Program& p) {
    if (!p.frmMain) return;
    ui::MsgResult answer = ui::MessageBox(p.app, p.frmMain.get(), ui::Tr("你确定要关闭并结束程序吗？"), ui::MsgButtons::YesNo,
                                          ui::MsgIcon::Question, 1, p.app.Title());
    if (answer != ui::MsgResult::Yes || !p.frmMain) return;
    p.frmMain->Timer1->SetEnabled(false);
    p.frmMain->Timer2->SetEnabled(false);
    p.frmMain->Unload();
    p.app.Quit();
    if (p.EndNow) p.EndNow();
}

}  // namespace window
