/*
 * Runs the forms' event loop over a backend, keeps the registered forms, the modal stack,
 * repeating timers and a font cache. Each loop entry point is built on Step, which fires due
 * timers, presents every form, then waits for one event no later than the next timer deadline or a
 * caller's limit. Dispatch routes session and screen events to the hook members and sends other
 * events to the form that owns the window, but while a modal box is open it drops input for every
 * other window. Timers live in slots shared by pointer so that a handler may stop its own timer.
 */
#include "ui/App.h"

#include <algorithm>
#include <climits>

#include "ui/Form.h"
#include "ui/Tr.h"

namespace ui {

App::App(platform::Backend& backend) : backend_(backend) {}

App::~App() = default;

// --- loop ---

void App::Run() {
    // Each form is asked again on every pass, because an event handler may load or unload forms.
    auto anyLoaded = [this] {
        return std::any_of(forms_.begin(), forms_.end(), [](Form* f) { return f->IsLoaded(); });
    };
    while (!quit_ && anyLoaded())
        if (!Step(std::nullopt)) break;
}

// Never blocks: it handles only events already queued, then fires due timers and presents. The
// drain stops as soon as a handler calls Quit.
void App::DoEvents() {
    platform::Event e;
    while (!quit_ && backend_.PollEvent(e)) Dispatch(e);
    FireDueTimers();
    PresentAll();
}

// pred is checked before every step, so a condition that already holds returns true without any
// waiting. When Step reports that nothing can ever happen, pred gets one last check.
bool App::RunUntil(const std::function<bool()>& pred) {
    for (;;) {
        if (pred()) return true;
        if (quit_) return false;
        if (!Step(std::nullopt)) return pred();
    }
}

// Passing end as Step's limit caps each wait. For example, with Now() at 1000 and ms at 250, end
// is 1250, so a step with no earlier timer waits only until 1250. The DoEvents calls on each side
// handle what is already pending and what fell due at the end.
void App::RunFor(uint64_t ms) {
    uint64_t end = Now() + ms;
    DoEvents();
    while (!quit_ && Now() < end)
        if (!Step(end)) break;
    DoEvents();
}

bool App::Step(std::optional<uint64_t> limit) {
    FireDueTimers();
    PresentAll();
    std::optional<uint64_t> next = NextDeadline();
    // The caller's limit replaces the timer deadline when it is earlier or when no timer is
    // scheduled.
    if (limit && (!next || *limit < *next)) next = limit;
    int timeout = -1;
    if (next) {
        uint64_t now = Now();
        // A deadline that has already passed gives a zero wait. For example, next at 1500 and now
        // at 1200 wait 300 ms. The wait is clamped to INT_MAX because the backend takes an int.
        uint64_t wait = *next > now ? *next - now : 0;
        timeout = static_cast<int>(std::min<uint64_t>(wait, INT_MAX));
    }
    platform::Event e;
    if (backend_.WaitEvent(e, timeout)) {
        Dispatch(e);
    } else if (timeout < 0) {
        return false;  // nothing queued and nothing scheduled: nothing can ever happen
    }
    // The wait may have crossed a timer deadline, and the dispatched event may have changed what
    // needs painting.
    FireDueTimers();
    PresentAll();
    return true;
}

bool App::IsInputEvent(const platform::Event& e) const {
    using T = platform::EventType;
    switch (e.type) {
        case T::MouseDown: case T::MouseUp: case T::MouseMove: case T::DoubleClick:
        case T::KeyDown: case T::KeyUp: case T::Char: case T::CloseRequested: case T::DragStarted:
            return true;
        default:
            return false;
    }
}

void App::Dispatch(const platform::Event& e) {
    if (e.type == platform::EventType::Quit) {
        if (SessionQuit) {
            SessionQuit();
        } else {
            // The loop walks a reversed copy and checks that each form is still registered,
            // because unloading one form may unregister others.
            std::vector<Form*> forms(forms_.rbegin(), forms_.rend());
            for (Form* f : forms)
                if (std::find(forms_.begin(), forms_.end(), f) != forms_.end()) f->Unload();
            Quit();
        }
        return;
    }
    if (e.type == platform::EventType::ScreenChanged) {
        if (ScreenChanged) ScreenChanged();
        return;
    }
    // A modal box takes all input; the other windows still paint and tick.
    Form* modal = TopModal();
    if (modal && IsInputEvent(e) && e.window != modal->Window()) {
        // A press on the owner would take the keyboard from the box: give it back.
        using T = platform::EventType;
        if (e.type == T::MouseDown || e.type == T::DoubleClick || e.type == T::DragStarted)
            backend_.RaiseWindow(modal->Window());
        return;
    }
    if (Form* f = FindForm(e.window)) f->HandleEvent(e);
}

// --- forms ---

Form* App::FindForm(platform::WindowId window) const {
    // Window 0 never maps to a form.
    if (window == 0) return nullptr;
    for (Form* f : forms_)
        if (f->Window() == window) return f;
    return nullptr;
}

void App::RegisterForm(Form* form) {
    // Registering the same form twice has no effect.
    if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) forms_.push_back(form);
}

