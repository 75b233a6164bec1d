/*
 * Shows a modal message box that the program draws itself. MessageBoxForm lays out the prompt, an
 * optional painted icon and one or two PushButtons, then paints its title bar and border onto its
 * own surface. MessageBox centres the box on the owner or the screen, makes it modal and runs the
 * app loop until a button sets the form's result or the form unloads. An app observer is told when
 * the box opens and closes, and may supply a scripted answer: either at once, with no box shown,
 * or later from a timer.
 */
#include "ui/MessageBox.h"

#include <algorithm>

#include "ui/App.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Tr.h"

namespace ui {

namespace {

constexpr int kTitleHeight = 24;
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;
constexpr int kMaxTextWidth = 420;
constexpr gfx::Colour kFace = 0xF0F0F0;

// A plain push button: flat face, a blue border while it is the default.
class PushButton : public Control {
public:
    PushButton(Control* container, std::string caption, MsgResult answer, std::shared_ptr<const gfx::Font> font)
        : Control(container, caption), answer_(answer), font_(std::move(font)) {
        SetCaption(caption);
    }
    MsgResult Answer() const { return answer_; }
    bool ActsAsButton() const override { return true; }

    void OnMouseDown(int button, int shift, float x, float y) override {
        if (button == platform::kLeftButton) SetHeld(true);
        Control::OnMouseDown(button, shift, x, y);
    }
    // While the left button is held, the face looks pressed only when the pointer is over the
    // button, so dragging off and back toggles it.
    void OnMouseMove(int button, int shift, float x, float y) override {
        if (button & platform::kLeftButton) SetHeld(HitTest(static_cast<int>(x), static_cast<int>(y)));
        Control::OnMouseMove(button, shift, x, y);
    }
    void OnMouseUp(int button, int shift, float x, float y) override {
        SetHeld(false);
        Control::OnMouseUp(button, shift, x, y);
    }
    // Space acts on release, raising OnClick.
    void OnKeyUp(int& keyCode, int shift) override {
        if (keyCode == platform::kVkSpace) OnClick();
        Control::OnKeyUp(keyCode, shift);
    }
    void OnAmbientChanged(const std::string&) override { Invalidate(); }

    void Paint(gfx::Canvas& c) override {
        gfx::Rect r{0, 0, PixelWidth(), PixelHeight()};
        // The default flag comes from the ambient properties; OnAmbientChanged invalidates, so a
        // change of default repaints the border.
        bool isDefault = Ambient().displayAsDefault;
        c.FillRect(r, held_ ? 0xCCE4F7 : 0xE1E1E1);
        c.SetBrush(gfx::Brush::Hollow());
        c.SetPen(isDefault ? 0xD77800 : 0xADADAD);
        c.Rectangle(r);
        // The default button gets a second, inner border.
        if (isDefault) c.Rectangle({1, 1, r.right - 1, r.bottom - 1});
        if (HasFocus()) c.DrawFocusRect({3, 3, r.right - 3, r.bottom - 3});
        c.SetFont(font_);
        c.SetTextColour(0);
        c.SetTextTransparent(true);
        c.DrawText(Caption(), r, gfx::kDtCenter | gfx::kDtVCenter | gfx::kDtSingleLine);
    }

private:
    // Invalidates only on a real change, so repeated mouse moves with the same state do not
    // repaint.
    void SetHeld(bool held) {
        if (held == held_) return;
        held_ = held;
        Invalidate();
    }

