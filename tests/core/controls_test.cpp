// Radio groups, buttons, placement and ownership.

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "fixture.h"
#include "forms/button.h"
#include "forms/label.h"
#include "forms/panel.h"
#include "forms/progress_bar.h"
#include "forms/radio_button.h"
#include "forms/static_text.h"

namespace forms::testing {
namespace {

// Two panels, each its own radio group: group a holds three radios and group b two, the first of
// each checked. Members are built after CoreFixture, so form already exists when groupA and groupB
// are created.
struct RadioFixture : CoreFixture {
  TPanel* groupA = new TPanel(form);
  TPanel* groupB = new TPanel(form);
  std::vector<TRadioButton*> a, b;
  // The Names of the radios whose OnClick ran, in the order they ran.
  std::vector<std::string> clicks;
  RadioFixture() {
    groupA->SetParent(form);
    groupB->SetParent(form);
    for (int i = 0; i < 3; ++i) a.push_back(radio(groupA, "a" + std::to_string(i)));
    for (int i = 0; i < 2; ++i) b.push_back(radio(groupB, "b" + std::to_string(i)));
    a[0]->SetChecked(true);
    b[0]->SetChecked(true);
    // Dropped so that whatever the setup's SetChecked calls recorded does not show up, and each
    // test sees only its own clicks.
    clicks.clear();
  }
  // Makes a radio owned by the form but parented to the given panel; its OnClick appends its own
  // Name, with the pointer captured by value.
  TRadioButton* radio(TPanel* parent, const std::string& name) {
    auto* r = new TRadioButton(form);
    r->Name = name;
    r->OnClick = [this, r](TObject*) { clicks.push_back(r->Name); };
    r->SetParent(parent);
    return r;
  }
  // One digit per radio, group a first, then '|', then group b. For example, after a2 is clicked
  // the result is "001|10".
  std::string checked() const {
    std::string out;
    for (auto* r : a) out += r->Checked() ? '1' : '0';
    out += '|';
    for (auto* r : b) out += r->Checked() ? '1' : '0';
    return out;
  }
};

// Checking a2 unchecks a0 but leaves b0 checked, and OnClick runs once. The tab stop follows the
// checked radio: a2 gains it and a0 loses it.
TEST(RadioGroup, CheckingOneUnchecksItsGroupOnlyAndFiresOnce) {
  RadioFixture f;
  f.a[2]->Click();
  EXPECT_EQ(f.checked(), "001|10");
  EXPECT_EQ(f.clicks, std::vector<std::string>{"a2"});
  EXPECT_TRUE(f.a[2]->TabStop);
  EXPECT_FALSE(f.a[0]->TabStop);
}

// Clicking a radio that is already checked changes nothing and runs no OnClick.
TEST(RadioGroup, ClickOnTheCheckedOneFiresNothing) {
  RadioFixture f;
  f.a[0]->Click();
  f.b[0]->Click();
  EXPECT_EQ(f.checked(), "100|10");
  EXPECT_TRUE(f.clicks.empty());
}

// The first Click counts; the one after SetEnabled(false) does not, so the count stays 1.
TEST(Button, ClickFiresOnlyWhileEnabled) {
  CoreFixture f;
  auto* button = new TButton(f.form);
  button->SetParent(f.form);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  button->Click();
  button->SetEnabled(false);
  button->Click();
  EXPECT_EQ(clicks, 1);
}

// SetKind(bkOK) sets the caption, the glyph, its 18 x 18 size and Default, and it clears the
// Cancel set before.
TEST(BitBtn, TheOkKindIsAnOkButtonWithACheckGlyphThatEnterPressesAndEscDoesNot) {
  CoreFixture f;
  auto* dialog = new TForm(f.form);
  auto* ok = new TBitBtn(dialog);
  ok->Cancel = true;  // a role the kind takes away
  ok->SetParent(dialog);
  ok->SetKind(TBitBtnKind::bkOK);
  EXPECT_EQ(ok->Caption, "OK");
  EXPECT_EQ(ok->Glyph, &kOkGlyph);
  EXPECT_EQ(ok->GlyphSize(), (TSize{18, 18}));  // its own size, whatever the button's
  EXPECT_TRUE(ok->Default);
  EXPECT_FALSE(ok->Cancel);
  // Esc presses nothing: the box stays up until its close box ends it with cancel.
  f.backend.onModalForm = [](TForm& shown) { shown.KeyPressed(TKey::Escape, {}); };
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  // The backend's onModalForm hook runs while the dialog is shown. Clicking the OK button ends
  // ShowModal with mrOk.
  f.backend.onModalForm = [ok](TForm&) { ok->Click(); };
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  // A custom kind leaves what the button has.
  ok->SetKind(TBitBtnKind::bkCustom);
  EXPECT_EQ(ok->Caption, "OK");
  EXPECT_EQ(ok->Glyph, &kOkGlyph);
}

TEST(BitBtn, TheGlyphAndTheCaptionAreCentredTogetherAndMoveWhilePressed) {
  CoreFixture f;
  // A form's full screen on a monitor twice its client area: a zoom of exactly 2, no offset.
  f.backend.primaryScreen = {0, 0, 2 * f.form->ClientWidth(), 2 * f.form->ClientHeight()};
  auto* ok = new TBitBtn(f.form);
  ok->SetParent(f.form);
  ok->SetKind(TBitBtnKind::bkOK);  // an 18 x 18 glyph
  auto* bare = new TBitBtn(f.form);
  bare->Glyph = &kOkGlyph;  // no caption: no spacing
  bare->SetParent(f.form);
  auto* plain = new TBitBtn(f.form);
  plain->Caption = "Via";  // no glyph: the caption alone, centred
  plain->SetParent(f.form);
  // One row per layout: the box to fill, the caption's measured width, whether the form is zoomed
  // and whether the button is pressed. The expected value holds the glyph's rect, then the
  // caption's.
  struct Case {
    const char* what;
    const TBitBtn* button;
    bool zoomed;
    TRect box;
    int captionWidth;
    bool pressed;
    TBitBtnLayout expected;
  } const cases[] = {
      // 18 + 4 + 17 = 39 of 75: 18 to spare left of them; (25 - 18) / 2 = 3 above the glyph.
      {"caption", ok, false, {0, 0, 75, 25}, 17, false, {{18, 3, 36, 21}, {40, 0, 57, 25}}},
      {"caption, pressed", ok, false, {0, 0, 75, 25}, 17, true, {{19, 4, 37, 22}, {41, 1, 58, 26}}},
      {"a box anywhere",
       ok,
       false,
       {160, 272, 235, 297},
       17,
       false,
       {{178, 275, 196, 293}, {200, 272, 217, 297}}},
      // 57 to spare: 28 left of the glyph, 29 right of it.
      {"no caption", bare, false, {0, 0, 75, 25}, 0, false, {{28, 3, 46, 21}, {46, 0, 46, 25}}},
      {"no caption, pressed",
       bare,
       false,
       {0, 0, 75, 25},
       0,
       true,
       {{29, 4, 47, 22}, {47, 1, 47, 26}}},
      {"no glyph", plain, false, {0, 0, 75, 25}, 20, false, {{27, 12, 27, 12}, {27, 0, 47, 25}}},
      // 18 + 4 + 61 = 83 in 40: 43 stick out, 22 of them left.
      {"too narrow", ok, false, {0, 0, 40, 25}, 61, false, {{-22, 3, -4, 21}, {0, 0, 61, 25}}},
      // Zoomed twice: a 36 x 36 glyph, 8 of spacing; still one pixel when pressed.
      {"zoomed", ok, true, {0, 0, 150, 50}, 34, false, {{36, 7, 72, 43}, {80, 0, 114, 50}}},
      {"zoomed, pressed", ok, true, {0, 0, 150, 50}, 34, true, {{37, 8, 73, 44}, {81, 1, 115, 51}}},
      {"zoomed, no caption",
       bare,
       true,
       {0, 0, 150, 50},
       0,
       false,
       {{57, 7, 93, 43}, {93, 0, 93, 50}}},
  };
  // The form is shown once; each row only switches full screen on or off.
  f.form->Show();
  for (const Case& c : cases) {
    f.form->SetFullScreen(c.zoomed);
    // With full screen on, the zoom must be exactly 2 with no offset, since the monitor is twice
    // the client area; otherwise it must be the default zoom.
    ASSERT_EQ(f.form->Zoom(), c.zoomed ? TZoom(2, 1, 0, 0) : TZoom()) << c.what;
    // The spare width is halved and rounded down: 57 gives 28 and -43 gives -22. Pressing moves
    // both rects 1 right and 1 down, even when zoomed. Zoomed example: 150 - (36 + 8 + 34) = 72,
    // so the glyph spans 36..72 and the caption 80..114.
    EXPECT_EQ(c.button->ShownLayout(c.box, c.captionWidth, c.pressed), c.expected) << c.what;
  }
}

// The test backend records in peerKind which call made each control's peer. A TBitBtn gets the
// same kind as a TButton.
TEST(Peers, EachKindOfWindowedControlIsMadeByItsOwnCallOfTheBackend) {
  CoreFixture f;
  auto* panel = new TPanel(f.form);
  auto* button = new TButton(f.form);
  auto* bitBtn = new TBitBtn(f.form);
  auto* radio = new TRadioButton(f.form);
  auto* text = new TStaticText(f.form);
  auto* bar = new TProgressBar(f.form);
  panel->SetParent(f.form);
  for (TWinControl* c : std::initializer_list<TWinControl*>{button, bitBtn, radio, text, bar})
    c->SetParent(panel);
  EXPECT_EQ(f.backend.peerKind[panel], "panel");
  EXPECT_EQ(f.backend.peerKind[button], "button");
  EXPECT_EQ(f.backend.peerKind[bitBtn], "button");
  EXPECT_EQ(f.backend.peerKind[radio], "radio button");
  EXPECT_EQ(f.backend.peerKind[text], "static text");
  EXPECT_EQ(f.backend.peerKind[bar], "progress bar");
}

// A windowed kind that says nothing of its peer.
class TGauge : public TWinControl {
 public:
  using TWinControl::TWinControl;
};

// TGauge relies on the default peer call. Parented into a panel that has no parent, it gets no
// peer and nothing is thrown. Put straight onto the form, it throws a logic_error that names
// 'gauge2' and still has no peer.
TEST(Peers, AWindowedKindWithNoCallOfItsOwnIsRefusedByNameWhenItWouldGetOne) {
  CoreFixture f;
  // Within a panel that stands nowhere yet, nothing is asked of it.
  auto* panel = new TPanel(f.form);
  auto* gauge = new TGauge(f.form);
  gauge->Name = "gauge1";
  gauge->SetParent(panel);
  EXPECT_EQ(gauge->Peer(), nullptr);
  auto* other = new TGauge(f.form);
  other->Name = "gauge2";
  try {
    other->SetParent(f.form);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("'gauge2'"), std::string::npos) << e.what();
  }
  EXPECT_EQ(other->Peer(), nullptr);
}

// A backend that makes no panel.
struct NoPanels : headless::HeadlessBackend {
  // Returns no peer, so any panel placed on a form has nothing to show with.
  std::unique_ptr<ControlPeer> CreatePanelPeer(TPanel&) override { return nullptr; }
};

// The null peer becomes a logic_error whose message quotes the panel's Name.
TEST(Peers, ABackendThatMakesNoPeerIsAnErrorNamingTheControl) {
  NoPanels backend;
  TApplication app{backend};
  TForm* form = nullptr;
  app.CreateForm(form);
  auto* panel = new TPanel(form);
  panel->Name = "strip";
  try {
    panel->SetParent(form);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("'strip'"), std::string::npos) << e.what();
  }
}

