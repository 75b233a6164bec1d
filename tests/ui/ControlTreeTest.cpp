// The control tree: access keys, geometry in twips and pixels, hit testing by
// z-order and region, window properties, lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"

namespace ui::test {

// The last single '&' picks the key, upper-cased, so "&x&&" gives 'X'. "&&" is a literal
// ampersand. A '&' with nothing after it gives no key (0). The key is found after non-ASCII text
// as well.
TEST(AccessKeyTest, LastSingleAmpersandWinsAndDoubledOnesAreLiteral) {
    EXPECT_EQ(Control::ParseAccessKey("&Open"), 'O');
    EXPECT_EQ(Control::ParseAccessKey("A&&B&C"), 'C');
    EXPECT_EQ(Control::ParseAccessKey("Save && Exit"), 0);
    EXPECT_EQ(Control::ParseAccessKey("Load&&"), 0);
    EXPECT_EQ(Control::ParseAccessKey("&x&&"), 'X');
    EXPECT_EQ(Control::ParseAccessKey("trailing&"), 0);
    EXPECT_EQ(Control::ParseAccessKey("否(&N)"), 'N');
}

// A caption with no key changes the text but leaves AccessKey as it was.
TEST(AccessKeyTest, CaptionWithoutKeyKeepsThePreviousOne) {
    Control c;
    c.SetCaption("&Open");
    c.SetCaption("Save && Exit");
    EXPECT_EQ(c.AccessKey(), 'O');
    EXPECT_EQ(c.Caption(), "Save && Exit");
}

class ControlTreeTest : public UiFixture {};

// Forms measure in twips at 15 per pixel: 60/15=4, 480/15=32, 9855/15=657, 7695/15=513.
TEST_F(ControlTreeTest, GeometryFollowsTheContainersScale) {
    Form twipsForm(app, "frmTwips");  // forms measure in twips by default
    auto& box = twipsForm.Add<PictureBox>("Picture2");
    box.Move(60, 480, 9855, 7695);
    EXPECT_EQ(box.Bounds(), gfx::Rect::FromSize(4, 32, 657, 513));
    // From here on the box measures its children in pixels, so inner's Left reads 8 while the box
    // still reads 60 twips.
    box.SetScaleMode(ScaleMode::Pixels);
    auto& inner = box.Add<PictureBox>("Picture1");
    inner.Move(8, 24, 640, 480);
    EXPECT_FLOAT_EQ(inner.Left(), 8);
    EXPECT_FLOAT_EQ(box.Left(), 60);
    // FormRect adds every container's offset: 4+8=12 and 32+24=56.
    EXPECT_EQ(inner.FormRect(), gfx::Rect::FromSize(12, 56, 640, 480));
    // Setting bounds in pixels converts back: 233*15=3495 and 759*15=11385.
    twipsForm.SetBounds(gfx::Rect::FromSize(233, 80, 759, 569));
    EXPECT_FLOAT_EQ(twipsForm.Left(), 3495);
    EXPECT_FLOAT_EQ(twipsForm.Width(), 11385);
}

TEST_F(ControlTreeTest, HitTestTakesTheTopmostAndZOrderChangesIt) {
    auto& a = form.Add<Image>("a");
    auto& b = form.Add<Image>("b");
    a.SetBounds({10, 10, 60, 60});
    b.SetBounds({40, 40, 90, 90});
    // b was added later, so it lies over a where the two overlap.
    EXPECT_EQ(form.ControlAt(50, 50), &b);
    EXPECT_EQ(form.ControlAt(20, 20), &a);
    EXPECT_EQ(form.ControlAt(5, 5), &form);
    // ZOrder(0) brings a to the front. ZOrder(1) sends it to the back. A hidden control is skipped
    // by the hit test.
    a.ZOrder(0);
    EXPECT_EQ(form.ControlAt(50, 50), &a);
    a.ZOrder(1);
    EXPECT_EQ(form.ControlAt(50, 50), &b);
    b.SetVisible(false);
    EXPECT_EQ(form.ControlAt(50, 50), &a);
    // Right and bottom edges are outside.
    EXPECT_EQ(form.ControlAt(60, 20), &form);
    // The rect {10,10,60,60} covers pixels 10 through 59.
    EXPECT_EQ(form.ControlAt(59, 59), &a);
}

TEST_F(ControlTreeTest, RegionLetsTheContainerShowThrough) {
    auto& box = form.Add<PictureBox>("box");
    box.SetBounds({0, 0, 200, 200});
    auto& c = box.Add<Image>("round");
    c.SetBounds({20, 20, 60, 60});
    // The region is in the control's own coordinates. 10..39 inside a control at 20 covers form
    // pixels 30..59, so (25,25) lies inside the rectangle but outside the region.
    c.SetRegion(gfx::Region::FromRect(10, 10, 40, 40));
    EXPECT_EQ(form.ControlAt(25, 25), &box);  // inside the rectangle, outside the region
    EXPECT_EQ(form.ControlAt(30, 30), &c);
    EXPECT_EQ(form.ControlAt(59, 59), &c);
    EXPECT_EQ(form.ControlAt(60, 59), &box);
    // With no region, the whole rectangle hits again.
    c.SetRegion(std::nullopt);
    EXPECT_EQ(form.ControlAt(25, 25), &c);
}

TEST_F(ControlTreeTest, NestedHitTestingOffsetsByEveryContainer) {
    auto& outer = form.Add<PictureBox>("Picture2");
    outer.SetBounds(gfx::Rect::FromSize(4, 32, 200, 150));
    auto& inner = outer.Add<PictureBox>("Picture1");
    inner.SetBounds(gfx::Rect::FromSize(8, 24, 100, 100));
    // inner spans form pixels 12..111 across and 56..155 down. One pixel outside on any side hits
    // outer.
    EXPECT_EQ(form.ControlAt(12, 56), &inner);
    EXPECT_EQ(form.ControlAt(11, 56), &outer);
    EXPECT_EQ(form.ControlAt(111, 155), &inner);
    EXPECT_EQ(form.ControlAt(112, 156), &outer);
    EXPECT_EQ(form.FindChild("Picture1"), &inner);
}

TEST_F(ControlTreeTest, DestroyedControlsAreLetGoOfAndTheFormWorksOn) {
    ShowForm();
    using Log = std::vector<std::string>;
    Log log;
    struct Button : Control {
        Button(Control* parent, std::string name, Log* log) : Control(parent, std::move(name)), log_(log) {
            Click = [this] { log_->push_back(Name() + ".click"); };
        }
        bool ActsAsButton() const override { return true; }
        void OnAmbientChanged(const std::string& n) override { log_->push_back(Name() + "." + n); }
        Log* log_;
    };
    form.KeyDown = [&](int& k, int) { log.push_back("form.key" + std::to_string(k)); };
    form.MouseUp = [&](int, int, float, float) { log.push_back("form.up"); };
    auto* def = new Button(&form, "def", &log);
    def->SetBounds({200, 200, 240, 220});
    auto* c = new Button(&form, "c", &log);
    c->SetBounds({0, 0, 50, 50});
    c->SetToolTipText("tip");
    form.SetDefaultButton(def);
    form.SetCancelButton(c);
    backend.Move(win, 10, 10);
    // Running 600 ms after the pointer moves onto c lets c's tip come up.
    app.RunFor(600);
    ASSERT_EQ(form.ShownToolTip(), "tip");
    ASSERT_TRUE(c->SetFocus());
    c->SetCapture();
    // While the focused control is a button, it is drawn as the default instead of def.
    ASSERT_EQ(form.DisplayedDefault(), c);
    log.clear();

    // Focused, captured, under the pointer with its tip shown, the cancel button and drawn as the default.
    delete c;
    // Deleting c clears every reference the form held to it: focus, cancel button, capture, tip
    // and displayed default.
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_EQ(form.CancelButton(), nullptr);
    EXPECT_EQ(form.CapturedControl(), nullptr);
    EXPECT_EQ(backend.Captured(), platform::WindowId{0});
    EXPECT_EQ(form.ShownToolTip(), "");
    // The displayed default falls back to the form's own default button.
    EXPECT_EQ(form.DisplayedDefault(), def);
    backend.Key(win, platform::kVkReturn);
    backend.Key(win, platform::kVkEscape);
    app.RunFor(600);
    // Return first redraws def as default, then clicks it. With no cancel button left, Escape
    // reaches the form's KeyDown as 27.
    EXPECT_EQ(log, (Log{"def.DisplayAsDefault", "def.click", "form.key27"}));
    EXPECT_EQ(form.ShownToolTip(), "");

    // Pressed, focused and the default button, it goes away inside its own move handler.
    def->MouseMove = [&](int, int, float, float) {
        // def is nulled before the delete, so the test can tell the handler ran.
        Control* gone = def;
        def = nullptr;
        delete gone;
    };
    log.clear();
    backend.MouseDown(win, 210, 210);
    backend.Move(win, 215, 210, platform::kLeftButton);
    app.DoEvents();
    ASSERT_EQ(def, nullptr);
    EXPECT_EQ(form.DefaultButton(), nullptr);
    EXPECT_EQ(form.DisplayedDefault(), nullptr);
    // The window keeps the mouse capture until the release, even though the pressed control is
    // gone.
    EXPECT_EQ(backend.Captured(), win);  // until the release
    backend.MouseUp(win, 215, 210);
    backend.Key(win, platform::kVkReturn);
    app.DoEvents();
    // With the button gone, the release goes to the form. Return, with no default left, reaches
    // KeyDown as 13.
    EXPECT_EQ(log, (Log{"form.up", "form.key13"}));
    EXPECT_EQ(backend.Captured(), platform::WindowId{0});
    // Both buttons were deleted, so the form is left with no children.
    EXPECT_TRUE(form.Children().empty());
}

TEST_F(ControlTreeTest, AmbientValuesComeFromTheContainer) {
    auto& box = form.Add<PictureBox>("box");
    box.SetBackColor(0x8000000F);
    struct Listener : Control {
        using Control::Control;
        std::vector<std::string> heard;
        void OnAmbientChanged(const std::string& n) override { heard.push_back(n); }
    };
    auto& c = box.Add<Listener>("XPButton1");
    // The container's system colour reaches the child unresolved.
    EXPECT_EQ(c.Ambient().backColor, 0x8000000Fu);
    EXPECT_EQ(c.Ambient().displayName, "XPButton1");
    EXPECT_TRUE(c.Ambient().userMode);
    box.SetBackColor(0x00FF0000);
    EXPECT_EQ(c.Ambient().backColor, 0x00FF0000u);
    // Adding the child raised no notice. The one change of back colour raises exactly one, named
    // "BackColor".
    ASSERT_EQ(c.heard.size(), 1u);
    EXPECT_EQ(c.heard[0], "BackColor");
}

}  // namespace ui::test
