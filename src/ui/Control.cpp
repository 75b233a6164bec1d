/*
 * Implements the control tree that forms and controls share. Each control keeps a raw pointer to
 * its container and a bottom-to-top list of children, and it owns only the children made with Add.
 * Geometry is kept as pixels relative to the container and converted through the container's
 * scale. Focus, capture and painting are delegated to the form at the root of the tree, so a
 * control with no form silently does nothing for them. Destroying a control nulls every ControlRef
 * to it, stops its host timers and cuts loose any children it did not own.
 */
#include "ui/Control.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "ui/App.h"
#include "ui/Form.h"
#include "ui/SurfaceControl.h"

namespace ui {

// SetContainer appends the new control to the container's children, which puts it on top of its
// siblings.
Control::Control(Control* container, std::string name) : name_(std::move(name)) {
    if (container) SetContainer(container);
}

Control::~Control() {
    // Owned children first: they unregister themselves from children_.
    while (!owned_.empty()) owned_.pop_back();
    Form* form = ParentForm();
    // Focus, capture and tool tip let go first, with their usual effects; then
    // every handle to this control reads null.
    if (form) form->Unhook(this);
    *self_ = nullptr;
    // Children it did not own live on outside any form.
    for (Control* c : children_) {
        if (form) form->Disown(c);
        c->container_ = nullptr;
    }
    children_.clear();
    if (!timers_.empty()) {
        // Timers are stopped only while a form, and therefore an App, can still be reached through
        // the container chain.
        if (App* app = GetApp())
            for (auto& [id, handle] : timers_) app->StopTimer(handle);
        timers_.clear();
    }
    if (container_) container_->RemoveChild(this);
}

void Control::RemoveChild(Control* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// Invalidating before the move repaints the old place in the old form, and invalidating after
// repaints the new place. Focus and capture are released while the control still belongs to its
// old form.
void Control::SetContainer(Control* container) {
    if (container == container_) return;
    Invalidate();
    DetachFromForm();
    if (container_) container_->RemoveChild(this);
    container_ = container;
    if (container_) container_->children_.push_back(this);
    Invalidate();
}

Form* Control::ParentForm() {
    Control* c = this;
    while (c->container_) c = c->container_;
    // A tree whose root is not a Form has no form at all.
    return dynamic_cast<Form*>(c);
}

const Form* Control::ParentForm() const { return const_cast<Control*>(this)->ParentForm(); }

App* Control::GetApp() const {
    const Form* f = ParentForm();
    return f ? &f->GetApp() : nullptr;
}

// Searches depth first in bottom-to-top order and returns the first match.
Control* Control::FindChild(std::string_view name) {
    for (Control* c : children_) {
        if (c->name_ == name) return c;
        if (Control* d = c->FindChild(name)) return d;
    }
    return nullptr;
}

void Control::SetBounds(const gfx::Rect& r) {
    if (r == bounds_) return;
    bool resized = r.Width() != bounds_.Width() || r.Height() != bounds_.Height();
    Invalidate();
    bounds_ = r;
    Invalidate();
    // A pure move does not call OnResized.
    if (resized) OnResized();
}

// The root's own offset is never added, because it is the form. For example, a control at (5,5)
// inside a frame at (100,50) maps (0,0) to (105,55).
gfx::Point Control::ToForm(gfx::Point p) const {
    for (const Control* c = this; c->container_; c = c->container_) {
        p.x += c->bounds_.left;
        p.y += c->bounds_.top;
    }
    return p;
}

gfx::Rect Control::FormRect() const {
    // A control with no container is the root, and its client area starts at (0,0).
    if (!container_) return {0, 0, bounds_.Width(), bounds_.Height()};
    gfx::Point o = ToForm({0, 0});
    return gfx::Rect::FromSize(o.x, o.y, bounds_.Width(), bounds_.Height());
}

// A control with no container reads its geometry in twips.
ScaleMode Control::ContainerScale() const { return container_ ? container_->OwnScale() : ScaleMode::Twips; }

float Control::Left() const { return PixelsToScale(bounds_.left, ContainerScale()); }
float Control::Top() const { return PixelsToScale(bounds_.top, ContainerScale()); }
float Control::Width() const { return PixelsToScale(bounds_.Width(), ContainerScale()); }
float Control::Height() const { return PixelsToScale(bounds_.Height(), ContainerScale()); }

// Each setter rebuilds the call to Move from the current values of the other coordinates.
void Control::SetLeft(float v) { Move(v, Top()); }
void Control::SetTop(float v) { Move(Left(), v); }
void Control::SetWidth(float v) { Move(Left(), Top(), v, Height()); }
void Control::SetHeight(float v) { Move(Left(), Top(), Width(), v); }

void Control::Move(float left, float top, std::optional<float> width, std::optional<float> height) {
    ScaleMode s = ContainerScale();
    int x = ScaleToPixels(left, s);
    int y = ScaleToPixels(top, s);
    int w = width ? ScaleToPixels(*width, s) : bounds_.Width();
    int h = height ? ScaleToPixels(*height, s) : bounds_.Height();
    // Negative sizes become 0.
    SetBounds(gfx::Rect::FromSize(x, y, std::max(w, 0), std::max(h, 0)));
}

void Control::SetVisible(bool v) {
    if (v == visible_) return;
    // Invalidate does nothing while the control is hidden, so the first call repaints when hiding
    // and the second when showing.
    Invalidate();
    if (!v) DetachFromForm();
    visible_ = v;
    Invalidate();
}

void Control::SetEnabled(bool e) {
    if (e == enabled_) return;
    if (!e) DetachFromForm();
    enabled_ = e;
    Invalidate();
}

bool Control::IsShownInForm() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::IsEffectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

void Control::ZOrder(int position) {
    if (!container_) return;
    auto& sib = container_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Children run bottom to top, so 0 puts the control last, on top. Any other value puts it
    // first, at the bottom.
    if (position == 0)
        sib.push_back(this);
    else
        sib.insert(sib.begin(), this);
    Invalidate();
}

void Control::SetMouseIcon(std::shared_ptr<const gfx::Bitmap> icon, gfx::Point hotSpot) {
    mouseIcon_ = std::move(icon);
    hotSpot_ = hotSpot;
}

const std::vector<ControlRef>* Control::FindGroup(const std::string& name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : &it->second;
}

void Control::SetRegion(std::optional<gfx::Region> region) {
    Invalidate();
    region_ = std::move(region);
    Invalidate();
}

bool Control::HitTest(int x, int y) const {
    if (x < 0 || y < 0 || x >= bounds_.Width() || y >= bounds_.Height()) return false;
    return !region_ || region_->Contains(x, y);
}

void Control::SetCaption(const std::string& caption) {
    caption_ = caption;
    // A caption with no access-key marker keeps the key set earlier.
    if (char key = ParseAccessKey(caption)) accessKey_ = key;
    Invalidate();
}

void Control::SetAccessKey(char key) {
    accessKey_ = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
}

char Control::ParseAccessKey(std::string_view caption) {
    // The scan runs from the end, so the last marker wins, and a "&&" pair is skipped as a whole.
    // For example, "Save && E&xit" gives 'X', while "A&&B" and a trailing "&" both give 0. A
    // non-ASCII character or punctuation after the marker gives 0.
    for (size_t i = caption.size(); i-- > 0;) {
        if (caption[i] != '&') continue;
        if (i > 0 && caption[i - 1] == '&') {  // "&&" is a literal ampersand
            --i;
            continue;
        }
        if (i + 1 >= caption.size()) return 0;
        unsigned char c = static_cast<unsigned char>(caption[i + 1]);
        return c < 0x80 && std::isalnum(c) ? static_cast<char>(std::toupper(c)) : 0;
    }
    return 0;
}

bool Control::SetFocus() {
    Form* form = ParentForm();
    // A control with no form, or one that is hidden or disabled through any container, is refused.
    if (!form || !CanGetFocus() || !IsShownInForm() || !IsEffectivelyEnabled()) return false;
    form->SetFocusTo(this);
    return true;
}

bool Control::HasFocus() const {
    const Form* form = ParentForm();
    return form && form->ActiveControl() == this;
}

void Control::SetCapture() {
    if (Form* form = ParentForm()) form->SetCaptureTo(this);
}

void Control::ReleaseCapture() {
    Form* form = ParentForm();
    if (form && form->CapturedControl() == this) form->SetCaptureTo(nullptr);
}

bool Control::HasCapture() const {
    const Form* form = ParentForm();
    return form && form->CapturedControl() == this;
}

bool Control::IsUnderPointer() const {
    Form* form = const_cast<Control*>(this)->ParentForm();
    // The pointer is tested against the window outline first, then against the form's own hit
    // test, so a control covered by a sibling answers false.
    if (!form || !form->IsShown() || form->GetWindowState() == WindowState::Minimized) return false;
    if (!IsShownInForm()) return false;
    const std::optional<gfx::Point> at = form->GetApp().Backend().PointerInWindow(form->Window());
    if (!at) return false;
    if (form->Outline() && !form->Outline()->Contains(at->x, at->y)) return false;
    return form->ControlAt(at->x, at->y) == this;
}

void Control::Paint(gfx::Canvas& canvas) { (void)canvas; }

void Control::Invalidate() { Invalidate(gfx::Rect{0, 0, bounds_.Width(), bounds_.Height()}); }

// r is clipped to the control's own rectangle and moved into form pixels. A hidden control or one
// with no form adds nothing.
void Control::Invalidate(const gfx::Rect& r) {
    if (!IsShownInForm()) return;
    Form* form = ParentForm();
    if (!form) return;
    gfx::Point o = ToForm({0, 0});
    gfx::Rect own = r.Intersect({0, 0, bounds_.Width(), bounds_.Height()});
    if (!own.Empty()) form->InvalidateArea(own.Offset(o.x, o.y));
}

void Control::Refresh() {
    Invalidate();
    // Flush presents at once instead of waiting for the loop's next PresentAll.
    if (Form* form = ParentForm()) form->Flush();
}

AmbientProperties Control::Ambient() const {
    AmbientProperties a;
    // The back colour comes only from a container that is a SurfaceControl. Otherwise it keeps its
    // default.
    if (auto* s = dynamic_cast<const SurfaceControl*>(container_)) a.backColor = s->BackColor();
    a.displayName = name_;
    // Only containers count, so a control in design mode still reads UserMode as true for itself.
    for (const Control* c = container_; c; c = c->container_)
        if (c->designMode_) a.userMode = false;
    const Form* form = ParentForm();
    a.displayAsDefault = form && form->DisplayedDefault() == this;
    return a;
}

void Control::SetDesignMode(bool on) {
    if (on == designMode_) return;
    designMode_ = on;
    // Every descendant is notified, but not this control itself. The walk uses an explicit stack
    // instead of recursion.
    std::vector<Control*> pending(children_.begin(), children_.end());
    while (!pending.empty()) {
        Control* c = pending.back();
        pending.pop_back();
        c->OnAmbientChanged("UserMode");
        pending.insert(pending.end(), c->children_.begin(), c->children_.end());
    }
}

bool Control::SetTimer(int id, int intervalMs, std::function<void()> callback) {
    App* app = GetApp();
    if (!app) return false;
    // Stopping the old App timer first means the same id never leaves a second timer running.
    KillTimer(id);
    timers_[id] = app->StartTimer(intervalMs, std::move(callback));
    return true;
}

bool Control::KillTimer(int id) {
    auto it = timers_.find(id);
    // With no App the entry is still dropped, so HasTimer reads false afterwards.
    if (it == timers_.end()) return false;
    if (App* app = GetApp()) app->StopTimer(it->second);
    timers_.erase(it);
    return true;
}

void Control::OnMouseDown(int button, int shift, float x, float y) {
    if (MouseDown) MouseDown(button, shift, x, y);
}
void Control::OnMouseMove(int button, int shift, float x, float y) {
    if (MouseMove) MouseMove(button, shift, x, y);
}
void Control::OnMouseUp(int button, int shift, float x, float y) {
    if (MouseUp) MouseUp(button, shift, x, y);
}
void Control::OnClick() {
    if (Click) Click();
}
void Control::OnDblClick(int button, int shift, float x, float y) {
    (void)button, (void)shift, (void)x, (void)y;
    if (DblClick) DblClick();
}
void Control::OnKeyDown(int& keyCode, int shift) {
    if (KeyDown) KeyDown(keyCode, shift);
}
void Control::OnKeyUp(int& keyCode, int shift) {
    if (KeyUp) KeyUp(keyCode, shift);
}
void Control::OnKeyPress(int& keyAscii) {
    if (KeyPress) KeyPress(keyAscii);
}
void Control::OnGotFocus() {
    if (GotFocus) GotFocus();
}
void Control::OnLostFocus() {
    if (LostFocus) LostFocus();
}
void Control::OnAccessKey(int keyAscii) {
    (void)keyAscii;
    // Goes through the virtual OnClick, so a subclass that overrides OnClick also handles access
    // keys.
    OnClick();
}

void Control::DetachFromForm() {
    if (Form* form = ParentForm()) form->Unhook(this);
}

}  // namespace ui