// Hiding or disabling the button or any of its ancestors makes CanFocus false. Each row restores
// the change, so the ASSERT at the top of the loop holds for the next row.
TEST(Focus, AControlCanTakeItOnlyWhileItAndEveryParentAreShownAndEnabled) {
  CoreFixture f;
  auto* outer = new TPanel(f.form);
  outer->SetParent(f.form);
  auto* inner = new TPanel(f.form);
  inner->SetParent(outer);
  auto* button = new TButton(f.form);
  button->SetParent(inner);
  f.form->Show();
  struct Case {
    const char* what;
    TWinControl* changed;
    bool hide;  // else disable
  } const cases[] = {{"itself hidden", button, true},     {"itself disabled", button, false},
                     {"parent hidden", inner, true},      {"parent disabled", inner, false},
                     {"grandparent hidden", outer, true}, {"grandparent disabled", outer, false}};
  for (const Case& c : cases) {
    ASSERT_TRUE(button->CanFocus()) << c.what;
    c.hide ? c.changed->Hide() : c.changed->SetEnabled(false);
    EXPECT_FALSE(button->CanFocus()) << c.what;
    c.hide ? c.changed->Show() : c.changed->SetEnabled(true);
  }
  EXPECT_TRUE(button->CanFocus());
}

// The form is 656 x 524 and is centred on the primary monitor with halves rounded down, starting
// no further left or up than the monitor does. Examples: 1920 - 656 = 1264 gives 632; 1281 - 656 =
// 625 gives 312; 1280 + (1600 - 656) / 2 = 1752; -1024 + (1280 - 656) / 2 = -712; a 657-wide
// monitor gives (657 - 656) / 2 = 0; monitors smaller than the form give 0, 0 relative to their
// corner.
TEST(Form, DesktopCentrePlacementIsOnThePrimaryMonitor) {
  struct Case {
    TRect primary;
    int left, top;
  } const cases[] = {
      {{0, 0, 1920, 1080}, 632, 278},
      {{0, 0, 1281, 801}, 312, 138},
      {{0, 0, 600, 400}, 0, 0},
      {{0, 0, 657, 523}, 0, 0},
      // The primary monitor right of and lower than another one.
      {{1280, 200, 2880, 1100}, 1752, 388},
      {{1280, 200, 1880, 600}, 1280, 200},
      // Above and left of the point the desktop counts from.
      {{-1024, -100, 256, 924}, -712, 150},
  };
  for (const Case& c : cases) {
    CoreFixture f;
    f.backend.primaryScreen = c.primary;
    f.form->SetBounds(263, 131, 656, 524);
    f.form->Position = TPosition::poDesktopCenter;
    f.form->Show();
    EXPECT_EQ(f.form->Left(), c.left) << c.primary.left << "," << c.primary.top;
    EXPECT_EQ(f.form->Top(), c.top) << c.primary.left << "," << c.primary.top;
    // Later shows keep the place.
    f.form->SetBounds(5, 6, 656, 524);
    f.form->Hide();
    f.form->Show();
    EXPECT_EQ(f.form->Left(), 5);
  }
}

