// What fingers on a touch screen do: the first one drags as the left button would or taps a
// button; the others do nothing until every finger is lifted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "forms/button.h"
#include "forms/radio_button.h"

namespace forms::testing {
namespace {

// Covers the three finger phases plus the two form-wide events, Cancel and CaptureLost, that can
// interrupt a touch.
enum class Did { Down, Move, Up, Cancel, CaptureLost };

struct Step {
  int finger;
  Did did;
  int x, y;
  // Keys default to none. The log shows them together with l for the left button that the first
  // finger stands for.
  TShiftState keys = {};
};

// Cancel and CaptureLost act on the whole form, so their finger and coordinates are ignored.
void apply(TForm& form, const Step& s) {
  switch (s.did) {
    case Did::Down:
      return form.DispatchTouch(s.finger, TouchPhase::Down, s.keys, s.x, s.y);
    case Did::Move:
      return form.DispatchTouch(s.finger, TouchPhase::Move, s.keys, s.x, s.y);
    case Did::Up:
      return form.DispatchTouch(s.finger, TouchPhase::Up, s.keys, s.x, s.y);
    case Did::Cancel:
      return form.TouchCancelled();
    case Did::CaptureLost:
      return form.CaptureLost();
  }
}

// Aliases for the step tables. In this file Down, Move and Up are touch steps, not mouse actions.
constexpr auto Down = Did::Down;
constexpr auto Move = Did::Move;
constexpr auto Up = Did::Up;
constexpr auto Cancel = Did::Cancel;
constexpr auto CaptureLost = Did::CaptureLost;

// In the logging window: `lower` at (10, 10), `upper` over it at (40, 40), the panel `strip`
// from x 200 to 250 over `underStrip`.
TEST(Touch, OnlyTheFirstFingerDragsAndNothingStartsAgainUntilEveryFingerIsLifted) {
  struct Case {
    const char* what;
    // In the fourth case, after finger 0 lifts, fingers 1 and 2 change nothing. Only after finger
    // 1, the last one still down, is lifted can finger 3 drag again, reaching upper as 5,5.
    std::vector<Step> steps;
    // Finger 0 put down on the strip at (210, 60) logs nothing, even when it moves over lower.
    // Finger 1, put down after it lifts, drags lower as usual.
    std::vector<std::string> expected;
  } const cases[] = {
      {"the first finger presses, drags and lifts as the left button",
       {{0, Down, 15, 15}, {0, Move, 45, 45}, {0, Up, 50, 50}},
       {"lower down L [l] 5,5", "lower move [l] 35,35", "lower up L [] 40,40"}},
      {"the keys held go with it",
       {{0, Down, 15, 15, ssShift}, {0, Up, 15, 15, ssCtrl}},
       {"lower down L [Sl] 5,5", "lower up L [C] 5,5"}},
      {"a second finger does nothing, on another control either",
       {{0, Down, 15, 15},
        {1, Down, 45, 45},
        {1, Move, 80, 80},
        {1, Up, 80, 80},
        {0, Move, 20, 20},
        {0, Up, 20, 20}},
       {"lower down L [l] 5,5", "lower move [l] 10,10", "lower up L [] 10,10"}},
      {"fingers still down after the first one lifts do nothing, nor do new ones",
       {{0, Down, 15, 15},
        {1, Down, 45, 45},
        {0, Up, 15, 15},
        {1, Move, 50, 50},
        {2, Down, 45, 45},
        {2, Up, 45, 45},
        {1, Up, 50, 50},
        {3, Down, 45, 45},
        {3, Up, 45, 45}},
       {"lower down L [l] 5,5", "lower up L [] 5,5", "upper down L [l] 5,5", "upper up L [] 5,5"}},
      {"a cancelled touch lifts the first finger where it was last",
       {{0, Down, 15, 15},
        {1, Down, 80, 80},
        {0, Move, 30, 30},
        {0, Cancel, 0, 0},
        {4, Down, 45, 45}},
       {"lower down L [l] 5,5", "lower move [l] 20,20", "lower up L [] 20,20",
        "upper down L [l] 5,5"}},
      {"a capture the window system takes away ends the drag where the finger was last, and "
       "the rest of that touch does nothing",
       {{0, Down, 15, 15},
        {0, Move, 30, 30},
        {0, CaptureLost, 0, 0},
        {0, Move, 45, 45},
        {0, Up, 45, 45},
        {1, Down, 45, 45}},
       {"lower down L [l] 5,5", "lower move [l] 20,20", "lower up L [] 20,20",
        "upper down L [l] 5,5"}},
      {"a touch that begins on a windowed control reaches nothing beneath it or after it",
       {{0, Down, 210, 60}, {0, Move, 15, 15}, {0, Up, 15, 15}, {1, Down, 15, 15}},
       {"lower down L [l] 5,5"}},
      {"a finger never seen down is no finger",
       {{7, Move, 15, 15}, {7, Up, 15, 15}, {0, Down, 45, 45}},
       {"upper down L [l] 5,5"}},
  };
  for (const Case& c : cases) {
    CoreFixture f;
    // A fresh fixture per case, since a finger left down in one case would block every later
    // touch.
    for (const Step& s : c.steps) apply(*f.form, s);
    EXPECT_EQ(f.form->log, c.expected) << c.what;
  }
}

TEST(Touch, AMouseTheWindowSystemMadeOfATouchCountsForNothing) {
  CoreFixture f;
  // Sends a left-button mouse event marked as made from a touch, at (15, 15) over lower.
  const auto madeOfTouch = [&f](MouseAction a, TShiftState s) {
    f.form->DispatchMouse(a, TMouseButton::mbLeft, s, 15, 15, MouseOrigin::Touch);
  };
  madeOfTouch(MouseAction::Down, ssLeft);
  madeOfTouch(MouseAction::Up, {});
  // Nor while a touch drags, where it would count the same finger twice.
  f.form->DispatchTouch(0, TouchPhase::Down, {}, 45, 45);
  madeOfTouch(MouseAction::Move, ssLeft);
  madeOfTouch(MouseAction::Up, {});
  f.form->DispatchTouch(0, TouchPhase::Up, {}, 45, 45);
  // Neither mouse event made of a touch reaches lower; only the real touch on upper is logged.
  EXPECT_EQ(f.form->log, (std::vector<std::string>{"upper down L [l] 5,5", "upper up L [] 5,5"}));
}

TEST(Touch, AModalBoxEndsTheDragAndWhatIsLeftOfThatTouchDoesNothing) {
  CoreFixture f;
  f.form->DispatchTouch(0, TouchPhase::Down, {}, 15, 15);
  f.backend.onMessageBox = [&f](const headless::HeadlessBackend::Box&) {
    // A finger put down while the box is up does nothing, then or later.
    f.form->DispatchTouch(1, TouchPhase::Down, {}, 45, 45);
  };
  // The box ends finger 0's drag with a left up logged at -1,-1. The later move and lift of finger
  // 0, and finger 1 put down while the box was up, reach nothing.
  f.app.MessageBox("ciao");
  f.form->DispatchTouch(0, TouchPhase::Move, {}, 50, 50);
  f.form->DispatchTouch(0, TouchPhase::Up, {}, 50, 50);
  f.form->DispatchTouch(1, TouchPhase::Up, {}, 45, 45);
  EXPECT_EQ(f.form->log, (std::vector<std::string>{"lower down L [l] 5,5", "lower up L [] -1,-1"}));
  // Every finger lifted, the next touch drags again.
  f.form->DispatchTouch(2, TouchPhase::Down, {}, 45, 45);
  EXPECT_EQ(f.form->log.back(), "upper down L [l] 5,5");
}

// A button on the panel `strip` at (205, 10) to (245, 30); a panel of two radio buttons at
// (305, 105) and (305, 150).
struct TapFixture : CoreFixture {
  TButton* button = new TButton(form);
  TPanel* levels = new TPanel(form);
  TRadioButton* first = new TRadioButton(form);
  TRadioButton* second = new TRadioButton(form);
  std::vector<std::string> clicks;
  TapFixture() {
    button->Name = "button";
    button->SetBounds(5, 10, 40, 20);
    button->SetParent(form->strip);
    button->OnClick = [this](TObject*) { clicks.emplace_back("button"); };
    levels->SetBounds(300, 100, 40, 100);
    levels->SetParent(form);
    for (TRadioButton* r : {first, second}) {
      // The second radio button sits at (5, 50) inside levels, which is at (300, 100), so a tap at
      // (310, 155) lands 5,5 inside it.
      r->SetBounds(5, r == first ? 5 : 50, 17, 17);
      r->SetParent(levels);
    }
    // first starts checked, so a checked second shows that a tap changed the choice.
    first->SetChecked(true);
    second->OnClick = [this](TObject*) { clicks.emplace_back("second"); };
    form->Show();
    // The focus the show gave the button goes, so that only a tap can give it back.
    button->Hide();
    button->Show();
  }
  // A button the backend never recorded counts as not shown pressed.
  bool shownPressed() const {
    const auto it = backend.pressedShown.find(button);
    return it != backend.pressedShown.end() && it->second;
  }
};

TEST(Tap, AButtonShowsItselfPressedWhileTheFingerIsOnItAndIsClickedWhereItIsLifted) {
  TapFixture f;
  f.form->DispatchTouch(0, TouchPhase::Down, {}, 210, 15);
  EXPECT_TRUE(f.shownPressed());
  EXPECT_EQ(f.form->ActiveControl(), f.button);  // the press gives it the focus
  // (300, 250) is off the button, so the pressed look goes while the finger is away. It comes back
  // at (240, 25), and no click comes until the lift.
  f.form->DispatchTouch(0, TouchPhase::Move, {}, 300, 250);
  EXPECT_FALSE(f.shownPressed());
  f.form->DispatchTouch(0, TouchPhase::Move, {}, 240, 25);
  EXPECT_TRUE(f.shownPressed());
  EXPECT_TRUE(f.clicks.empty());
  f.form->DispatchTouch(0, TouchPhase::Up, {}, 240, 25);
  EXPECT_FALSE(f.shownPressed());
  EXPECT_EQ(f.clicks, std::vector<std::string>{"button"});
}

TEST(Tap, WhatATapClicks) {
  // The values index the focused array below, with None matching nullptr, so their order must
  // match that array.
  enum class Focus { None, Button, Second };
  using enum Focus;
  struct Case {
    const char* what;
    bool buttonEnabled;
    std::vector<Step> steps;
    std::vector<std::string> clicks;
    bool secondChecked;
    Focus focused;
  } const cases[] = {
      {"a tap on the button clicks it",
       true,
       {{0, Down, 210, 15}, {0, Up, 210, 15}},
       {"button"},
       false,
       Button},
      {"lifted off the button, it clicks nothing",
       true,
       {{0, Down, 210, 15}, {0, Move, 100, 100}, {0, Up, 100, 100}},
       {},
       false,
       Button},
      {"a disabled button takes neither the focus nor a click",
       false,
       {{0, Down, 210, 15}, {0, Up, 210, 15}},
       {},
       false,
       None},
      {"a radio button inside a panel is checked",
       true,
       {{0, Down, 310, 155}, {0, Up, 310, 155}},
       {"second"},
       true,
       Second},
      {"a tap on a panel's own background does nothing",
       true,
       {{0, Down, 330, 190}, {0, Up, 330, 190}},
       {},
       false,
       None},
      {"a cancelled tap clicks nothing",
       true,
       {{0, Down, 210, 15}, {0, Cancel, 0, 0}},
       {},
       false,
       Button},
      {"a second finger taps nothing",
       true,
       {{0, Down, 15, 15}, {1, Down, 210, 15}, {1, Up, 210, 15}, {0, Up, 15, 15}},
       {},
       false,
       None},
  };
  for (const Case& c : cases) {
    TapFixture f;
    // Enabled or not is set before any step, so a disabled button never sees the press.
    f.button->SetEnabled(c.buttonEnabled);
    for (const Step& s : c.steps) apply(*f.form, s);
    EXPECT_EQ(f.clicks, c.clicks) << c.what;
    EXPECT_EQ(f.second->Checked(), c.secondChecked) << c.what;
    // Every case, whether cancelled, lifted elsewhere or tapped by a second finger, must end with
    // the button not shown pressed.
    EXPECT_FALSE(f.shownPressed()) << c.what;
    const TWinControl* focused[] = {nullptr, f.button, f.second};
    EXPECT_EQ(f.form->ActiveControl(), focused[static_cast<int>(c.focused)]) << c.what;
  }
}

}  // namespace
}  // namespace forms::testing
