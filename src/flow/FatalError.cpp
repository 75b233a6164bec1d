#include <cstdlib>

#include "flow/GameWindow.h"
#include "ui/App.h"
#include "ui/MessageBox.h"
#include "ui/Tr.h"

namespace flow {

void GameWindow::ProgramError() {
    GameWindow& w = *this;
    ui::MessageBox(w.app, &w.frmMain, ui::Tr("程序执行错误!"), ui::MsgButtons::Ok, ui::MsgIcon::None, 0,
                   w.app.Title());
    // Ends at once: no unload handling, so the window position is not saved.
    std::_Exit(1);
}

}  // namespace flow