// The frame takes 656 - 648 = 8 of the width and 524 - 497 = 27 of the height.
TEST(Form, ClientAreaIsTheOuterSizeLessTheClassicFrame) {
  CoreFixture f;
  f.form->SetBounds(0, 0, 656, 524);
  EXPECT_EQ(f.form->ClientWidth(), 648);
  EXPECT_EQ(f.form->ClientHeight(), 497);
}

// The extent reaches the right and bottom edges of the visible controls and never shrinks below
// the fixture's 250 x 200. Upper at 700, 550 with size 50 x 50 reaches 750 x 600.
TEST(Form, ContentExtentFollowsVisibleControlsOnly) {
  CoreFixture f;
  EXPECT_EQ(f.form->ContentExtent(), (TSize{250, 200}));
  f.form->upper->SetBounds(700, 550, 50, 50);
  EXPECT_EQ(f.form->ContentExtent(), (TSize{750, 600}));
  f.form->upper->Hide();
  EXPECT_EQ(f.form->ContentExtent(), (TSize{250, 200}));
  f.form->lower->SetBounds(-500, -500, 50, 50);  // left of and above the origin: no reach
  EXPECT_EQ(f.form->ContentExtent(), (TSize{250, 200}));
}

// Disabled controls still paint; only hidden and windowed ones are left out.
TEST(Form, PaintOrderIsCreationOrderWithoutHiddenOrWindowedControls) {
  CoreFixture f;
  std::vector<std::string> names;
  for (const TGraphicControl* c : f.form->PaintOrder()) names.push_back(c->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"underStrip", "lower", "upper", "disabled"}));
}