    MsgResult answer_;
    std::shared_ptr<const gfx::Font> font_;
    bool held_ = false;
};

// Every icon other than Error and Information falls through to the question mark, drawn as five
// white rectangles over the disc.
void PaintIcon(gfx::Canvas& c, MsgIcon icon, int x, int y) {
    gfx::Rect r = gfx::Rect::FromSize(x, y, kIconSize, kIconSize);
    gfx::Colour fill = icon == MsgIcon::Error ? 0x2B2BE8 : 0xD77800;  // red, blue
    c.SetPen(fill);
    c.SetBrush(gfx::Brush::Solid(fill));
    c.Ellipse(r);
    const int cx = x + kIconSize / 2;
    if (icon == MsgIcon::Error) {  // a white cross
        // Three passes, each shifted by one pixel, make each diagonal three pixels wide.
        for (int d = -1; d <= 1; ++d) {
            c.SetPen(0xFFFFFF);
            c.Line(x + 9 + d, y + 9, x + 23 + d, y + 23);
            c.Line(x + 23 + d, y + 9, x + 9 + d, y + 23);
        }
    } else if (icon == MsgIcon::Information) {  // "i": a dot and a stem
        c.FillRect({cx - 2, y + 7, cx + 2, y + 11}, 0xFFFFFF);
        c.FillRect({cx - 2, y + 13, cx + 2, y + 25}, 0xFFFFFF);
    } else {  // "?": a hook and a dot
        c.FillRect({cx - 6, y + 7, cx + 6, y + 10}, 0xFFFFFF);
        c.FillRect({cx + 3, y + 7, cx + 6, y + 16}, 0xFFFFFF);
        c.FillRect({cx - 2, y + 14, cx + 6, y + 17}, 0xFFFFFF);
        c.FillRect({cx - 2, y + 14, cx + 1, y + 21}, 0xFFFFFF);
        c.FillRect({cx - 2, y + 23, cx + 1, y + 26}, 0xFFFFFF);
    }
}

class MessageBoxForm : public Form {
public:
    // Build runs here, so the form's size is final before MessageBox centres it.
    MessageBoxForm(App& app, Form* owner, const MessageBoxRecord& rec) : Form(app, "MessageBox"), rec_(rec) {
        SetScaleMode(ScaleMode::Pixels);
        SetShowInTaskbar(false);
        SetOwnerForm(owner);
        SetCaption(rec.title);
        SetStartsDrag(true);  // the box moves by any free point
        Build(app);
    }

    MsgResult result = MsgResult::None;

