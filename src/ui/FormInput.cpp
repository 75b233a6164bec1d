// Routing of the backend's events to the controls of a form.
#include <cctype>

#include "ui/App.h"
#include "ui/Form.h"

namespace ui {

using platform::EventType;

void Form::HandleEvent(const platform::Event& e) {
    switch (e.type) {
        case EventType::MouseDown:
        case EventType::DoubleClick: HandleMouseDown(e); break;
        case EventType::MouseUp: HandleMouseUp(e); break;
        case EventType::MouseMove: HandleMouseMove(e); break;
        case EventType::KeyDown: HandleKeyDown(e); break;
        case EventType::KeyUp: HandleKeyUp(e); break;
        case EventType::Char: HandleChar(e); break;
        // An exposure presents the whole framebuffer at once.
        case EventType::Exposed:
            InvalidateArea({0, 0, PixelWidth(), PixelHeight()});
            Flush();
            break;
        // The backend already changed the window, so only the state and the Resize event follow,
        // with no backend calls.
        case EventType::Minimized:
            if (windowState_ != WindowState::Minimized) {
                HideToolTip();
                windowState_ = WindowState::Minimized;
                OnResize();
            }
            break;
        case EventType::Restored:
            if (windowState_ != WindowState::Normal) {
                windowState_ = WindowState::Normal;
                OnResize();
            }
            // Restored always invalidates everything, but presenting waits for the next Flush.
            InvalidateArea({0, 0, PixelWidth(), PixelHeight()});
            break;
        // Only the position is taken from the event; the size stays the form's own.
        case EventType::Moved: bounds_ = gfx::Rect::FromSize(e.x, e.y, PixelWidth(), PixelHeight()); break;
        // Closing goes through Unload, so a QueryUnload handler can refuse it.
        case EventType::CloseRequested: Unload(); break;
        case EventType::ActivateRequested: Activate(); break;
        case EventType::MouseLeft:
        case EventType::DragStarted:
            HideToolTip();
            toolTipFor_ = nullptr;
            break;
        default: break;
    }
}

Control* Form::HitChild(Control* parent, int x, int y) {
    const auto& kids = parent->Children();
    // Children are searched last to first, the reverse of painting order, so the topmost one wins.
    // Coordinates become local at each level, the deepest hit is returned, and disabled controls
    // are not skipped.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Control* c = *it;
        if (!c->Visible()) continue;
        int lx = x - c->Bounds().left, ly = y - c->Bounds().top;
        if (!c->HitTest(lx, ly)) continue;
        Control* deeper = HitChild(c, lx, ly);
        return deeper ? deeper : c;
    }
    return nullptr;
}

Control* Form::ControlAt(int x, int y) {
    Control* c = HitChild(this, x, y);
    return c ? c : this;
}

bool Form::DragAt(int x, int y) {
    Control* c = ControlAt(x, y);
    // Disabled controls never start a drag.
    return c->StartsDrag() && c->IsEffectivelyEnabled();
}

gfx::Point Form::LocalPoint(const Control* c, int x, int y) const {
    // The form offset of the control's origin turns form pixels into control pixels.
    gfx::Point o = c->ToForm({0, 0});
    return {x - o.x, y - o.y};
}

void Form::HandleMouseDown(const platform::Event& e) {
    HideToolTip();
    lastPointer_ = {e.x, e.y};
    // Target precedence: the explicit capture, then the control pressed by a button still held,
    // then whatever is under the pointer.
    Control* target = capture_ ? capture_.get() : (pressed_ ? pressed_.get() : ControlAt(e.x, e.y));
    // Only the first button of a press picks the pressed control and records whether it began as a
    // double click.
    if (!pressed_) {
        pressed_ = target;
        pressWasDouble_ = e.type == EventType::DoubleClick;
    }
    pressedButtons_ |= e.button;
    // The window captures the mouse even when the target is disabled, so the release still arrives
    // here.
    if (window_) app_.Backend().CaptureMouse(window_);
    if (!target->IsEffectivelyEnabled()) return;
    // The focus moves before the mouse-down handler runs.
    if (target->CanGetFocus() && target->TabStop() && target->FocusOnPress() && target != focus_) target->SetFocus();
    if (target != pressed_ && target != capture_) return;  // removed by a focus handler
    gfx::Point p = LocalPoint(target, e.x, e.y);
    // Coordinates are converted into the target's own scale.
    float x = target->ToOwnScale(p.x), y = target->ToOwnScale(p.y);
    if (e.type == EventType::DoubleClick)
        target->OnDblClick(e.button, e.shift, x, y);
    else
        target->OnMouseDown(e.button, e.shift, x, y);
}