TEST(Form, AWindowlessControlStandsOnItsFormAndIsRefusedAnywhereElse) {
  CoreFixture f;
  auto* label = new TLabel(f.form);
  label->Name = "caption";
  auto* image = new TImage(f.form);
  image->Name = "picture";
  image->SetParent(f.form);
  // Whether new or moved from the form, it is refused before anything changes.
  for (TGraphicControl* c : std::initializer_list<TGraphicControl*>{label, image}) {
    // The label has no parent yet and the image stands on the form; either way the refusal must
    // leave that parent unchanged.
    TWinControl* const before = c->Parent();
    try {
      c->SetParent(f.form->strip);
      ADD_FAILURE() << c->Name << " was put on the panel";
    } catch (const std::logic_error& refused) {
      const std::string why = refused.what();
      // The message quotes both the control's Name and the panel's Name.
      EXPECT_NE(why.find("'" + c->Name + "'"), std::string::npos) << why;
      EXPECT_NE(why.find("'strip'"), std::string::npos) << why;
    }
    EXPECT_EQ(c->Parent(), before) << c->Name;
  }
  EXPECT_TRUE(f.form->strip->Controls().empty());
  EXPECT_EQ(f.form->WindowlessControls().back(), image);
  // On the form it joins the order, on top; a windowed control still goes on the panel.
  label->SetParent(f.form);
  EXPECT_EQ(f.form->WindowlessControls().back(), label);
  auto* button = new TButton(f.form);
  button->SetParent(f.form->strip);
  EXPECT_EQ(f.form->strip->Controls(), std::vector<TControl*>{button});
}