void App::UnregisterForm(Form* form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    // A form that goes away also leaves the modal stack, so TopModal never returns it.
    PopModal(form);
}

void App::PresentAll() {
    std::vector<Form*> forms = forms_;  // a paint may load or unload a form
    for (Form* f : forms)
        if (std::find(forms_.begin(), forms_.end(), f) != forms_.end()) f->Flush();
}

void App::PushModal(Form* form) { modal_.push_back(form); }

void App::PopModal(Form* form) { modal_.erase(std::remove(modal_.begin(), modal_.end(), form), modal_.end()); }

// --- timers ---

uint64_t App::StartTimer(int intervalMs, std::function<void()> callback) {
    auto slot = std::make_shared<TimerSlot>();
    // The interval is at least 1 ms, so a zero or negative interval cannot make the timer come due
    // again on every pass. Handles count up from 1 and are never reused by this App.
    slot->interval = std::max(intervalMs, 1);
    slot->deadline = Now() + static_cast<uint64_t>(slot->interval);
    slot->callback = std::move(callback);
    uint64_t id = nextTimer_++;
    timers_[id] = std::move(slot);
    return id;
}

void App::StopTimer(uint64_t handle) { timers_.erase(handle); }

std::optional<uint64_t> App::NextDeadline() const {
    std::optional<uint64_t> best;
    for (const auto& [id, slot] : timers_)
        if (!slot->running && (!best || slot->deadline < *best)) best = slot->deadline;
    return best;
}

bool App::FireDueTimers() {
    uint64_t now = Now();
    std::vector<std::pair<uint64_t, uint64_t>> due;  // deadline, id
    for (const auto& [id, slot] : timers_)
        if (!slot->running && slot->deadline <= now) due.emplace_back(slot->deadline, id);
    // Due timers fire in deadline order, and by handle when deadlines are equal.
    std::sort(due.begin(), due.end());
    bool fired = false;
    for (const auto& [deadline, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // stopped by an earlier handler
        std::shared_ptr<TimerSlot> slot = it->second;  // keeps the callback alive if stopped inside
        // Both conditions are checked again, because an earlier callback may have run a nested
        // loop that already fired this timer.
        if (slot->running || slot->deadline > Now()) continue;
        // Keep the cadence; a timer that fell far behind does not catch up with a burst.
        slot->deadline += static_cast<uint64_t>(slot->interval);
        // For example, with interval 100 and deadline 1000, a tick at 1050 moves the deadline to
        // 1100. At 1350, 1100 has already passed, so the deadline becomes 1450.
        if (slot->deadline <= Now()) slot->deadline = Now() + static_cast<uint64_t>(slot->interval);
        // While running is set, this timer neither fires again nor counts toward NextDeadline.
        slot->running = true;
        slot->callback();
        slot->running = false;
        fired = true;
    }
    return fired;
}

// --- fonts ---

// Message boxes and tool tips: the Song face for the program's own texts, DejaVu Sans for translations.
std::shared_ptr<const gfx::Font> App::DefaultFont() {
    // The face depends on whether translations are in use, and the size is 9 points.
    return GetFont(gfx::FontDesc{Translated() ? "DejaVu Sans" : "SimSun", 9.0});
}

std::shared_ptr<const gfx::Font> App::GetFont(const gfx::FontDesc& desc) {
    // A linear search compares whole descriptions. A miss creates the font once and keeps it for
    // the life of the App.
    for (auto& [d, f] : fonts_)
        if (d == desc) return f;
    std::shared_ptr<const gfx::Font> font = gfx::Font::Create(desc);
    fonts_.emplace_back(desc, font);
    return font;
}

}  // namespace ui