    // Matches the cancel button set in Build, which is the last button: No for YesNo, Ok
    // otherwise.
    MsgResult EscapeAnswer() const { return rec_.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok; }
    // Any index past the end, including a negative one converted to size_t, picks the last button.
    PushButton* DefaultPush() const { return buttons_[std::min<size_t>(rec_.defaultButton, buttons_.size() - 1)]; }

private:
    void Build(App& app) {
        auto font = app.DefaultFont();
        // The 1x1 scratch canvas only measures the prompt in the dialog font, wrapped at
        // kMaxTextWidth.
        gfx::Bitmap scratch(1, 1);
        gfx::Canvas measure(scratch);
        measure.SetFont(font);
        unsigned flags = gfx::kDtWordBreak | gfx::kDtNoPrefix;
        gfx::Size text = measure.MeasureText(rec_.prompt, kMaxTextWidth, flags);
        bool hasIcon = rec_.icon != MsgIcon::None;
        int textX = hasIcon ? kMargin * 2 + kIconSize : kMargin * 2;
        int contentTop = kTitleHeight + kMargin + 4;
        // With an icon and a shorter text, the text is centred on the icon. Example: text height
        // 16 gives contentTop 40, textY 48 and contentBottom max(64, 72) = 72.
        int textY = contentTop + (hasIcon && text.height < kIconSize ? (kIconSize - text.height) / 2 : 0);
        int contentBottom = std::max(textY + text.height, hasIcon ? contentTop + kIconSize : 0);

        std::vector<std::pair<std::string, MsgResult>> specs;
        if (rec_.buttons == MsgButtons::YesNo)
            specs = {{Tr("是(&Y)"), MsgResult::Yes}, {Tr("否(&N)"), MsgResult::No}};
        else
            specs = {{Tr("确定"), MsgResult::Ok}};
        int rowWidth = static_cast<int>(specs.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
        // The box is as wide as the text, the button row or 180 pixels, whichever is widest.
        // Example: two buttons give rowWidth 2*83-8 = 158, so at least 182.
        int width = std::max({textX + text.width + kMargin * 2, rowWidth + kMargin * 2, 180});
        int buttonsY = contentBottom + kMargin + 4;
        int height = buttonsY + kButtonHeight + kMargin;
        SetBounds(gfx::Rect::FromSize(0, 0, width, height));

        auto& label = Add<Label>("Prompt");
        label.SetBackStyle(BackStyle::Transparent);
        label.SetUseMnemonic(false);
        label.SetFont(font->Desc());
        label.SetForeColor(0);
        label.SetBounds(gfx::Rect::FromSize(textX, textY, text.width + 1, text.height));
        label.SetCaption(rec_.prompt);
        label.SetStartsDrag(true);

        int x = (width - rowWidth) / 2;
        for (size_t i = 0; i < specs.size(); ++i) {
            auto& b = Add<PushButton>(specs[i].first, specs[i].second, font);
            b.SetBounds(gfx::Rect::FromSize(x, buttonsY, kButtonWidth, kButtonHeight));
            b.SetTabIndex(static_cast<int>(i));
            // A click only records the answer; the RunUntil loop in MessageBox sees the result
            // change and ends.
            b.Click = [this, answer = specs[i].second] { result = answer; };
            buttons_.push_back(&b);
            x += kButtonWidth + kButtonGap;
        }
        // The cancel button is the last one, so Escape gives the same answer as EscapeAnswer.
        SetDefaultButton(DefaultPush());
        SetCancelButton(buttons_.back());
        // The point (-1, -1) tells PaintFrame to draw no icon.
        PaintFrame(font, hasIcon ? gfx::Point{kMargin + 4, contentTop} : gfx::Point{-1, -1});
    }

    void PaintFrame(const std::shared_ptr<const gfx::Font>& font, gfx::Point iconAt) {
        // SetBackColor clears the surface, so it must come before any drawing on it.
        SetBackColor(kFace);
        gfx::Canvas& c = Canvas();
        int w = PixelWidth(), h = PixelHeight();
        c.FillRect({0, 0, w, kTitleHeight}, gfx::ResolveColor(0x80000002));
        c.SetBrush(gfx::Brush::Hollow());
        c.SetPen(0x808080);
        c.Rectangle({0, 0, w, h});
        c.SetFont(font);
        c.SetTextColour(0x000000);
        c.SetTextTransparent(true);
        gfx::Rect title{8, 0, w - 8, kTitleHeight};
        c.DrawText(rec_.title, title, gfx::kDtVCenter | gfx::kDtSingleLine | gfx::kDtNoPrefix);
        // Title, border and icon live in the form's persistent surface, so they are drawn once
        // here and not on every repaint.
        if (iconAt.x >= 0) PaintIcon(c, rec_.icon, iconAt.x, iconAt.y);
    }

    MessageBoxRecord rec_;
    std::vector<PushButton*> buttons_;
};

// Positions are screen pixels, sizes 1x: the sizes are magnified first.
gfx::Point CentreOn(App& app, Form* owner, int w, int h) {
    platform::Backend& be = app.Backend();
    const int s = be.Scale();
    if (owner && owner->Window()) {
        gfx::Point p = be.GetWindowPosition(owner->Window());
        // Example: owner at (100, 50), 400 wide, box 200 wide, scale 2: x = 100 + (400-200)*2/2 =
        // 300.
        return {p.x + (owner->PixelWidth() - w) * s / 2, p.y + (owner->PixelHeight() - h) * s / 2};
    }
    gfx::Point screen = be.ScreenSize();
    return {(screen.x - w * s) / 2, (screen.y - h * s) / 2};
}

}  // namespace

MsgResult MessageBox(App& app, Form* owner, const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                     int defaultButton, const std::string& title) {
    MessageBoxRecord rec{prompt, title, buttons, icon, defaultButton, MsgResult::None};
    AppObserver* observer = app.Observer();
    auto finish = [&](MsgResult r) {
        rec.answer = r;
        if (observer) observer->MessageBoxClosed(rec);
        return r;
    };
    std::optional<AppObserver::Answer> scripted;
    if (observer) scripted = observer->MessageBoxOpened(rec);
    // A scripted answer with no delay returns at once; no box is ever made, but the observer still
    // hears it close.
    if (scripted && scripted->afterMs == 0) return finish(scripted->answer);

    MessageBoxForm box(app, owner, rec);
    // The form's size in pixels is known only after the constructor, so centring and placing
    // follow construction.
    gfx::Point at = CentreOn(app, owner, box.PixelWidth(), box.PixelHeight());
    box.SetBounds(gfx::Rect::FromSize(at.x, at.y, box.PixelWidth(), box.PixelHeight()));
    box.Load();
    box.Show();
    // The box takes the keyboard at once, so Y, N, Enter and Escape answer it.
    app.Backend().RaiseWindow(box.Window());
    box.DefaultPush()->SetFocus();
    app.PushModal(&box);
    uint64_t timer = 0;
    // The timer writes the scripted answer as if a button had been clicked.
    if (scripted) timer = app.StartTimer(static_cast<int>(scripted->afterMs), [&] { box.result = scripted->answer; });
    // The wait also ends if the form is unloaded without an answer, for example when the window
    // manager closes it.
    bool answered = app.RunUntil([&] { return box.result != MsgResult::None || !box.IsLoaded(); });
    // The timer callback refers to the local box, so it is stopped before the box goes out of
    // scope.
    if (timer) app.StopTimer(timer);
    app.PopModal(&box);
    MsgResult result = box.result;
    // Closed by the window manager, or the loop ended: the Escape answer.
    if (!answered || result == MsgResult::None) result = box.EscapeAnswer();
    // Unloading before PresentAll means the next frame no longer shows the box.
    box.Unload();
    app.PresentAll();
    return finish(result);
}

}  // namespace ui
