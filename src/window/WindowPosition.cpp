#include "window/WindowPosition.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "platform/SettingsStore.h"
#include "ui/App.h"
#include "window/AppInfo.h"
#include "window/FrmMain.h"
#include "window/Program.h"
#include "window/Startup.h"

namespace window {

namespace {

constexpr int kWindowWidthTwips = 11385;
constexpr int kWindowHeightTwips = 8535;
constexpr float kTwipsPerPixel = 15.0f;

// A stored coordinate that reads as a number, rounded halves to even.
std::optional<int32_t> StoredTwips(platform::SettingsStore& settings, const char* key) {
    auto text = settings.Get(kSettingsSection, key);
    if (!text) return std::nullopt;
    double v = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    while (first < last && *first == ' ') ++first;
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end == first || !std::isfinite(v) || std::fabs(v) > 2147483647.0) return std::nullopt;
    while (end < last && *end == ' ') ++end;
    if (end != last) return std::nullopt;
    return RoundToLong(v);
}

// Screen less window, in twips: the largest left and top edge that keeps the
// right and bottom edges on the screen (negative when the window is larger).
struct Room {
    float x, y;
};

Room ScreenRoom(Program& p) {
    platform::Backend& be = p.app.Backend();
    const gfx::Point screen = be.ScreenSize();
    const float scale = static_cast<float>(be.Scale());
    return {screen.x * kTwipsPerPixel - p.frmMain->Width() * scale,
            screen.y * kTwipsPerPixel - p.frmMain->Height() * scale};
}

// The upper bound goes first and zero last, so on a screen smaller than the
// window the top-left corner (title bar, time bar, level line) stays on it and
// the rest hangs off the right and bottom. With room to spare the order is moot.
int32_t ClampToScreen(int32_t v, float room) {
    if (v > room) v = RoundToLong(room);
    if (v < 0) v = 0;
    return v;
}

}  // namespace

void ReadStoredPosition(Program& p) {
    // Centred at the magnified size; the position stays screen twips.
    const gfx::Point screen = p.app.Backend().ScreenSize();
    const int scale = p.app.Backend().Scale();
    p.MainX = (screen.x * 15 - kWindowWidthTwips * scale) / 2;
    p.MainY = (screen.y * 15 - kWindowHeightTwips * scale) / 2;
    p.MainX = StoredTwips(*p.settings, kKeyX).value_or(p.MainX);
    p.MainY = StoredTwips(*p.settings, kKeyY).value_or(p.MainY);
}

void PlaceWindow(Program& p) {
    const Room room = ScreenRoom(p);
    p.MainX = ClampToScreen(p.MainX, room.x);
    p.MainY = ClampToScreen(p.MainY, room.y);
    p.frmMain->Move(static_cast<float>(p.MainX), static_cast<float>(p.MainY));
}

void MinimiseWindow(Program& p) {
    p.MainX = RoundToLong(p.frmMain->Left());
    p.MainY = RoundToLong(p.frmMain->Top());
    p.frmMain->Minimize();
}

void KeepOnScreen(Program& p) {
    // A minimised window is placed by the layout pass that its restore runs.
    if (!p.frmMain || p.frmMain->GetWindowState() == ui::WindowState::Minimized) return;
    FrmMain& f = *p.frmMain;
    const Room room = ScreenRoom(p);
    const int32_t x = RoundToLong(f.Left());
    const int32_t y = RoundToLong(f.Top());
    const int32_t nx = ClampToScreen(x, room.x);
    const int32_t ny = ClampToScreen(y, room.y);
    if (nx != x || ny != y) f.Move(static_cast<float>(nx), static_cast<float>(ny));
}

void Form_Unload(Program& p) {
    if (!p.frmMain || !p.settings) return;
    // The actual position, in twips, in the shortest form that reads back the same.
    auto text = [](float twips) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, twips);
        return std::string(buf, ec == std::errc() ? end : buf);
    };
    gfx::Rect r = p.frmMain->Bounds();
    p.settings->Set(kSettingsSection, kKeyX, text(static_cast<float>(r.left) * kTwipsPerPixel));
    p.settings->Set(kSettingsSection, kKeyY, text(static_cast<float>(r.top) * kTwipsPerPixel));
    p.settings->Save();
}

}  // namespace window
