/*
 * Manages a form's life cycle and its native window. The constructor registers the form with the
 * App. Load runs Initialize once, then creates the backend window and framebuffer and raises Load.
 * Show makes the window visible and presents everything. Unload asks QueryUnload, records where
 * the window was and destroys it, so a later Load can recreate it. Window operations reach the
 * backend only while a window exists, while the form's own fields keep the state either way.
 * Unhook and Disown clear the handles that point into a control subtree: Unhook clears focus,
 * capture, press and tool tip, and Disown clears the buttons.
 */
#include "ui/Form.h"

#include <algorithm>

#include "ui/App.h"

namespace ui {

// Registration here is paired with UnregisterForm in the destructor.
Form::Form(App& app, std::string name) : SurfaceControl(nullptr, std::move(name)), app_(app) {
    app_.RegisterForm(this);
}

Form::~Form() {
    // The pending tool tip timer is stopped first because its callback captures this; the native
    // window and the App registration go next.
    if (toolTipTimer_) app_.StopTimer(toolTipTimer_);
    if (window_) app_.Backend().DestroyWindow(window_);
    window_ = 0;
    app_.UnregisterForm(this);
    // Children go while this is still a Form, so they can drop their references.
    while (!owned_.empty()) owned_.pop_back();
    // Whatever is still listed as a child after owned_ is emptied is detached: Unhook drops every
    // handle into its subtree and container_ is nulled so it no longer refers to this form.
    for (Control* c : Children()) {
        Unhook(c);
        c->container_ = nullptr;
    }
    children_.clear();
}

// --- life cycle ---

void Form::Load() {
    // Load does nothing while loaded; Initialize runs only on the first Load, not again after
    // Unload, because Unload never resets initialized_.
    if (loaded_) return;
    if (!initialized_) {
        initialized_ = true;
        OnInitialize();
        // If an Initialize handler requested quitting, no window is created and loaded_ stays
        // false; Show checks loaded_ again for this case.
        if (app_.QuitRequested()) return;
    }
    // The window exists before OnLoad, so Load handlers can already use Window().
    CreateNativeWindow();
    loaded_ = true;
    OnLoad();
}

void Form::CreateNativeWindow() {
    platform::WindowSpec spec;
    spec.title = Caption();
    spec.x = Bounds().left;
    spec.y = Bounds().top;
    // The backend always gets at least 1x1 pixels, even for a zero or negative size.
    spec.width = std::max(PixelWidth(), 1);
    spec.height = std::max(PixelHeight(), 1);
    spec.taskbarEntry = taskbar_;
    // The owner id is 0 when there is no owner form or its window is not created yet.
    spec.owner = ownerForm_ ? ownerForm_->Window() : 0;
    spec.icon = icon_.get();
    window_ = app_.Backend().CreateWindow(spec);
    // SetBounds made the framebuffer; clearing it in place keeps a second
    // full-window bitmap from existing even briefly.
    if (framebuffer_.Width() == PixelWidth() && framebuffer_.Height() == PixelHeight())
        framebuffer_.Fill(0xFFFFFF);
    else
        AllocateFramebuffer(PixelWidth(), PixelHeight());
    // On a press the backend asks whether (x, y) starts a window drag; DragAt answers by hit
    // testing the controls.
    app_.Backend().SetHitTest(window_, [this](int x, int y) { return DragAt(x, y); });
}

// Negative sizes give an empty bitmap, and InvalidateArea then clips every rectangle to nothing.
void Form::AllocateFramebuffer(int width, int height) {
    framebuffer_ = gfx::Bitmap();  // the old one goes first: the next compose redraws it all
    framebuffer_ = gfx::Bitmap(std::max(width, 0), std::max(height, 0));
}

void Form::Show() {
    // A Load stopped by a quit request leaves loaded_ false, so Show returns without a window.
    if (!loaded_) Load();
    if (!loaded_) return;
    // When already shown, Show only raises the window. After Hide the steps below run again, but
    // Resize is raised only on the first Show after each Load.
    if (shown_) {
        app_.Backend().RaiseWindow(window_);
        return;
    }
    app_.Backend().ShowWindow(window_);
    shown_ = true;
    if (!resizedOnce_) {
        resizedOnce_ = true;
        OnResize();
    }
    // The full invalidation and Flush present everything; nothing could be presented earlier
    // because Flush does nothing while shown_ is false.
    ApplyOutline();
    UpdateDefaultLook();
    InvalidateArea({0, 0, PixelWidth(), PixelHeight()});
    Flush();
}

void Form::Hide() {
    if (!shown_) return;
    // The tool tip is cleared so a stale box is not composed when the form is shown again.
    HideToolTip();
    app_.Backend().HideWindow(window_);
    shown_ = false;
}

bool Form::Unload() {
    if (!loaded_) return true;
    int cancel = 0;
    // A handler sets cancel to nonzero to keep the form loaded, and then nothing is torn down.
    OnQueryUnload(cancel);
    if (cancel) return false;
    // The position is read back before destruction because the user may have moved the window; a
    // later Load creates the window at these bounds.
    if (window_) {
        gfx::Point p = app_.Backend().GetWindowPosition(window_);
        bounds_ = gfx::Rect::FromSize(p.x, p.y, PixelWidth(), PixelHeight());
    }
    OnUnload();
    HideToolTip();
    if (window_) app_.Backend().DestroyWindow(window_);
    window_ = 0;
    // Resetting these makes the next Load and Show behave like the first, Resize included; pending
    // dirty rectangles are dropped because Show invalidates everything anyway.
    loaded_ = shown_ = false;
    resizedOnce_ = false;
    pressed_ = nullptr;
    capture_ = nullptr;
    dirty_.clear();
    app_.PopModal(this);
    return true;
}

void Form::OnInitialize() {
    // Each hook raises its event only when a handler is set; subclasses can override the hook
    // instead.
    if (InitializeEvent) InitializeEvent();
}
void Form::OnLoad() {
    if (LoadEvent) LoadEvent();
}
void Form::OnResize() {
    if (ResizeEvent) ResizeEvent();
}
void Form::OnQueryUnload(int& cancel) {
    if (QueryUnloadEvent) QueryUnloadEvent(cancel);
}
void Form::OnUnload() {
    if (UnloadEvent) UnloadEvent();
}

// --- window ---

void Form::SetCaption(const std::string& caption) {
    Control::SetCaption(caption);
    // Without a window, CreateNativeWindow picks up Caption() later.
    if (window_) app_.Backend().SetWindowTitle(window_, caption);
}

void Form::SetIcon(std::shared_ptr<const gfx::Bitmap> icon) {
    icon_ = std::move(icon);
    // A null icon is stored but not sent to an existing window.
    if (window_ && icon_) app_.Backend().SetWindowIcon(window_, *icon_);
}

void Form::Minimize() {
    // The backend is told even when the state already says Minimized; Resize is raised only on an
    // actual change of state.
    if (window_) app_.Backend().MinimizeWindow(window_);
    if (windowState_ == WindowState::Minimized) return;
    HideToolTip();
    windowState_ = WindowState::Minimized;
    OnResize();
}

void Form::Restore() {
    if (window_) app_.Backend().RestoreWindow(window_);
    if (windowState_ == WindowState::Normal) return;
    windowState_ = WindowState::Normal;
    OnResize();
    InvalidateArea({0, 0, PixelWidth(), PixelHeight()});
}

void Form::Activate() {
    if (!window_ || !shown_) return;
    if (windowState_ == WindowState::Minimized) Restore();
    app_.Backend().ActivateWindow(window_);
    Form* top = app_.TopModal();
    // A modal form on top is activated after this one so that it ends up in front.
    if (top && top != this && top->Window()) app_.Backend().ActivateWindow(top->Window());
}

void Form::SetOutline(std::optional<gfx::Region> outline) {
    outline_ = std::move(outline);
    // When the form is not shown, Show applies the outline later.
    if (shown_) ApplyOutline();
}

void Form::ApplyOutline() {
    if (!window_) return;
    // Without an outline, the shape is reset to the full client rectangle, which undoes an earlier
    // outline.
    if (outline_)
        app_.Backend().SetWindowShape(window_, *outline_);
    else
        app_.Backend().SetWindowShape(window_, gfx::Region::FromRect(0, 0, PixelWidth(), PixelHeight()));
    InvalidateArea({0, 0, PixelWidth(), PixelHeight()});
}

void Form::SetBounds(const gfx::Rect& r) {
    // Size and position are compared separately so that unchanged parts make no backend calls;
    // moving a 200x100 form keeps its surface and framebuffer.
    bool resized = r.Width() != PixelWidth() || r.Height() != PixelHeight();
    bool moved = r.left != Bounds().left || r.top != Bounds().top;
    if (resized) {
        ResizeSurface(r.Width(), r.Height());
        AllocateFramebuffer(r.Width(), r.Height());
    }
    bounds_ = r;
    if (window_) {
        if (moved) app_.Backend().SetWindowPosition(window_, r.left, r.top);
        if (resized) app_.Backend().SetWindowSize(window_, std::max(r.Width(), 1), std::max(r.Height(), 1));
    }
    if (resized) {
        // Old dirty rectangles belong to the old size; clearing them and invalidating the whole
        // new area makes the next Flush repaint everything. Resize is raised only while shown,
        // since Show raises it on the first display.
        dirty_.clear();
        InvalidateArea({0, 0, r.Width(), r.Height()});
        if (shown_) OnResize();
    }
}

// --- focus and default look ---

void Form::SetDefaultButton(Control* c) {
    defaultButton_ = c;
    UpdateDefaultLook();
}

void Form::SetCancelButton(Control* c) { cancelButton_ = c; }

Control* Form::DisplayedDefault() const {
    // A focused control that acts as a button is drawn as the default instead of the set default
    // button, and Enter goes to it.
    if (focus_ && focus_->ActsAsButton()) return focus_.get();
    return defaultButton_.get();
}

void Form::UpdateDefaultLook() {
    Control* now = DisplayedDefault();
    // Controls are notified only when the displayed default changes: first the old one, then the
    // new one.
    if (displayedDefault_ == now) return;
    Control* old = displayedDefault_.get();
    displayedDefault_ = now;
    if (old) old->OnAmbientChanged("DisplayAsDefault");
    if (now) now->OnAmbientChanged("DisplayAsDefault");
}

void Form::SetFocusTo(Control* c) {
    // The new control gets GotFocus only if focus_ still points at it after the old one's
    // LostFocus handler, which may move the focus elsewhere.
    if (focus_ == c) return;
    Control* old = focus_.get();
    focus_ = c;
    if (old) old->OnLostFocus();
    if (c && focus_ == c) c->OnGotFocus();
    UpdateDefaultLook();
}

void Form::SetCaptureTo(Control* c) {
    capture_ = c;
    // The backend keeps capturing the mouse while either an explicit capture or a press is active,
    // so releasing the capture during a press keeps the window captured.
    if (window_) app_.Backend().CaptureMouse(c || pressed_ ? window_ : 0);
}

std::vector<Control*> Form::TabOrder() const {
    std::vector<Control*> out;
    // Tree order first, so equal tab indexes keep their placement order.
    std::function<void(const Control*)> walk = [&](const Control* p) {
        for (Control* c : p->Children()) {
            if (!c->Visible()) continue;
            // Controls that cannot take the focus are still walked into; hidden ones are skipped
            // together with their descendants.
            if (c->CanGetFocus() && c->TabStop() && c->IsEffectivelyEnabled()) out.push_back(c);
            walk(c);
        }
    };
    walk(this);
    // Stable sorting keeps equal indexes in tree order: A, B, C with indexes 2, 1, 1 give B, C, A.
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    return out;
}

void Form::FocusNext(bool backwards) {
    std::vector<Control*> order = TabOrder();
    if (order.empty()) return;
    // If the focus is on no control in the order, forward starts at the first and backward at the
    // last. With three controls, forward from index 2 gives (2+1)%3=0 and backward from 0 gives
    // (0+3-1)%3=2.
    auto it = std::find(order.begin(), order.end(), focus_.get());
    size_t n = order.size();
    size_t next;
    if (it == order.end())
        next = backwards ? n - 1 : 0;
    else {
        size_t i = static_cast<size_t>(it - order.begin());
        next = backwards ? (i + n - 1) % n : (i + 1) % n;
    }
    SetFocusTo(order[next]);
}

// --- letting go of controls ---

void Form::UnhookOne(Control* c) {
    // The default look is recomputed because the focused control may have been drawn as the
    // default.
    if (focus_ == c) {
        focus_ = nullptr;
        UpdateDefaultLook();
    }
    if (capture_ == c) SetCaptureTo(nullptr);
    if (pressed_ == c) pressed_ = nullptr;
    if (toolTipFor_ == c) HideToolTip(), toolTipFor_ = nullptr;
}

void Form::Unhook(Control* c) {
    // Unhooking the form itself does nothing.
    if (c == this) return;
    UnhookOne(c);
    for (Control* child : c->Children()) Unhook(child);
}

void Form::Disown(Control* c) {
    // within is true when r points at c or at any control inside c, found by walking the
    // containers up from r.
    auto within = [c](const ControlRef& r) {
        for (const Control* x = r.get(); x; x = x->Container())
            if (x == c) return true;
        return false;
    };
    // Focus, capture and press are left to Unhook.
    for (ControlRef* r : {&defaultButton_, &cancelButton_, &displayedDefault_})
        if (within(*r)) *r = nullptr;
}

}  // namespace ui
