/*
 * Stands in for a window system in tests: windows are records in a map keyed by id, scripted input
 * waits in a deque until TakeEvent hands it out, and outside effects are appended to vectors for
 * the test to read. Every size, shape and picture handed in at 1x is multiplied by scale_, and
 * mouse positions go the other way, back to logical pixels through ToLogical, when delivered.
 * Destroyed windows stay in the map, marked, so tests can still inspect them until
 * ForgetDestroyedWindows drops them. Time is nowMs_, which moves only through AdvanceClock or a
 * WaitEvent that finds nothing to deliver.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <stdexcept>

#include "platform/DisplayScale.h"

namespace platform {

namespace {

// These carry window pixels and move the pointer in TakeEvent; MouseLeft is handled there
// separately and only clears the pointer window.
bool IsMouseEvent(EventType t) {
    return t == EventType::MouseDown || t == EventType::MouseUp || t == EventType::MouseMove ||
           t == EventType::DoubleClick;
}

Event WindowEvent(EventType type, WindowId w) {
    Event e;
    e.type = type;
    e.window = w;
    return e;
}

}  // namespace

Event HeadlessBackend::MouseEvent(EventType type, WindowId w, int x, int y, int button, int shift) {
    Event e;
    e.type = type;
    e.window = w;
    e.x = x;
    e.y = y;
    e.button = button;
    e.shift = shift;
    return e;
}

HeadlessBackend::HeadlessBackend() = default;

// Answers null for ids never created and for destroyed ones, so every Backend call on a destroyed
// window does nothing, while Window() and Exists() still see the record.
HeadlessWindow* HeadlessBackend::Find(WindowId w) {
    auto it = windows_.find(w);
    if (it == windows_.end() || it->second.destroyed) return nullptr;
    return &it->second;
}

// Ids come from nextId_ and are never reused, even after ForgetDestroyedWindows. A spec of 200x100
// at scale 2 gives a 400x200 window; a negative size is clamped only for the bitmap. No event is
// queued until ShowWindow.
WindowId HeadlessBackend::CreateWindow(const WindowSpec& spec) {
    HeadlessWindow win;
    win.id = nextId_++;
    win.spec = spec;
    win.title = spec.title;
    win.position = {spec.x, spec.y};
    win.width = spec.width * scale_;
    win.height = spec.height * scale_;
    win.hasIcon = spec.icon != nullptr;
    win.screen = gfx::Bitmap(std::max(win.width, 0), std::max(win.height, 0), 0);
    WindowId id = win.id;
    windows_.emplace(id, std::move(win));
    return id;
}

// The record is kept and marked rather than erased; the hit test is dropped so a later TakeEvent
// cannot start a drag on it.
void HeadlessBackend::DestroyWindow(WindowId w) {
    if (HeadlessWindow* win = Find(w)) {
        win->destroyed = true;
        win->shown = false;
        win->hitTest = nullptr;
    }
    if (capture_ == w) capture_ = 0;
    if (pointerWindow_ == w) pointerWindow_ = 0;
    // Events still queued for a destroyed window are dropped, as a real backend would.
    std::erase_if(queue_, [w](const Event& e) { return e.window == w; });
}

// A second Show of a shown window queues nothing; the first queues Shown then Exposed.
void HeadlessBackend::ShowWindow(WindowId w) {
    HeadlessWindow* win = Find(w);
    if (!win || win->shown) return;
    win->shown = true;
    Queue(WindowEvent(EventType::Shown, w));
    Queue(WindowEvent(EventType::Exposed, w));
}

// Unlike ShowWindow, hiding queues no event.
void HeadlessBackend::HideWindow(WindowId w) {
    if (HeadlessWindow* win = Find(w)) win->shown = false;
    if (pointerWindow_ == w) pointerWindow_ = 0;
}

void HeadlessBackend::MinimizeWindow(WindowId w) {
    HeadlessWindow* win = Find(w);
    if (!win || win->minimized) return;
    win->minimized = true;
    Queue(WindowEvent(EventType::Minimized, w));
}

// Only a minimized window queues Restored and Exposed, which lets ActivateWindow call this on any
// window.
void HeadlessBackend::RestoreWindow(WindowId w) {
    HeadlessWindow* win = Find(w);
    if (!win || !win->minimized) return;
    win->minimized = false;
    Queue(WindowEvent(EventType::Restored, w));
    Queue(WindowEvent(EventType::Exposed, w));
}

bool HeadlessBackend::IsMinimized(WindowId w) {
    HeadlessWindow* win = Find(w);
    return win && win->minimized;
}

void HeadlessBackend::RaiseWindow(WindowId w) {
    if (HeadlessWindow* win = Find(w)) ++win->raiseCount;
}

void HeadlessBackend::SetWindowTitle(WindowId w, const std::string& title) {
    if (HeadlessWindow* win = Find(w)) win->title = title;
}

void HeadlessBackend::SetWindowIcon(WindowId w, const gfx::Bitmap&) {
    if (HeadlessWindow* win = Find(w)) win->hasIcon = true;
}

void HeadlessBackend::SetWindowPosition(WindowId w, int x, int y) {
    if (HeadlessWindow* win = Find(w)) win->position = {x, y};
}

gfx::Point HeadlessBackend::GetWindowPosition(WindowId w) {
    HeadlessWindow* win = Find(w);
    return win ? win->position : gfx::Point{};
}

// At scale 2, 100x50 becomes 200x100; the overlap of old and new is copied pixel by pixel and any
// new area is zero.
void HeadlessBackend::SetWindowSize(WindowId w, int width, int height) {
    HeadlessWindow* win = Find(w);
    if (!win) return;
    width *= scale_;
    height *= scale_;
    win->width = width;
    win->height = height;
    // Like a real window: what was shown is kept where it still fits.
    gfx::Bitmap grown(std::max(width, 0), std::max(height, 0), 0);
    for (int y = 0; y < std::min(height, win->screen.Height()); ++y)
        for (int x = 0; x < std::min(width, win->screen.Width()); ++x) grown.SetRaw(x, y, win->screen.Raw(x, y));
    win->screen = std::move(grown);
}

void HeadlessBackend::SetWindowShape(WindowId w, const gfx::Region& shape) {
    HeadlessWindow* win = Find(w);
    if (!win) return;
    win->shape = MagnifyRegion(shape, scale_);
    win->hasShape = true;
}

void HeadlessBackend::SetHitTest(WindowId w, HitTest test) {
    if (HeadlessWindow* win = Find(w)) win->hitTest = std::move(test);
}

// The dirty rectangles are in framebuffer (1x) pixels and are clipped to it: at scale 2 on a
// 100x80 framebuffer, {90,70,20,20} becomes {90,70,10,10} and fills 20x20 screen pixels from
// 180,140. lastDirty keeps the list unclipped.
void HeadlessBackend::Present(WindowId w, const gfx::Bitmap& framebuffer, const std::vector<gfx::Rect>& dirty) {
    HeadlessWindow* win = Find(w);
    if (!win) return;
    gfx::Bitmap& scr = win->screen;
    const int s = scale_;
    // A framebuffer of another size replaces the whole screen bitmap with zeros, unlike
    // SetWindowSize, which keeps the overlap.
    if (scr.Width() != framebuffer.Width() * s || scr.Height() != framebuffer.Height() * s)
        scr = gfx::Bitmap(framebuffer.Width() * s, framebuffer.Height() * s, 0);
    const gfx::Rect bounds{0, 0, framebuffer.Width(), framebuffer.Height()};
    for (const gfx::Rect& d : dirty) {
        const gfx::Rect r = d.Intersect(bounds);
        if (!r.Empty()) MagnifyRect(framebuffer, r, s, scr.Data(), static_cast<size_t>(scr.Width()) * 4);
    }
    ++win->presentCount;
    win->lastDirty = dirty;
}

// Every call is recorded, including repeats of the current cursor.
void HeadlessBackend::SetCursor(Cursor c) {
    cursor_ = c;
    cursorHistory_.push_back(c);
}

// Only the hand picture is kept; pictures for other cursors are ignored.
void HeadlessBackend::SetPointerPicture(Cursor c, const gfx::Bitmap& picture, gfx::Point hotSpot) {
    if (c != Cursor::Hand) return;
    handPicture_ = MagnifyBitmap(picture, scale_);
    handHotSpot_ = {hotSpot.x * scale_, hotSpot.y * scale_};
}

// Going through SetCursor puts Custom into the history as well.
void HeadlessBackend::SetCursorImage(const gfx::Bitmap& image, gfx::Point hotSpot) {
    SetCursor(Cursor::Custom);
    cursorImage_ = MagnifyBitmap(image, scale_);
    cursorHotSpot_ = {hotSpot.x * scale_, hotSpot.y * scale_};
}

void HeadlessBackend::CaptureMouse(WindowId w) { capture_ = w; }

// Only the window the pointer was last found over answers. A window at 100,100 with the pointer at
// 140,120 gives offsets 40,20, which ToLogical turns back into logical pixels.
std::optional<gfx::Point> HeadlessBackend::PointerInWindow(WindowId w) {
    const HeadlessWindow* win = Find(w);
    if (!win || pointerWindow_ != w) return std::nullopt;
    return gfx::Point{ToLogical(pointer_.x - win->position.x, scale_), ToLogical(pointer_.y - win->position.y, scale_)};
}

gfx::Point HeadlessBackend::ScreenSize() { return screen_; }

// The loop exists so a swallowed release is skipped and the next event returned in the same call.
bool HeadlessBackend::TakeEvent(Event& e) {
    while (!queue_.empty()) {
        e = queue_.front();
        queue_.pop_front();
        if (IsMouseEvent(e.type)) {
            // The pointer is placed from the raw, magnified position before conversion; an event
            // for a missing or destroyed window is still delivered but leaves the pointer where it
            // was.
            if (HeadlessWindow* win = Find(e.window)) {
                pointer_ = {win->position.x + e.x, win->position.y + e.y};
                pointerWindow_ = e.window;
            }
            e.x = ToLogical(e.x, scale_);
            e.y = ToLogical(e.y, scale_);
        } else if (e.type == EventType::MouseLeft && pointerWindow_ == e.window) {
            pointerWindow_ = 0;
        }
        // This check comes before the drag check, so the release that ends a drag is consumed and
        // never seen by the program.
        if (e.type == EventType::MouseUp && e.button == kLeftButton && dragSwallow_ == e.window) {
            dragSwallow_ = 0;
            continue;
        }
        if (e.type == EventType::MouseDown && e.button == kLeftButton) {
            HeadlessWindow* win = Find(e.window);
            // The hit test receives logical coordinates, since the conversion above has already
            // run.
            if (win && win->hitTest && win->hitTest(e.x, e.y)) {
                e.type = EventType::DragStarted;
                dragSwallow_ = e.window;
            }
        }
        return true;
    }
    return false;
}

bool HeadlessBackend::PollEvent(Event& e) { return TakeEvent(e); }

// The idle hook runs at most once per call.
bool HeadlessBackend::WaitEvent(Event& e, int timeoutMs) {
    if (TakeEvent(e)) return true;
    if (idleHook_) {
        idleHook_(*this);
        if (TakeEvent(e)) return true;
    }
    if (timeoutMs > 0) nowMs_ += static_cast<uint64_t>(timeoutMs);
    return false;
}

// With the base at kStartMs and the clock at kStartMs + 125000, 125 seconds have passed, so this
// answers 5.
int HeadlessBackend::SecondsOfMinute() {
    if (secondsHook_) return secondsHook_();
    return static_cast<int>(((nowMs_ - secondsBaseMs_) / 1000) % 60);
}

void HeadlessBackend::SetSecondsOfMinute(int seconds) {
    // Negative seconds wrap: -5 becomes 55 and the base is set 55000 ms back. The clock never
    // drops below kStartMs, so the subtraction stays above zero.
    secondsBaseMs_ = nowMs_ - static_cast<uint64_t>(((seconds % 60) + 60) % 60) * 1000;
}

void HeadlessBackend::PlaySound(const std::string& path) { sounds_.push_back(path); }

void HeadlessBackend::OpenURL(const std::string& url) { urls_.push_back(url); }

// Destroyed or unknown windows give an empty address.
std::string HeadlessBackend::AcceptActivation(WindowId w) {
    return Exists(w) ? "headless " + std::to_string(w) : std::string();
}

bool HeadlessBackend::RequestActivation(const std::string& address) {
    activationRequests_.push_back(address);
    return true;
}

// Restore queues events only for a minimized window; the raise is counted even when it was not.
void HeadlessBackend::ActivateWindow(WindowId w) {
    HeadlessWindow* win = Find(w);
    if (!win) return;
    RestoreWindow(w);
    ++win->raiseCount;
    activations_.push_back(w);
}

void HeadlessBackend::Push(const Event& e) { Queue(e); }

void HeadlessBackend::MouseDown(WindowId w, int x, int y, int button, int shift) {
    Queue(MouseEvent(EventType::MouseDown, w, x, y, button, shift));
}

void HeadlessBackend::MouseUp(WindowId w, int x, int y, int button, int shift) {
    Queue(MouseEvent(EventType::MouseUp, w, x, y, button, shift));
}

void HeadlessBackend::Move(WindowId w, int x, int y, int buttons, int shift) {
    Queue(MouseEvent(EventType::MouseMove, w, x, y, buttons, shift));
}

void HeadlessBackend::Click(WindowId w, int x, int y, int button, int shift) {
    MouseDown(w, x, y, button, shift);
    MouseUp(w, x, y, button, shift);
}

void HeadlessBackend::DoubleClick(WindowId w, int x, int y) {
    Click(w, x, y);
    Queue(MouseEvent(EventType::DoubleClick, w, x, y, kLeftButton, 0));
    MouseUp(w, x, y);
}

// One Event serves both; only the type changes, so KeyUp carries the same key and shift.
void HeadlessBackend::Key(WindowId w, int vk, int shift) {
    Event e;
    e.type = EventType::KeyDown;
    e.window = w;
    e.key = vk;
    e.shift = shift;
    Queue(e);
    e.type = EventType::KeyUp;
    Queue(e);
}

void HeadlessBackend::Char(WindowId w, char32_t ch) {
    Event e;
    e.type = EventType::Char;
    e.window = w;
    e.ch = ch;
    Queue(e);
}

void HeadlessBackend::Type(WindowId w, const std::u32string& text) {
    for (char32_t ch : text) Char(w, ch);
}

void HeadlessBackend::ChangeScreenSize(int width, int height) {
    SetScreenSize(width, height);
    Event e;
    e.type = EventType::ScreenChanged;
    Queue(e);
}

// x and y keep screen units: TakeEvent converts only mouse events.
void HeadlessBackend::MoveWindowByUser(WindowId w, int x, int y) {
    HeadlessWindow* win = Find(w);
    if (!win) return;
    win->position = {x, y};
    Event e = WindowEvent(EventType::Moved, w);
    e.x = x;
    e.y = y;
    Queue(e);
}

// Ids rise with creation and std::map is ordered by id, so walking backwards tries the newest
// window first. The shape test uses window-local screen pixels, matching the magnified shape.
void HeadlessBackend::SetPointer(int screenX, int screenY) {
    pointer_ = {screenX, screenY};
    pointerWindow_ = 0;
    // The most recently created shown window lies on top.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        const HeadlessWindow& win = it->second;
        if (win.destroyed || !win.shown || win.minimized) continue;
        const int lx = screenX - win.position.x, ly = screenY - win.position.y;
        if (!gfx::Rect{0, 0, win.width, win.height}.Contains(lx, ly)) continue;
        if (win.hasShape && !win.shape.Contains(lx, ly)) continue;
        pointerWindow_ = win.id;
        break;
    }
}

const gfx::Bitmap& HeadlessBackend::Screen(WindowId w) const { return Window(w).screen; }

// Throws std::out_of_range for ids never created or already forgotten; destroyed windows are still
// returned.
const HeadlessWindow& HeadlessBackend::Window(WindowId w) const {
    auto it = windows_.find(w);
    if (it == windows_.end()) throw std::out_of_range("HeadlessBackend: no such window");
    return it->second;
}

bool HeadlessBackend::Exists(WindowId w) const {
    auto it = windows_.find(w);
    return it != windows_.end() && !it->second.destroyed;
}

std::vector<WindowId> HeadlessBackend::OpenWindows() const {
    std::vector<WindowId> ids;
    for (const auto& [id, win] : windows_)
        if (!win.destroyed) ids.push_back(id);
    return ids;
}

// Leaves windows, the event queue, the current cursor and the capture as they are.
void HeadlessBackend::ClearRecords() {
    sounds_.clear();
    urls_.clear();
    cursorHistory_.clear();
    activationRequests_.clear();
    activations_.clear();
}

// Afterwards Window() and Screen() throw for those ids; Find already treated them as absent.
void HeadlessBackend::ForgetDestroyedWindows() {
    std::erase_if(windows_, [](const auto& entry) { return entry.second.destroyed; });
}

}  // namespace platform
