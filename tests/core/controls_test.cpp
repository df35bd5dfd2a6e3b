// Radio groups, buttons, placement and ownership.

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "fixture.h"
#include "forms/button.h"
#include "forms/label.h"
#include "forms/panel.h"
#include "forms/radio_button.h"
#include "forms/static_text.h"

namespace forms::testing {
namespace {

struct RadioFixture : CoreFixture {
  TPanel* groupA = new TPanel(form);
  TPanel* groupB = new TPanel(form);
  std::vector<TRadioButton*> a, b;
  std::vector<std::string> clicks;
  RadioFixture() {
    groupA->SetParent(form);
    groupB->SetParent(form);
    for (int i = 0; i < 3; ++i) a.push_back(radio(groupA, "a" + std::to_string(i)));
    for (int i = 0; i < 2; ++i) b.push_back(radio(groupB, "b" + std::to_string(i)));
    a[0]->SetChecked(true);
    b[0]->SetChecked(true);
    clicks.clear();
  }
  TRadioButton* radio(TPanel* parent, const std::string& name) {
    auto* r = new TRadioButton(form);
    r->Name = name;
    r->OnClick = [this, r](TObject*) { clicks.push_back(r->Name); };
    r->SetParent(parent);
    return r;
  }
  std::string checked() const {
    std::string out;
    for (auto* r : a) out += r->Checked() ? '1' : '0';
    out += '|';
    for (auto* r : b) out += r->Checked() ? '1' : '0';
    return out;
  }
};

TEST(RadioGroup, CheckingOneUnchecksItsGroupOnlyAndFiresOnce) {
  RadioFixture f;
  f.a[2]->Click();
  EXPECT_EQ(f.checked(), "001|10");
  EXPECT_EQ(f.clicks, std::vector<std::string>{"a2"});
  EXPECT_TRUE(f.a[2]->TabStop);
  EXPECT_FALSE(f.a[0]->TabStop);
}

TEST(RadioGroup, ClickOnTheCheckedOneFiresNothing) {
  RadioFixture f;
  f.a[0]->Click();
  f.b[0]->Click();
  EXPECT_EQ(f.checked(), "100|10");
  EXPECT_TRUE(f.clicks.empty());
}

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
  f.backend.onModalForm = [ok](TForm&) { ok->Click(); };
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  // A custom kind leaves what the button has.
  ok->SetKind(TBitBtnKind::bkCustom);
  EXPECT_EQ(ok->Caption, "OK");
  EXPECT_EQ(ok->Glyph, &kOkGlyph);
}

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

TEST(Form, ClientAreaIsTheOuterSizeLessTheClassicFrame) {
  CoreFixture f;
  f.form->SetBounds(0, 0, 656, 524);
  EXPECT_EQ(f.form->ClientWidth(), 648);
  EXPECT_EQ(f.form->ClientHeight(), 497);
}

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
    TWinControl* const before = c->Parent();
    try {
      c->SetParent(f.form->strip);
      ADD_FAILURE() << c->Name << " was put on the panel";
    } catch (const std::logic_error& refused) {
      const std::string why = refused.what();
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
    EXPECT_EQ(app.Forms().size(), 2u);
  }
  EXPECT_EQ(gone, 2);
}

TEST(Application, ClosingTheMainFormTerminates) {
  CoreFixture f;
  f.form->CloseRequested();
  EXPECT_TRUE(f.app.Terminated());
  EXPECT_TRUE(f.backend.quitRequested);
}

TEST(StaticText, CarriageReturnsBreakLines) {
  CoreFixture f;
  auto* text = new TStaticText(f.form);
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
  EXPECT_EQ(held.Left(), -(1 << 24));
  EXPECT_EQ(held.Top(), 1 << 24);
  held.SetBounds(10, 10, 50, 50);
  // A press captures; the pointer then goes as far as an int reaches, both ways.
  f.form->DispatchMouse(MouseAction::Down, TMouseButton::mbLeft, ssLeft, 15, 15);
  f.form->DispatchMouse(MouseAction::Move, TMouseButton::mbLeft, ssLeft,
                        std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
  held.SetLeft(-(1 << 24));
  f.form->DispatchMouse(MouseAction::Up, TMouseButton::mbLeft, {}, std::numeric_limits<int>::max(),
                        0);
  EXPECT_EQ(f.form->log,
            (std::vector<std::string>{"lower down L [l] 5,5", "lower move [l] 16777206,-16777226",
                                      "lower up L [] 33554432,-10"}));
}

}  // namespace
}  // namespace forms::testing