void Form::HandleMouseUp(const platform::Event& e) {
    lastPointer_ = {e.x, e.y};
    Control* target = capture_ ? capture_.get() : (pressed_ ? pressed_.get() : ControlAt(e.x, e.y));
    // Only this button is cleared; other buttons still held keep the press alive.
    pressedButtons_ &= ~e.button;
    gfx::Point p = LocalPoint(target, e.x, e.y);
    bool enabled = target->IsEffectivelyEnabled();
    if (enabled) target->OnMouseUp(e.button, e.shift, target->ToOwnScale(p.x), target->ToOwnScale(p.y));
    // Click: a left press and release on the same control, released inside it.
    // The release that ends a double click gives none.
    bool click = e.button == platform::kLeftButton && pressed_ == target && !pressWasDouble_ && enabled &&
                 target->HitTest(p.x, p.y) && target->IsEffectivelyEnabled();
    // The press ends when the last button is released; the backend capture is released only if no
    // explicit capture remains.
    if (pressedButtons_ == 0) {
        pressed_ = nullptr;
        pressWasDouble_ = false;
        if (!capture_ && window_) app_.Backend().CaptureMouse(0);
    }
    // Click is raised after the press state is cleared, so an OnClick handler sees no press in
    // progress.
    if (click) target->OnClick();
}

void Form::HandleMouseMove(const platform::Event& e) {
    lastPointer_ = {e.x, e.y};
    // The tool tip follows the control under the pointer, with none during a press, while the
    // cursor follows the control that receives the move.
    Control* under = ControlAt(e.x, e.y);
    Control* target = capture_ ? capture_.get() : (pressed_ ? pressed_.get() : under);
    UpdateCursor(target);
    UpdateToolTip(pressed_ ? nullptr : under);
    if (!target->IsEffectivelyEnabled()) return;
    ControlRef stillUnder = under;  // the move handler may destroy it
    gfx::Point p = LocalPoint(target, e.x, e.y);
    target->OnMouseMove(e.button, e.shift, target->ToOwnScale(p.x), target->ToOwnScale(p.y));
    // A move handler may change the pointer (the board does); show it at once.
    UpdateCursor(capture_ ? capture_.get() : (pressed_ ? pressed_.get() : stillUnder.get()));
}

void Form::UpdateCursor(Control* c) {
    int code = kPointerDefault;
    Control* owner = nullptr;
    // A control with the default pointer shows its container's.
    for (Control* x = c; x && code == kPointerDefault; x = x->Container()) {
        code = x->MousePointer();
        owner = x;
    }
    std::shared_ptr<const gfx::Bitmap> picture = code == kPointerCustom && owner ? owner->MouseIcon() : nullptr;
    // Custom and hand codes give the hand shape and everything else the arrow; a custom picture
    // from the owner overrides the shape.
    int shape = (code == kPointerCustom || code == kPointerHand) ? 1 : 0;
    // The backend is called only when the shape or the picture changes.
    if (shape == cursorShown_ && picture == cursorPicture_) return;
    cursorShown_ = shape;
    cursorPicture_ = picture;
    if (picture) {
        app_.Backend().SetCursorImage(*picture, owner->MouseIconHotSpot());
    } else {
        app_.Backend().SetCursor(shape ? platform::Cursor::Hand : platform::Cursor::Arrow);
    }
}

// --- keyboard ---

