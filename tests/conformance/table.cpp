// What every backend must do, as one table run against each of them: native input in, and the
// call the layer must get out of it; a change in the layer in, and what the native side must
// show. Each backend's test program supplies the driver (driver.h) that sends its platform's
// own input to its real widgets and reads them back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "driver.h"
#include "forms/application.h"
#include "recording_form.h"

namespace forms {
// Readable failures: rectangles, shift states, buttons and keys by name.
void PrintTo(const TRect& r, std::ostream* os) {
  *os << '(' << r.left << ", " << r.top << ") to (" << r.right << ", " << r.bottom << ')';
}
void PrintTo(const TSize& s, std::ostream* os) { *os << s.width << " x " << s.height; }
void PrintTo(TShiftState s, std::ostream* os) { *os << conformance::Describe(s); }
void PrintTo(TMouseButton b, std::ostream* os) { *os << conformance::Describe(b); }
void PrintTo(TKey k, std::ostream* os) { *os << conformance::Describe(k); }
}  // namespace forms

namespace conformance {
namespace {

using namespace forms;
using ::testing::Combine;
using ::testing::Values;
using ::testing::ValuesIn;

// A row of a table prints as its name.
template <class Row>
requires std::is_convertible_v<decltype(Row::name), const char*>
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class Conformance : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>(driver.Backend());
    app_->CreateForm(form);
    form->Show();
    driver.Shown(*form);
    form->log.clear();
  }
  void TearDown() override { app_.reset(); }