TEST(Ownership, FormFreesItsControlsAndApplicationItsForms) {
  struct Counted : TImage {
    using TImage::TImage;
    int* gone;
    // Each destruction bumps the shared counter, so the count shows how many Counted controls were
    // freed.
    ~Counted() override { ++*gone; }
  };
  int gone = 0;
  {
    headless::HeadlessBackend backend;
    TApplication app(backend);
    auto* form = new TForm(&app);
    auto* child = new TForm(form);  // a dialog owned by the main window
    for (TForm* owner : {form, child}) {
      auto* c = new Counted(owner);
      c->gone = &gone;
      c->SetParent(owner);
    }
    // The dialog is listed among the application's forms even though its owner is the main form.
    EXPECT_EQ(app.Forms().size(), 2u);
  }
  // Leaving the scope destroys the application, which frees both forms, which free one Counted
  // each.
  EXPECT_EQ(gone, 2);
}

// Closing the main form ends the application and asks the backend to quit.
TEST(Application, ClosingTheMainFormTerminates) {
  CoreFixture f;
  f.form->CloseRequested();
  EXPECT_TRUE(f.app.Terminated());
  EXPECT_TRUE(f.backend.quitRequested);
}

TEST(StaticText, CarriageReturnsBreakLines) {
  CoreFixture f;
  auto* text = new TStaticText(f.form);
  // A lone CR, a CR LF pair and a lone LF each become one line break.
  text->SetCaption("L\rI\r\nV\nE");
  EXPECT_EQ(text->DisplayText(), "L\nI\nV\nE");
}

}  // namespace
}  // namespace forms::testing

namespace forms::testing {
namespace {

TEST(Places, FarPlacesAndPointersStopFarPastAnyScreenSoNoArithmeticOverflows) {
  CoreFixture f;
  TImage& held = *f.form->lower;  // at 10, 10
  held.SetLeft(std::numeric_limits<int>::min());
  held.SetTop(std::numeric_limits<int>::max());
  // Places are clamped to plus or minus 2^24 = 16777216.
  EXPECT_EQ(held.Left(), -(1 << 24));
  EXPECT_EQ(held.Top(), 1 << 24);
  held.SetBounds(10, 10, 50, 50);
  // A press captures; the pointer then goes as far as an int reaches, both ways.
  f.form->DispatchMouse(MouseAction::Down, TMouseButton::mbLeft, ssLeft, 15, 15);
  // The pointer is clamped to plus or minus 2^24 before it is made local to the captured control
  // at 10, 10: 16777216 - 10 = 16777206 and -16777216 - 10 = -16777226.
  f.form->DispatchMouse(MouseAction::Move, TMouseButton::mbLeft, ssLeft,
                        std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
  held.SetLeft(-(1 << 24));
  // With the control moved to -2^24, the clamped x gives 2^24 - (-2^24) = 33554432, and y 0 gives
  // 0 - 10 = -10, all within an int.
  f.form->DispatchMouse(MouseAction::Up, TMouseButton::mbLeft, {}, std::numeric_limits<int>::max(),
                        0);
  EXPECT_EQ(f.form->log,
            (std::vector<std::string>{"lower down L [l] 5,5", "lower move [l] 16777206,-16777226",
                                      "lower up L [] 33554432,-10"}));
}

}  // namespace
}  // namespace forms::testing
