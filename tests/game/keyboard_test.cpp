// The keyboard on the main window: where the focus starts and goes, what the keys do to the
// level buttons and to `via`, and that keys do nothing while a round runs unless the player
// gives a control the focus again.

#include "game_fixture.h"

namespace gomblo::testing {
namespace {

using forms::TKey;

class KeyboardTest : public GameTest {
 protected:
  KeyboardTest() { f->Show(); }
  void key(TKey k, TShiftState s = {}) { f->KeyPressed(k, s); }
  // The name of the control that has the focus, or "none".
  std::string focused() const {
    const forms::TWinControl* c = f->ActiveControl();
    return c ? c->Name : "none";
  }
  // What the window shows: the backend must show the focus where the form has it.
  std::string shown() const {
    const auto found = backend.focusShown.find(f);
    return found == backend.focusShown.end() || !found->second ? "none" : found->second->Name;
  }
  int checkedLevel() const {
    for (int n = 1; n <= 7; ++n)
      if (levelButton(n).Checked()) return n;
    return 0;
  }
};

TEST_F(KeyboardTest, FocusStartsOnViaAndTabGoesRoundViaAndTheCheckedLevelOnly) {
  EXPECT_EQ(focused(), "via");
  EXPECT_EQ(shown(), "via");
  const struct {
    TKey key;
    TShiftState shift;
    const char* then;
  } steps[] = {
      {TKey::Tab, {}, "RadioButton1"},
      {TKey::Tab, {}, "via"},
      {TKey::Tab, forms::ssShift, "RadioButton1"},
      {TKey::Tab, forms::ssShift, "via"},
      {TKey::Tab, forms::ssShift, "RadioButton1"},
  };
  for (const auto& s : steps) {
    key(s.key, s.shift);
    EXPECT_EQ(focused(), s.then);
    EXPECT_EQ(shown(), s.then);
  }
  // The checked button is the group's only tab stop, wherever it is.
  key(TKey::Tab);
  ASSERT_EQ(focused(), "via");
  levelButton(5).Click();
  key(TKey::Tab);
  EXPECT_EQ(focused(), "RadioButton5");
  key(TKey::Tab, forms::ssShift);
  EXPECT_EQ(focused(), "via");
}

TEST_F(KeyboardTest, ArrowsMoveToTheButtonAboveOrBelowAndCheckItStoppingAtTheEnds) {
  key(TKey::Tab);
  ASSERT_EQ(focused(), "RadioButton1");
  const struct {
    TKey key;
    int level, interval, step;
  } steps[] = {
      {TKey::Down, 1, 3000, 40},  // the bottom one: nowhere further down
      {TKey::Up, 2, 2500, 35},   {TKey::Up, 3, 2200, 30},    {TKey::Up, 4, 2000, 25},
      {TKey::Up, 5, 1800, 25},   {TKey::Up, 6, 1500, 25},    {TKey::Up, 7, 1000, 25},
      {TKey::Up, 7, 1000, 25},                                // the top one
      {TKey::Left, 7, 1000, 25}, {TKey::Right, 7, 1000, 25},  // a column has no neighbours aside
      {TKey::Down, 6, 1500, 25}, {TKey::Space, 6, 1500, 25},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(::testing::Message() << "to level " << s.level);
    key(s.key);
    EXPECT_EQ(checkedLevel(), s.level);
    EXPECT_EQ(focused(), "RadioButton" + std::to_string(s.level));
    EXPECT_EQ(f->Timer->Interval(), s.interval);
    EXPECT_EQ(scoreStep, s.step);
  }
  // Enter on a level button presses nothing: the window has no default button.
  key(TKey::Enter);
  expectState(*f, State::Waiting);
}

TEST_F(KeyboardTest, AStartedRoundLeavesNoFocusSoKeysCannotChangeTheSpeed) {
  for (TKey start : {TKey::Enter, TKey::Space}) {
    SCOPED_TRACE(start == TKey::Enter ? "Enter" : "Space");
    if (start == TKey::Space) {
      f->Timer->SetEnabled(false);  // back to a waiting window with `via` focused
      f->via->SetEnabled(true);
      f->via->SetFocus();
    }
    ASSERT_EQ(focused(), "via");
    key(start);
    expectState(*f, State::Running);
    EXPECT_EQ(focused(), "none");
    EXPECT_EQ(shown(), "none");
    for (TKey k : {TKey::Up, TKey::Up, TKey::Down, TKey::Space, TKey::Enter, TKey::Escape}) key(k);
    EXPECT_EQ(checkedLevel(), 1);
    EXPECT_EQ(f->Timer->Interval(), 3000);
    EXPECT_EQ(backend.NextTickIn(), 3000);
    EXPECT_EQ(visibleBalloons(), 0);
  }
  // Tab gives the focus to the checked level (`via` is disabled); then the player may choose.
  key(TKey::Tab);
  EXPECT_EQ(focused(), "RadioButton1");
  key(TKey::Up);
  EXPECT_EQ(f->Timer->Interval(), 2500);
  key(TKey::Tab);
  EXPECT_EQ(focused(), "RadioButton2");  // going round skips the disabled `via`
}

TEST_F(KeyboardTest, BoxesTakeTheKeysFromTheWindowAndLeaveTheFocusOffDisabledControls) {
  key(TKey::Tab);
  key(TKey::Enter);  // on a level button: nothing
  f->via->Click();
  key(TKey::Tab);
  ASSERT_EQ(focused(), "RadioButton1");
  for (int i = 0; i < 11; ++i) tick();
  int boxes = 0;
  backend.onMessageBox = [&](const auto&) {
    ++boxes;
    for (TKey k : {TKey::Up, TKey::Tab, TKey::Up, TKey::Space}) key(k);
    EXPECT_EQ(checkedLevel(), 1);
    EXPECT_EQ(focused(), "RadioButton1");
  };
  tick();  // the twelfth balloon: the round is lost and starts again
  ASSERT_EQ(boxes, 1);
  EXPECT_NE(focused(), "via");
  EXPECT_EQ(checkedLevel(), 1);
  EXPECT_EQ(f->Timer->Interval(), 3000);

  // A level passed with `via` focused: `via` is disabled throughout the box, so after it
  // nothing has the focus until the player gives it.
  f->Timer->SetEnabled(false);
  f->via->SetEnabled(true);
  f->via->SetFocus();
  key(TKey::Enter);
  ASSERT_EQ(focused(), "none");
  fillBar();
  backend.onMessageBox = [&](const auto&) {
    key(TKey::Tab);
    EXPECT_EQ(focused(), "none");
  };
  tick();
  expectState(*f, State::Over);
  EXPECT_EQ(focused(), "none");
  key(TKey::Tab);
  EXPECT_EQ(focused(), "via");
  key(TKey::Enter);
  expectState(*f, State::Running);
}

}  // namespace
}  // namespace gomblo::testing