void Form::HandleKeyDown(const platform::Event& e) {
    HideToolTip();
    // Each branch that consumes the key sets swallowChar_, so the Char that follows is dropped.
    swallowChar_ = false;
    int key = e.key;
    int shift = e.shift;
    // Only ASCII letters and digits count; key codes of 128 and above are never access keys.
    bool letter = key < 128 && std::isalnum(key);
    if (key == platform::kVkF1 && HelpRequested) {
        HelpRequested();
        return;
    }
    if (KeyPreview && KeyPreview(key, shift)) {
        swallowChar_ = true;
        return;
    }
    // Tab with Ctrl or Alt is left to the focused control.
    if (key == platform::kVkTab && !(shift & (platform::kCtrlMask | platform::kAltMask))) {
        FocusNext(shift & platform::kShiftMask);
        swallowChar_ = true;
        return;
    }
    if (letter && (shift & platform::kAltMask) && RouteAccessKey(static_cast<char>(key))) {
        swallowChar_ = true;
        return;
    }
    if (key == platform::kVkReturn || key == platform::kVkEscape) {
        // If the chosen button is missing, hidden or disabled, the key falls through to the later
        // checks and then to the focused control.
        Control* b = key == platform::kVkReturn ? DisplayedDefault() : cancelButton_.get();
        if (b && b->IsShownInForm() && b->IsEffectivelyEnabled()) {
            swallowChar_ = true;
            b->OnAccessKey(key);
            return;
        }
    }
    // A letter alone is an access key when the focused control takes no characters.
    if (letter && !(shift & (platform::kCtrlMask | platform::kAltMask)) && !(focus_ && focus_->WantsChars()) &&
        RouteAccessKey(static_cast<char>(key))) {
        swallowChar_ = true;
        return;
    }
    // Without a focused control, keys go to the form.
    Control* t = focus_ ? focus_.get() : this;
    t->OnKeyDown(key, shift);
}

void Form::HandleKeyUp(const platform::Event& e) {
    int key = e.key;
    Control* t = focus_ ? focus_.get() : this;
    t->OnKeyUp(key, e.shift);
}

void Form::HandleChar(const platform::Event& e) {
    // The Char is dropped once after a consumed key-down.
    if (swallowChar_) {
        swallowChar_ = false;
        return;
    }
    int ascii = static_cast<int>(e.ch);
    Control* t = focus_ ? focus_.get() : this;
    t->OnKeyPress(ascii);
}

bool Form::RouteAccessKey(char key) {
    // AccessKey() is compared with the uppercased key, so matching ignores case.
    char want = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    Control* found = nullptr;
    // The walk goes depth first in tree order and the first visible, enabled match wins; hidden or
    // disabled controls hide their descendants, and a match's children are not searched.
    std::function<void(Control*)> walk = [&](Control* p) {
        for (Control* c : p->Children()) {
            if (found || !c->Visible() || !c->IsEffectivelyEnabled()) continue;
            if (c->AccessKey() == want) found = c;
            else walk(c);
        }
    };
    walk(this);
    if (!found) return false;
    if (found->CanGetFocus()) {
        // A focusable match takes the focus only if it is a tab stop, and then handles the key
        // itself.
        if (found->TabStop()) found->SetFocus();
        found->OnAccessKey(want);
        return true;
    }
    // A label's access key moves the focus to the control after it in Tab order.
    for (Control* c : TabOrder())
        if (c->TabIndex() > found->TabIndex()) {
            c->SetFocus();
            return true;
        }
    return true;
}

// --- tool tips ---

void Form::UpdateToolTip(Control* c) {
    // Moving to another control hides the current tip and starts tracking the new one.
    if (toolTipFor_ != c) {
        HideToolTip();
        toolTipFor_ = c;
    }
    // While a tip is shown, further moves over the same control neither hide nor restart it.
    if (!c || c->ToolTipText().empty() || !toolTipText_.empty()) return;
    // Shown once the pointer has rested: every move starts the wait again.
    if (toolTipTimer_) app_.StopTimer(toolTipTimer_);
    // Each move restarts the timer, so the tip appears only after the pointer rests.
    toolTipTimer_ = app_.StartTimer(500, [this] { ShowToolTip(); });
}

}  // namespace ui