  // The client point in the middle of a control.
  static std::pair<int, int> Middle(const TControl& c) {
    const TRect r = c.FormRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  TApplication& App() { return *app_; }
  // The pointer goes to a place before a press there, as a hand moves it: what that move
  // reports is not the row's business.
  void PointAt(int x, int y, TShiftState keys = {}) {
    driver.MouseMove(*form, keys, x, y);
    form->log.clear();
  }

  Driver& driver = TheDriver();
  RecordingForm* form = nullptr;

 private:
  std::unique_ptr<TApplication> app_;
};

// The controls a row names, picked from the form.
using Pick = TWinControl& (*)(RecordingForm&);
constexpr Pick kFirst = [](RecordingForm& f) -> TWinControl& { return *f.first; };
constexpr Pick kRadio1 = [](RecordingForm& f) -> TWinControl& { return *f.radio1; };
constexpr Pick kRadio2 = [](RecordingForm& f) -> TWinControl& { return *f.radio2; };
constexpr Pick kPanel = [](RecordingForm& f) -> TWinControl& { return *f.panel; };
constexpr Pick kBar = [](RecordingForm& f) -> TWinControl& { return *f.bar; };
constexpr Pick kText = [](RecordingForm& f) -> TWinControl& { return *f.text; };

struct ControlRow {
  const char* name;
  Pick pick;
};
constexpr ControlRow kEveryKindOfControl[] = {
    {"Button", kFirst},    {"RadioButton", kRadio1}, {"Panel", kPanel},
    {"ProgressBar", kBar}, {"StaticText", kText},
};
std::string RowName(const ::testing::TestParamInfo<ControlRow>& row) { return row.param.name; }

std::string KeysName(TShiftState keys) {
  if (keys == TShiftState()) return "";
  if (keys.contains(ssShift)) return "WithShift";
  if (keys.contains(ssCtrl)) return "WithCtrl";
  return "WithAlt";
}

// ---------------------------------------------------------------------------------------------
// Native input in, the layer's call out.

// Each button pressed, moved and released over a windowless control with each modifier held:
// the button that went down or up, and in the shift state the keys and the buttons held (the
// one released no longer is).
class MouseButtons : public Conformance,
                     public ::testing::WithParamInterface<std::tuple<TMouseButton, TShiftState>> {};

TEST_P(MouseButtons, DownMoveUpCarryTheButtonAndTheKeysAndButtonsHeld) {
  const auto [button, keys] = GetParam();
  const std::string b = Describe(button);
  PointAt(30, 35, keys);
  driver.MousePress(*form, button, keys, 30, 35);
  driver.MouseMove(*form, keys, 40, 50);
  driver.MouseRelease(*form, button, keys, 40, 50);
  const TShiftState held = keys | TShiftState(shiftFlagOf(button));
  EXPECT_EQ(form->log, (Log{"left.MouseDown " + b + ' ' + Describe(held) + " 10,15",
                            "left.MouseMove " + Describe(held) + " 20,30",
                            "left.MouseUp " + b + ' ' + Describe(keys) + " 20,30"}));
}

INSTANTIATE_TEST_SUITE_P(
    Each, MouseButtons,
    Combine(Values(TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle),
            Values(TShiftState(), TShiftState(ssShift), TShiftState(ssCtrl), TShiftState(ssAlt))),
    [](const auto& row) {
      return Describe(std::get<0>(row.param)).substr(2) + KeysName(std::get<1>(row.param));
    });

TEST_F(Conformance, EveryButtonHeldIsInTheShiftStateOfEveryEvent) {
  PointAt(30, 35);
  driver.MousePress(*form, TMouseButton::mbLeft, {}, 30, 35);
  driver.MousePress(*form, TMouseButton::mbMiddle, {}, 30, 35);
  driver.MousePress(*form, TMouseButton::mbRight, {}, 30, 35);
  driver.MouseMove(*form, {}, 34, 39);
  driver.MouseRelease(*form, TMouseButton::mbMiddle, {}, 34, 39);
  driver.MouseRelease(*form, TMouseButton::mbRight, {}, 34, 39);
  driver.MouseRelease(*form, TMouseButton::mbLeft, {}, 34, 39);
  EXPECT_EQ(form->log, (Log{
                           "left.MouseDown mbLeft [ssLeft] 10,15",
                           "left.MouseDown mbMiddle [ssLeft ssMiddle] 10,15",
                           "left.MouseDown mbRight [ssLeft ssRight ssMiddle] 10,15",
                           "left.MouseMove [ssLeft ssRight ssMiddle] 14,19",
                           "left.MouseUp mbMiddle [ssLeft ssRight] 14,19",
                           "left.MouseUp mbRight [ssLeft] 14,19",
                           "left.MouseUp mbLeft [] 14,19",
                       }));
}

// A double click of any button: its second press is one press with ssDouble, not a plain press
// and a double click besides.
class DoubleClick : public Conformance, public ::testing::WithParamInterface<TMouseButton> {};

TEST_P(DoubleClick, IsOnePressWithSsDoubleInPlaceOfTheSecondPress) {
  const TMouseButton button = GetParam();
  const std::string b = Describe(button), held = Describe(TShiftState(shiftFlagOf(button)));
  PointAt(30, 35);
  driver.DoubleClick(*form, button, 30, 35);
  const std::string doubled = Describe(TShiftState(shiftFlagOf(button)) | TShiftState(ssDouble));
  EXPECT_EQ(form->log, (Log{
                           "left.MouseDown " + b + ' ' + held + " 10,15",
                           "left.MouseUp " + b + " [] 10,15",
                           "left.MouseDown " + b + ' ' + doubled + " 10,15",
                           "left.MouseUp " + b + " [] 10,15",
                       }));
}

INSTANTIATE_TEST_SUITE_P(Each, DoubleClick,
                         Values(TMouseButton::mbLeft, TMouseButton::mbRight,
                                TMouseButton::mbMiddle),
                         [](const auto& row) { return Describe(row.param).substr(2); });

TEST_F(Conformance, ThePressOutsideAWindowlessControlAndTheDragOutOfItFollowTheLayersCapture) {
  // Pressed on the left image and dragged over the right one and beyond the window: every event
  // still reaches the left one, in coordinates relative to it.
  PointAt(30, 35);
  driver.MousePress(*form, TMouseButton::mbLeft, {}, 30, 35);
  driver.MouseMove(*form, {}, 130, 50);
  driver.MouseMove(*form, {}, 450, 300);
  driver.MouseRelease(*form, TMouseButton::mbLeft, {}, 450, 300);
  driver.MouseMove(*form, {}, 130, 50);
  EXPECT_EQ(form->log, (Log{
                           "left.MouseDown mbLeft [ssLeft] 10,15",
                           "left.MouseMove [ssLeft] 110,30",
                           "left.MouseMove [ssLeft] 430,280",
                           "left.MouseUp mbLeft [] 430,280",
                           "right.MouseMove [] 30,30",
                       }));
}

// The keys the layer takes, aimed at the native widget that has the focus: the form gets each
// one with its Shift, and the native button or radio button never acts on it by itself.
enum class KeyTarget { Button, RadioButton };
void PrintTo(KeyTarget t, std::ostream* os) {
  *os << (t == KeyTarget::Button ? "Button" : "RadioButton");
}
class Keys : public Conformance,
             public ::testing::WithParamInterface<std::tuple<TKey, TShiftState, KeyTarget>> {};

std::string KeysRowName(const ::testing::TestParamInfo<Keys::ParamType>& row) {
  const auto [key, keys, target] = row.param;
  return Describe(key) + KeysName(keys) + "On" +
         (target == KeyTarget::Button ? "Button" : "RadioButton");
}

TEST_P(Keys, ReachTheLayerNotTheNativeControl) {
  const auto [key, keys, target] = GetParam();
  TWinControl& focused = target == KeyTarget::Button ? static_cast<TWinControl&>(*form->first)
                                                     : static_cast<TWinControl&>(*form->radio1);
  form->FocusControl(&focused);
  ASSERT_EQ(driver.Focused(*form), &focused);
  driver.Key(focused, key, keys, false);
  EXPECT_EQ(form->log, (Log{focused.Name + ".KeyDown " + Describe(key) + ' ' + Describe(keys)}));
  // A native radio button would move its check with the arrows, and a button click on Space.
  EXPECT_TRUE(driver.Checked(*form->radio1));
  EXPECT_FALSE(driver.Checked(*form->radio2));
  EXPECT_EQ(driver.Focused(*form), &focused);
}

INSTANTIATE_TEST_SUITE_P(Each, Keys,
                         Combine(Values(TKey::Enter, TKey::Escape, TKey::Space, TKey::Left,
                                        TKey::Up, TKey::Right, TKey::Down),
                                 Values(TShiftState(), TShiftState(ssShift)),
                                 Values(KeyTarget::Button, KeyTarget::RadioButton)),
                         KeysRowName);

TEST_F(Conformance, AKeyHeldDownIsToldAsARepetition) {
  form->FocusControl(form->first);
  driver.Key(*form->first, TKey::Enter, {}, false);
  driver.Key(*form->first, TKey::Enter, {}, true);
  EXPECT_EQ(form->log, (Log{"first.KeyDown Enter []", "first.KeyDown Enter [] repeat"}));
}

// F11 is the form's own key whatever has the focus: it reaches the layer, which puts the main
// window in full screen and takes it back out, and the focused control never hears of it.
TEST_F(Conformance, F11OnANativeControlReachesTheLayerNotTheControl) {
  form->FocusControl(form->first);
  driver.Key(*form->first, TKey::F11, {}, false);
  EXPECT_TRUE(form->FullScreen());
  driver.Key(*form->first, TKey::F11, {}, false);
  EXPECT_FALSE(form->FullScreen());
  EXPECT_TRUE(form->log.empty()) << form->log.front();
}

// Tab and Shift+Tab on a native button go round the layer's tab stops: the first button, the
// second, then the checked radio button, and round again.
class TabKey : public Conformance, public ::testing::WithParamInterface<TShiftState> {};

TEST_P(TabKey, MovesTheFocusTheLayersWay) {
  const bool back = GetParam().contains(ssShift);
  form->FocusControl(form->first);
  driver.Key(*form->first, TKey::Tab, GetParam(), false);
  TWinControl* expected = back ? static_cast<TWinControl*>(form->radio1) : form->second;
  EXPECT_EQ(form->ActiveControl(), expected);
  EXPECT_EQ(driver.Focused(*form), expected);
  EXPECT_TRUE(form->log.empty()) << form->log.front();
}

INSTANTIATE_TEST_SUITE_P(Each, TabKey, Values(TShiftState(), TShiftState(ssShift)),
                         [](const auto& row) { return "Tab" + KeysName(row.param); });

TEST_F(Conformance, TwoFingersAreToldApartAndOnlyTheFirstDrags) {
  if (auto why = driver.TouchUnavailable()) GTEST_SKIP() << *why;
  using enum TouchPhase;
  // The first finger on the left image, the second on the right one; the second finger lifted
  // while the first still drags: told apart, the lift ends nothing and only the first moves.
  driver.Touch(*form, {{1, Down, 30, 35}});
  driver.Touch(*form, {{2, Down, 110, 30}});
  driver.Touch(*form, {{2, Move, 120, 40}, {1, Move, 40, 45}});
  driver.Touch(*form, {{2, Up, 120, 40}});
  driver.Touch(*form, {{1, Move, 50, 55}});
  driver.Touch(*form, {{1, Up, 50, 55}});
  EXPECT_EQ(form->log, (Log{
                           "left.MouseDown mbLeft [ssLeft] 10,15",
                           "left.MouseMove [ssLeft] 20,25",
                           "left.MouseMove [ssLeft] 30,35",
                           "left.MouseUp mbLeft [] 30,35",
                       }));
}

TEST_F(Conformance, AFingerOnANativeButtonPressesItAndLiftedClicksItOnce) {
  if (auto why = driver.TouchUnavailable()) GTEST_SKIP() << *why;
  using enum TouchPhase;
  form->FocusControl(form->second);
  const auto [x, y] = Middle(*form->first);
  driver.Touch(*form, {{7, Down, x, y}});
  EXPECT_TRUE(driver.Pressed(*form->first));
  EXPECT_EQ(driver.Focused(*form), form->first);
  EXPECT_TRUE(form->log.empty()) << "clicked before the finger was lifted";
  driver.Touch(*form, {{7, Up, x, y}});
  EXPECT_FALSE(driver.Pressed(*form->first));
  EXPECT_EQ(form->log, (Log{"first.OnClick"}));
}

TEST_F(Conformance, ACancelledTouchEndsTheDragWhereTheFingerWasAndTapsNothing) {
  if (auto why = driver.TouchUnavailable()) GTEST_SKIP() << *why;
  using enum TouchPhase;
  driver.Touch(*form, {{1, Down, 30, 35}});
  driver.Touch(*form, {{1, Move, 40, 45}});
  driver.TouchCancelled(*form);
  const auto [x, y] = Middle(*form->first);
  driver.Touch(*form, {{2, Down, x, y}});
  driver.TouchCancelled(*form);
  EXPECT_FALSE(driver.Pressed(*form->first));
  EXPECT_EQ(form->log, (Log{
                           "left.MouseDown mbLeft [ssLeft] 10,15",
                           "left.MouseMove [ssLeft] 20,25",
                           "left.MouseUp mbLeft [] 20,25",
                       }));
  EXPECT_FALSE(form->HasCapture());
}

// The touch was reported as a touch: the mouse the window system made of it counts for nothing,
// on the window and on a native control alike.
TEST_F(Conformance, AMouseTheWindowSystemMadeOfATouchReachesNoControl) {
  form->FocusControl(form->second);
  driver.MouseMadeOfTouch(*form, 30, 35);
  const auto [x, y] = Middle(*form->first);
  driver.MouseMadeOfTouch(*form, x, y);
  EXPECT_TRUE(form->log.empty()) << form->log.front();
  EXPECT_EQ(driver.Focused(*form), form->second);
  EXPECT_FALSE(form->HasCapture());
}

TEST_F(Conformance, ACaptureTheWindowSystemTakesAwayEndsThePressWhereThePointerWasLast) {
  PointAt(30, 35);
  driver.MousePress(*form, TMouseButton::mbLeft, {}, 30, 35);
  driver.MouseMove(*form, {}, 45, 50);
  driver.CaptureTakenAway(*form);
  EXPECT_EQ(form->log, (Log{
                           "left.MouseDown mbLeft [ssLeft] 10,15",
                           "left.MouseMove [ssLeft] 25,30",
                           "left.MouseUp mbLeft [] 25,30",
                       }));
  EXPECT_FALSE(form->HasCapture());
}

TEST_F(Conformance, TheCloseBoxHidesAFormAndEndsTheProgramFromTheMainOne) {
  // The recording form is the main one; a second form closes to hidden.
  auto* other = new RecordingForm(&App());
  other->Show();
  driver.Shown(*other);
  driver.CloseBox(*other);
  EXPECT_FALSE(other->Visible());
  EXPECT_FALSE(driver.Visible(*other));
  EXPECT_FALSE(App().Terminated());
  driver.CloseBox(*form);
  EXPECT_TRUE(App().Terminated());
}

// A locked game: the close box the layer refuses leaves the main window up and full screen,
// and Ctrl+Shift+Q on a native control reaches the layer, twice ending the program.
TEST_F(Conformance, ALockedMainWindowRefusesItsCloseBoxAndTheChordReachesTheLayer) {
  App().LockGame();
  driver.Settle(*form);
  ASSERT_TRUE(form->FullScreen());
  driver.CloseBox(*form);
  EXPECT_FALSE(App().Terminated());
  EXPECT_TRUE(driver.Visible(*form));
  driver.Key(*form->first, TKey::F11, {}, false);
  EXPECT_TRUE(form->FullScreen());
  form->FocusControl(form->first);
  driver.Key(*form->first, TKey::Q, ssCtrl | ssShift, false);
  EXPECT_FALSE(App().Terminated());
  driver.Key(*form->first, TKey::Q, ssCtrl | ssShift, false);
  EXPECT_TRUE(App().Terminated());
  EXPECT_TRUE(form->log.empty()) << form->log.front();
}

// The end of the session ends the program at once, locked or not, and is never held up.
TEST_F(Conformance, TheEndOfTheSessionEndsEvenALockedProgram) {
  if (auto why = driver.SessionEndUnavailable()) GTEST_SKIP() << *why;
  App().LockGame();
  driver.Settle(*form);
  EXPECT_TRUE(driver.EndSession(*form));
  EXPECT_TRUE(App().Terminated());
}

TEST_F(Conformance, AClickOnANativeButtonFocusesItAndClicksItOnce) {
  form->FocusControl(form->second);
  driver.Click(*form->first);
  EXPECT_EQ(form->log, (Log{"first.OnClick"}));
  EXPECT_EQ(form->ActiveControl(), form->first);
  EXPECT_EQ(driver.Focused(*form), form->first);
}

// A click on a radio button asks the layer, which checks it and unchecks the others: the native
// group shows the layer's choice, and where the layer does not check it the button stays
// unchecked.
class RadioClick : public Conformance, public ::testing::WithParamInterface<bool> {};

TEST_P(RadioClick, IsTheLayersToCheck) {
  const bool layerChecks = GetParam();
  form->radio2->checksWhenClicked = layerChecks;
  driver.Click(*form->radio2);
  EXPECT_EQ(form->log,
            layerChecks ? (Log{"radio2.Click", "radio2.OnClick"}) : (Log{"radio2.Click"}));
  EXPECT_EQ(form->radio2->Checked(), layerChecks);
  EXPECT_EQ(driver.Checked(*form->radio2), layerChecks);
  EXPECT_EQ(driver.Checked(*form->radio1), !layerChecks);
  EXPECT_EQ(driver.Focused(*form), form->radio2);
}

INSTANTIATE_TEST_SUITE_P(Each, RadioClick, Values(true, false), [](const auto& row) {
  return row.param ? std::string("WhenTheLayerChecksIt") : std::string("WhenTheLayerDoesNot");
});

// ---------------------------------------------------------------------------------------------
// A change in the layer in, what the native side shows.

class EachControl : public Conformance, public ::testing::WithParamInterface<ControlRow> {};

TEST_P(EachControl, ShowsItsEnabledFlag) {
  TWinControl& control = GetParam().pick(*form);
  control.SetEnabled(false);
  EXPECT_FALSE(driver.Enabled(control));
  control.SetEnabled(true);
  EXPECT_TRUE(driver.Enabled(control));
}

TEST_P(EachControl, ShowsItsVisibleFlag) {
  TWinControl& control = GetParam().pick(*form);
  control.SetVisible(false);
  EXPECT_FALSE(driver.Visible(control));
  control.SetVisible(true);
  EXPECT_TRUE(driver.Visible(control));
}

INSTANTIATE_TEST_SUITE_P(Each, EachControl, ValuesIn(kEveryKindOfControl), RowName);

TEST_F(Conformance, CaptionsShowTheirAccentedLettersAndLineBreaks) {
  form->SetCaption("Perché è già così");
  EXPECT_EQ(driver.Caption(*form), "Perché è già così");
  form->text->SetCaption("Sì\rL\rI\rV\r\nO");
  EXPECT_EQ(driver.Caption(*form->text), "Sì\nL\nI\nV\nO");
  // A button's and a radio button's caption are set as they are made.
  auto* button = new TButton(form);
  button->Caption = "Più città";
  button->SetBounds(20, 150, 100, 25);
  button->SetParent(form);
  EXPECT_EQ(driver.Caption(*button), "Più città");
  auto* radio = new TRadioButton(form);
  radio->Caption = "Virtù";
  radio->SetBounds(8, 72, 100, 20);
  radio->SetParent(form->panel);
  EXPECT_EQ(driver.Caption(*radio), "Virtù");
}

TEST_F(Conformance, TheCheckedRadioButtonIsTheLayers) {
  form->radio2->SetChecked(true);
  EXPECT_TRUE(driver.Checked(*form->radio2));
  EXPECT_FALSE(driver.Checked(*form->radio1));
  form->radio1->SetChecked(true);
  EXPECT_TRUE(driver.Checked(*form->radio1));
  EXPECT_FALSE(driver.Checked(*form->radio2));
  // None checked, as the layer may leave a group.
  form->radio1->SetChecked(false);
  EXPECT_FALSE(driver.Checked(*form->radio1));
  EXPECT_FALSE(driver.Checked(*form->radio2));
}

// A native control's box, in the form's client coordinates, where the layer puts it: moved on
// the form, moved inside its panel, and carried along with its panel.
struct BoxRow {
  const char* name;
  Pick moved;
  TRect to;  // in its parent
  Pick shown;
};
constexpr BoxRow kBoxRows[] = {
    {"AButtonMovedOnTheForm", kFirst, {30, 125, 125, 155}, kFirst},
    {"ARadioButtonMovedInItsPanel", kRadio2, {12, 60, 90, 84}, kRadio2},
    {"ARadioButtonCarriedWithItsPanel", kPanel, {200, 130, 330, 240}, kRadio1},
    {"AProgressBarResized", kBar, {350, 10, 390, 270}, kBar},
};

class Boxes : public Conformance, public ::testing::WithParamInterface<BoxRow> {};

TEST_P(Boxes, AreWhereTheLayerPutsThem) {
  const BoxRow& row = GetParam();
  const TRect to = row.to;
  row.moved(*form).SetBounds(to.left, to.top, to.width(), to.height());
  const TWinControl& shown = row.shown(*form);
  EXPECT_EQ(driver.Box(shown), shown.FormRect());
}

INSTANTIATE_TEST_SUITE_P(Each, Boxes, ValuesIn(kBoxRows),
                         [](const auto& row) { return std::string(row.param.name); });

// The bar's range and position, and the part it paints filled: what FilledRect gives for the
// well inside its frame, rounded down, nothing at the minimum and all of it at the maximum.
struct BarRow {
  const char* name;
  int min, max, position;
  TProgressBarOrientation orientation;
};
constexpr auto kVertical = TProgressBarOrientation::pbVertical;
constexpr auto kHorizontal = TProgressBarOrientation::pbHorizontal;
constexpr BarRow kBarRows[] = {
    {"Empty", 0, 1000, 0, kVertical},
    {"ALittleLessThanAPixel", 0, 1000, 1, kVertical},
    {"AThird", 0, 1000, 333, kVertical},
    {"Full", 0, 1000, 1000, kVertical},
    {"HalfOfARangeBelowZero", -50, 50, 0, kVertical},
    {"AThirdLyingDown", 0, 90, 30, kHorizontal},
};

class Bars : public Conformance, public ::testing::WithParamInterface<BarRow> {};

TEST_P(Bars, ShowTheRangeThePositionAndTheFilledPart) {
  const BarRow& row = GetParam();
  TProgressBar& bar = *form->bar;
  if (row.orientation == kHorizontal) bar.SetBounds(20, 240, 200, 23);
  bar.Orientation = row.orientation;
  bar.SetRange(row.min, row.max);
  bar.SetPosition(row.position);
  const BarShown shown = driver.Bar(bar);
  EXPECT_EQ(shown.min, row.min);
  EXPECT_EQ(shown.max, row.max);
  EXPECT_EQ(shown.position, row.position);
  // Less than a pixel is nothing painted, however the rectangle says so.
  TRect expected = bar.FilledRect(shown.inside);
  if (expected.empty()) expected = {};
  EXPECT_EQ(shown.filled, expected) << "inside " << ::testing::PrintToString(shown.inside);
}

INSTANTIATE_TEST_SUITE_P(Each, Bars, ValuesIn(kBarRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Conformance, TheFocusIsShownWhereTheLayerPutsItAndNowhereWhenItHasNone) {
  form->FocusControl(form->second);
  EXPECT_EQ(driver.Focused(*form), form->second);
  form->FocusControl(form->radio1);
  EXPECT_EQ(driver.Focused(*form), form->radio1);
  // Hidden, the focused control takes the focus with it: no native control has it.
  form->radio1->SetVisible(false);
  ASSERT_EQ(form->ActiveControl(), nullptr);
  EXPECT_EQ(driver.Focused(*form), nullptr);
}

// The client area is the size the layer gives the window, and the window reports the size it
// has, also after the layer resizes the form.
TEST_F(Conformance, TheClientAreaIsTheLayersSizeAndIsReported) {
  EXPECT_EQ(driver.ClientSize(*form), form->WindowClientSize());
  EXPECT_EQ(form->ReportedClientSize(), form->WindowClientSize());
  form->SetBounds(form->Left(), form->Top(), form->Width() + 40, form->Height() + 30);
  driver.Settle(*form);
  EXPECT_EQ(driver.ClientSize(*form), form->WindowClientSize());
  EXPECT_EQ(form->ReportedClientSize(), form->WindowClientSize());
}

// F11 covers the monitor and the layout is scaled to fill it; a drag there arrives in layout
// pixels; F11 again gives the window back exactly as it was.
TEST_F(Conformance, FullScreenAndBackWithADragAtTheZoomedScale) {
  const TRect frame = driver.Frame(*form);
  const TSize client = driver.ClientSize(*form);
  form->FocusControl(form->first);
  driver.Key(*form->first, TKey::F11, {}, false);
  driver.Settle(*form);
  ASSERT_TRUE(form->FullScreen());
  EXPECT_EQ(driver.Frame(*form), form->FullScreenMonitor());
  EXPECT_EQ(form->ReportedClientSize(), driver.ClientSize(*form));
  EXPECT_EQ(form->Zoom(),
            TZoom::Fit({form->ClientWidth(), form->ClientHeight()}, driver.ClientSize(*form)));
  ASSERT_FALSE(form->Zoom() == TZoom{}) << "the monitor is as small as the window";
  // The window pixel at the corner of each layout pixel the pointer goes to.
  const auto shown = [this](int x, int y) {
    const TRect r = form->Zoom().ToWindow(TRect{x, y, x + 1, y + 1});
    return std::pair{r.left, r.top};
  };
  const auto [x0, y0] = shown(30, 35);
  const auto [x1, y1] = shown(45, 50);
  PointAt(x0, y0);
  driver.MousePress(*form, TMouseButton::mbLeft, {}, x0, y0);
  driver.MouseMove(*form, {}, x1, y1);
  driver.MouseRelease(*form, TMouseButton::mbLeft, {}, x1, y1);
  EXPECT_EQ(form->log, (Log{
                           "left.MouseDown mbLeft [ssLeft] 10,15",
                           "left.MouseMove [ssLeft] 25,30",
                           "left.MouseUp mbLeft [] 25,30",
                       }));
  driver.Key(*form->first, TKey::F11, {}, false);
  driver.Settle(*form);
  EXPECT_FALSE(form->FullScreen());
  EXPECT_EQ(form->Zoom(), TZoom{});
  EXPECT_EQ(driver.Frame(*form), frame);
  EXPECT_EQ(driver.ClientSize(*form), client);
  EXPECT_EQ(form->ReportedClientSize(), client);
}

class PressedLook : public Conformance, public ::testing::WithParamInterface<ControlRow> {};

TEST_P(PressedLook, IsShownWhileAFingerHoldsTheControl) {
  TWinControl& control = GetParam().pick(*form);
  control.Peer()->ShowPressed(true);
  EXPECT_TRUE(driver.Pressed(control));
  control.Peer()->ShowPressed(false);
  EXPECT_FALSE(driver.Pressed(control));
}

constexpr ControlRow kPressable[] = {{"Button", kFirst}, {"RadioButton", kRadio1}};
INSTANTIATE_TEST_SUITE_P(Each, PressedLook, ValuesIn(kPressable), RowName);

}  // namespace
}  // namespace conformance
