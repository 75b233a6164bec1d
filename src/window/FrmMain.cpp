/*
 * Builds the main window and keeps pointers to its controls in FrmMain's public fields. The
 * constructor sets the form's own properties and timers, then runs four creators in turn: board
 * area with its level line, the six buttons from the form data, the side-panel labels, and the
 * title-bar images with the hidden pictures and skin. When ui::Translated() is true, fonts switch
 * to DejaVu Sans and the level line and continue label are moved.
 */
#include "window/FrmMain.h"

#include <stdexcept>
#include <string>

#include "assets/Assets.h"
#include "ui/PropertyBag.h"
#include "ui/Tr.h"
#include "window/PictureStore.h"

namespace window {

namespace {

constexpr gfx::Colour kNavy = 0x00800000;
constexpr gfx::Colour kRed = 0x000000FF;
constexpr gfx::Colour kWhite = 0x00FFFFFF;

// The captions the form data holds, for the catalogue; they are translated as they are applied.
[[maybe_unused]] constexpr const char* kFormCaptions[] = {ui::TrNoop("重新载入"), ui::TrNoop("暂停"),
                                                         ui::TrNoop("求助"),     ui::TrNoop("关于"),
                                                         ui::TrNoop("官方网站"), ui::TrNoop("退出")};

// Translations draw in DejaVu Sans at the same size: the Song face is for the program's own texts.
gfx::FontDesc TextFont(gfx::FontDesc desc) {
    // Only the face changes; size and weight stay, so {"SimSun", 14.25, true} becomes {"DejaVu
    // Sans", 14.25, true}.
    if (ui::Translated()) desc.face = "DejaVu Sans";
    return desc;
}

// The level line reads "第", the number, "关"; a translation gives the words around the number.
struct LevelWords {
    std::string before, after;
};
LevelWords SplitLevelLine() {
    // Strips leading and trailing blanks only; an all-blank or empty string gives an empty result.
    // For "  ab " first is 2, the last non-blank is 3, and the length 3 + 1 - 2 = 2 gives "ab".
    auto trim = [](const std::string& s) {
        const size_t first = s.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') + 1 - first);
    };
    // TRANSLATORS: the level line above the board; %s is the level number.
    const std::string line = ui::Tr("第 %s 关");
    const size_t at = line.find("%s");
    // A translation without %s puts the whole line before the number and nothing after it.
    if (at == std::string::npos) return {trim(line), ""};
    // The + 2 skips the two characters of "%s", so "第 %s 关" splits into "第" and "关".
    return {trim(line.substr(0, at)), trim(line.substr(at + 2))};
}

ui::Label& AddLevelLabel(ui::Control& container, const char* name, const std::string& caption,
                         gfx::Colour colour, int left) {
    ui::Label& l = container.Add<ui::Label>(name);
    l.SetFont(TextFont({"SimSun", 14.25, true}));
    l.SetBackStyle(ui::BackStyle::Transparent);
    l.SetForeColor(colour);
    l.SetBounds(gfx::Rect::FromSize(left, 0, 20, 19));
    // With auto size on, the width follows the caption, so the 20 x 19 above is only a start; the
    // translated layout in CreateBoardArea reads the resulting right edge.
    l.SetAutoSize(true);
    l.SetCaption(caption);
    l.SetStartsDrag(true);
    return l;
}

ui::Image& AddHiddenPicture(ui::Control& form, const char* name, const char* asset) {
    ui::Image& im = form.Add<ui::Image>(name);
    im.SetPicture(LoadAssetPicture(asset));
    // Off the form and hidden: these images only hold a picture for others to draw or show.
    im.SetBounds(gfx::Rect::FromSize(-100, -100, 16, 16));
    im.SetVisible(false);
    return im;
}

ui::FormData LoadFormData() {
    auto bytes = assets::Find("frmMain.frm");
    if (bytes.empty()) throw std::runtime_error("Kelvaro: the form data frmMain.frm is missing");
    ui::FormData data = ui::FormData::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Picture names inside the form data load through LoadAssetPicture, sharing its decoded
    // pictures with the rest of the window.
    data.SetPictureResolver([](const std::string& name) { return LoadAssetPicture(name); });
    return data;
}

}  // namespace

// hand_ is set in the initialiser list, before the creators below call GiveHand, which reads it.
FrmMain::FrmMain(ui::App& app, HandPointer hand) : ui::Form(app, "frmMain"), hand_(std::move(hand)) {
    SetScaleMode(ui::ScaleMode::Twips);
    SetBackColor(kWhite);
    SetBounds(gfx::Rect::FromSize(0, 0, 759, 569));
    SetIcon(LoadAssetPicture("icon32.png"));
    // The caption printed on the title bar.
    SetFont({"DejaVu Sans", 9, true});
    SetStartsDrag(true);
    Timer1 = std::make_unique<ui::Timer>(app, "Timer1");
    Timer1->SetInterval(200);
    Timer2 = std::make_unique<ui::Timer>(app, "Timer2");
    Timer2->SetInterval(2500);
    // The creators run in this order: the board takes tab index 0 and the buttons 1 to 6, and
    // Pmain, which the frame painter reads, is made last.
    CreateBoardArea();
    CreateButtons();
    CreateSidePanel();
    CreateFrameImages();
}

FrmMain::~FrmMain() = default;

void FrmMain::GiveHand(ui::Control& c) {
    c.SetMouseIcon(hand_.picture, hand_.hotSpot);
    c.SetMousePointer(ui::kPointerCustom);
}

void FrmMain::CreateBoardArea() {
    Picture2 = &Add<ui::PictureBox>("Picture2");
    Picture2->SetBounds(gfx::Rect::FromSize(4, 32, 657, 513));
    Picture2->SetScaleMode(ui::ScaleMode::Twips);
    Picture2->SetBackColor(0x80000005);
    Picture2->SetStartsDrag(true);

    Picture1 = &Picture2->Add<ui::PictureBox>("Picture1");
    Picture1->SetBounds(gfx::Rect::FromSize(8, 24, 640, 480));
    Picture1->SetScaleMode(ui::ScaleMode::Pixels);
    Picture1->SetBackColor(kWhite);
    Picture1->SetForeColor(0);
    Picture1->SetPicture(LoadAssetPicture("board.png"));
    // The first Tab stop, before the buttons; the mouse never gives it the focus.
    Picture1->SetKeyboardStop(true);
    Picture1->SetTabIndex(0);
    GiveHand(*Picture1);

    Picture3 = &Picture2->Add<ui::PictureBox>("Picture3");
    Picture3->SetBounds(gfx::Rect::FromSize(170, 4, 450, 10));
    Picture3->SetScaleMode(ui::ScaleMode::Pixels);
    Picture3->SetBackColor(kWhite);
    Picture3->SetStartsDrag(true);

    const LevelWords words = SplitLevelLine();
    Label1 = &AddLevelLabel(*Picture2, "Label1", words.before, kNavy, 56);
    Label3 = &AddLevelLabel(*Picture2, "Label3", "1", kRed, 88);
    Label3->SetAlignment(ui::Alignment::Center);
    Label2 = &AddLevelLabel(*Picture2, "Label2", words.after, kNavy, 110);
    if (ui::Translated()) {
        // A word longer than "第" pushes the number and the words after it to the right; the
        // sound-off mark keeps its place left of the line, the time bar starts at 170.
        const gfx::Rect r = Label1->Bounds();
        // The number starts 4 to the right of Label1's auto-sized right edge and the words after
        // it 26 further: a right edge at 100 puts Label3 at 104 and Label2 at 130.
        const int number = r.right + 4;
        Label3->SetBounds(gfx::Rect::FromSize(number, 0, Label3->Bounds().Width(), Label3->Bounds().Height()));
        Label2->SetBounds(gfx::Rect::FromSize(number + 26, 0, Label2->Bounds().Width(), Label2->Bounds().Height()));
    }
}

void FrmMain::CreateButtons() {
    ui::FormData data = LoadFormData();
    struct Place {
        widgets::XPButton** field;
        const char* name;
        int top;
        int tabIndex;
    };
    // Listed top to bottom, 72 apart; the tab order follows this order, not the numbers in the
    // names.
    const Place places[] = {{&XPButton1, "XPButton1", 104, 1}, {&XPButton2, "XPButton2", 176, 2},
                            {&XPButton5, "XPButton5", 248, 3}, {&XPButton4, "XPButton4", 320, 4},
                            {&XPButton3, "XPButton3", 392, 5}, {&XPButton6, "XPButton6", 464, 6}};
    for (const Place& p : places) {
        widgets::XPButton& b = Add<widgets::XPButton>(p.name);
        b.SetBounds(gfx::Rect::FromSize(664, p.top, 80, 33));
        b.SetTabIndex(p.tabIndex);
        b.ReadProperties(data.Section(p.name));
        // Caption and font come from the form data section; a translation swaps the face and looks
        // the caption up in the catalogue, which lists those captions in kFormCaptions.
        if (ui::Translated()) {
            b.SetFont(TextFont(b.Font()));
            b.SetCaption(ui::Tr(b.Caption().c_str()));
        }
        *p.field = &b;
    }
}

void FrmMain::CreateSidePanel() {
    Label4 = &Add<ui::Label>("Label4");
    Label4->SetFont(TextFont({"SimSun", 10.5, true}));
    Label4->SetForeColor(kRed);
    Label4->SetBackColor(kWhite);
    Label4->SetBackStyle(ui::BackStyle::Opaque);
    Label4->SetAlignment(ui::Alignment::Center);
    Label4->SetBounds(gfx::Rect::FromSize(666, 38, 63, 14));
    if (ui::Translated()) {
        // "> Next level" is wider than the Chinese: the label spans the button column, a little smaller.
        Label4->SetFont({"DejaVu Sans", 8, true});
        Label4->SetBounds(gfx::Rect::FromSize(664, 38, 80, 14));
    }
    Label4->SetCaption(ui::Tr("> 下一关"));
    Label4->SetVisible(false);
    GiveHand(*Label4);

    LbBR = &Add<ui::Label>("LbBR");
    LbBR->SetFont(TextFont({"SimSun", 9}));
    LbBR->SetBackStyle(ui::BackStyle::Transparent);
    LbBR->SetAlignment(ui::Alignment::Right);
    LbBR->SetForeColor(kWhite);
    // Caption and position are set elsewhere: SetSidePanelTexts gives the notice and Form_Resize
    // moves it by its auto-sized width and height into the bottom-right corner.
    LbBR->SetAutoSize(true);
    LbBR->SetToolTipText(ui::Tr("查看版权所有者信息"));
    GiveHand(*LbBR);
}

void FrmMain::CreateFrameImages() {
    IMBar = &Add<ui::Image>("IMBar");
    IMBar->SetBounds(gfx::Rect::FromSize(48, 0, 273, 25));
    IMBar->SetStartsDrag(true);

    Immin = &Add<ui::Image>("Immin");
    Immin->SetBounds(gfx::Rect::FromSize(336, 8, 17, 16));
    Immin->SetToolTipText(ui::Tr("最小化"));
    Imclose = &Add<ui::Image>("Imclose");
    Imclose->SetBounds(gfx::Rect::FromSize(360, 8, 17, 16));
    Imclose->SetToolTipText(ui::Tr("关闭"));
    GiveHand(*Immin);
    GiveHand(*Imclose);

    // Imico is drawn on the title bar by the frame painter; the other four are the hover and
    // pressed looks of the two title-bar images.
    Imico = &AddHiddenPicture(*this, "Imico", "icon16.png");
    ImMin1 = &AddHiddenPicture(*this, "ImMin1", "min_hover.png");
    ImMin2 = &AddHiddenPicture(*this, "ImMin2", "min_pressed.png");
    ImClose1 = &AddHiddenPicture(*this, "ImClose1", "close_hover.png");
    ImClose2 = &AddHiddenPicture(*this, "ImClose2", "close_pressed.png");

    Pmain = &Add<ui::PictureBox>("Pmain");
    Pmain->SetScaleMode(ui::ScaleMode::Pixels);
    // 271 x 218 pixels, the skin size the frame painter assumes when it multiplies by 15 to work
    // in twips.
    Pmain->SetBounds(gfx::Rect::FromSize(-300, -300, 271, 218));
    Pmain->SetPicture(LoadAssetPicture("skin.png"));
    Pmain->SetVisible(false);
}

}  // namespace window
