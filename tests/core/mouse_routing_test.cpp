// Which control a mouse event reaches, with what coordinates, under the capture rules.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "fixture.h"
#include "forms/button.h"

namespace forms::testing {
namespace {

// One input replayed through DispatchMouse; x and y are window coordinates, and the log shows them
// relative to the control that receives them, so (15, 15) reaches lower as 5,5 and (45, 45)
// reaches upper as 5,5.
struct Event {
  MouseAction action;
  TMouseButton button;
  TShiftState shift;
  int x, y;
};

// Short aliases keep each event in the case tables on one line.
constexpr auto L = TMouseButton::mbLeft;
constexpr auto R = TMouseButton::mbRight;
constexpr auto M = TMouseButton::mbMiddle;
constexpr auto Down = MouseAction::Down;
constexpr auto Move = MouseAction::Move;
constexpr auto Up = MouseAction::Up;

// The expected list is compared with the form's whole log, in order, so one delivery too many or
// too few fails a case just as a wrong one does.
struct RoutingCase {
  const char* name;
  std::vector<Event> events;
  std::vector<std::string> expected;
};

// Lets gtest print a failing case by its name rather than as the raw bytes of the struct.
void PrintTo(const RoutingCase& c, std::ostream* out) { *out << c.name; }

class Routing : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(Routing, DeliversToTheExpectedControl) {
  // A fresh fixture per case, so a capture left over from one case cannot change where the next
  // case's events go.
  CoreFixture f;
  for (const Event& e : GetParam().events)
    f.form->DispatchMouse(e.action, e.button, e.shift, e.x, e.y);
  EXPECT_EQ(f.form->log, GetParam().expected);
}

// Coordinates are not clamped: in the capture case the move to (-30, 500) reaches lower as
// -40,490, ten less on each axis. Presses over no visible, enabled control log nothing at all.
const RoutingCase kRoutingCases[] = {
    {"overlap goes to the one drawn on top", {{Down, L, ssLeft, 45, 45}}, {"upper down L [l] 5,5"}},
    {"its whole rectangle counts, corners included",
     {{Down, R, ssRight, 10, 10}, {Down, R, ssRight, 59, 59}},
     {"lower down R [r] 0,0", "upper down R [r] 19,19"}},
    {"hidden and disabled controls are passed over",
     {{Down, R, ssRight, 105, 15}, {Down, R, ssRight, 145, 15}},
     {}},
    {"a left press captures: every event goes to the holder, wherever the pointer",
     {{Down, L, ssLeft, 15, 15},
      {Move, L, ssLeft, 45, 45},
      {Move, L, ssLeft, -30, 500},
      {Move, L, ssLeft, 210, 60},
      {Down, R, ssLeft | ssRight, 45, 45},
      {Up, R, ssLeft, 45, 45},
      {Up, M, ssLeft, 300, 5},
      {Up, L, {}, 45, 45},
      {Move, {}, {}, 45, 45}},
     {"lower down L [l] 5,5", "lower move [l] 35,35", "lower move [l] -40,490",
      "lower move [l] 200,50", "lower down R [lr] 35,35", "lower up R [l] 35,35",
      "lower up M [l] 290,-5", "lower up L [] 35,35", "upper move [] 5,5"}},
    {"right and middle presses give no capture",
     {{Down, R, ssRight, 15, 15},
      {Move, L, ssRight, 45, 45},
      {Up, R, {}, 45, 45},
      {Down, M, ssMiddle, 15, 15},
      {Up, M, {}, 45, 45}},
     {"lower down R [r] 5,5", "upper move [r] 5,5", "upper up R [] 5,5", "lower down M [m] 5,5",
      "upper up M [] 5,5"}},
    {"a left press on the background captures for the window: no control reacts",
     {{Down, L, ssLeft, 300, 250},
      {Move, L, ssLeft, 15, 15},
      {Down, R, ssLeft | ssRight, 15, 15},
      {Up, L, {}, 15, 15},
      {Move, {}, {}, 15, 15}},
     {"lower move [] 5,5"}},
    {"a windowed control takes events over it, and its press, even above a windowless one",
     {{Down, L, ssLeft, 210, 60},
      {Move, L, ssLeft, 15, 15},
      {Up, L, {}, 210, 60},
      {Move, {}, {}, 15, 15}},
     {"lower move [] 5,5"}},
};

// The case's own words as its test name: "a left press captures" -> ALeftPressCaptures.
std::string testName(const char* words) {
  // Builds the name word by word. Every character that is not a letter or digit is dropped and
  // starts a new word, so "its whole rectangle counts, corners included" gives
  // ItsWholeRectangleCountsCornersIncluded. gtest accepts only such names and needs them to be
  // unique among the cases.
  std::string name;
  bool wordStart = true;
  for (const char* c = words; *c; ++c) {
    // The cast to unsigned char keeps isalnum and toupper defined for characters above 127, which
    // a plain char may hold as negative values.
    if (!std::isalnum(static_cast<unsigned char>(*c))) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
    wordStart = false;
  }
  return name;
}

// The third argument names each instance from its case's words instead of by its index.
INSTANTIATE_TEST_SUITE_P(Cases, Routing, ::testing::ValuesIn(kRoutingCases),
                         [](const auto& info) { return testName(info.param.name); });

// Once taken, the capture outlives Hide and SetEnabled(false), so the move and the release still
// reach lower. The right press after the release lands over the now hidden lower and reaches
// nothing.
TEST(Capture, HolderKeepsEventsAfterItIsHiddenAndDisabled) {
  CoreFixture f;
  f.form->DispatchMouse(Down, L, ssLeft, 15, 15);
  f.form->lower->Hide();
  f.form->lower->SetEnabled(false);
  f.form->DispatchMouse(Move, L, ssLeft, 20, 20);
  f.form->DispatchMouse(Up, L, {}, 20, 20);
  f.form->DispatchMouse(Down, R, ssRight, 20, 20);
  EXPECT_EQ(f.form->log, (std::vector<std::string>{"lower down L [l] 5,5", "lower move [l] 10,10",
                                                   "lower up L [] 10,10"}));
}

TEST(Capture, FreedHolderLosesTheCapture) {
  CoreFixture f;
  f.form->DispatchMouse(Down, L, ssLeft, 15, 15);
  // Deleting the holder must drop the capture, or the next move would be routed to a freed
  // control; the move then goes by the pointer, to upper.
  delete f.form->lower;
  f.form->DispatchMouse(Move, L, ssLeft, 45, 45);
  EXPECT_FALSE(f.form->HasCapture());
  EXPECT_EQ(f.form->log.back(), "upper move [l] 5,5");
}

TEST(ModalBox, ReleasesTheHolderFirstThenBlocksTheWindow) {
  CoreFixture f;
  std::vector<std::string> seenWhenBoxShowed;
  // Runs while the box is up. It copies the log first, so the release caused by the box must
  // already be in the log by then.
  f.backend.onMessageBox = [&](const headless::HeadlessBackend::Box&) {
    seenWhenBoxShowed = f.form->log;
    // While the box is up the window takes no input at all.
    f.form->DispatchMouse(Down, L, ssLeft, 45, 45);
    f.form->DispatchMouse(Up, L, {}, 45, 45);
  };
  f.form->DispatchMouse(Down, L, ssLeft, 15, 15);
  f.app.MessageBox("ciao");
  EXPECT_EQ(seenWhenBoxShowed,
            (std::vector<std::string>{"lower down L [l] 5,5", "lower up L [] -1,-1"}));
  EXPECT_EQ(f.form->log, seenWhenBoxShowed);
  ASSERT_EQ(f.backend.boxes.size(), 1u);
  EXPECT_EQ(f.backend.boxes[0].text, "ciao");
  // The capture ended with the box: the real release later goes by the pointer.
  f.form->DispatchMouse(Up, L, {}, 45, 45);
  EXPECT_EQ(f.form->log.back(), "upper up L [] 5,5");
}

TEST(ModalBox, WithoutCaptureNothingIsReleased) {
  CoreFixture f;
  // A right press takes no capture, so the box has no holder to release and adds nothing to the
  // log.
  f.form->DispatchMouse(Down, R, ssRight, 15, 15);
  f.app.MessageBox("ciao");
  EXPECT_EQ(f.form->log, (std::vector<std::string>{"lower down R [r] 5,5"}));
}

// The window system took the capture away in the middle of a press: the holder gets a left
// release where the pointer was last routed, with the keys and other buttons then held, and the
// pointer goes where it is from then on. Without a capture nothing happens.
TEST(CaptureLost, EndsThePressWhereThePointerWasLastRouted) {
  CoreFixture f;
  f.form->DispatchMouse(Down, L, ssLeft | ssShift, 15, 15);
  f.form->DispatchMouse(Move, L, TShiftState(ssLeft) | ssShift | ssRight, 45, 45);
  // The release made for the lost capture reuses the last routed position, 35,35, and drops only
  // the left button from the keys held, leaving [Sr].
  f.form->CaptureLost();
  EXPECT_FALSE(f.form->HasCapture());
  // A second loss, with no capture left, must do nothing: the log gains no further release.
  f.form->CaptureLost();
  f.form->DispatchMouse(Move, L, {}, 45, 45);
  EXPECT_EQ(f.form->log,
            (std::vector<std::string>{"lower down L [Sl] 5,5", "lower move [Slr] 35,35",
                                      "lower up L [Sr] 35,35", "upper move [] 5,5"}));
}

TEST(CaptureLost, WithoutACaptureOrHeldByTheWindowItselfReachesNoControl) {
  CoreFixture f;
  f.form->DispatchMouse(Down, R, ssRight, 15, 15);  // no capture
  f.form->CaptureLost();
  f.form->DispatchMouse(Up, R, {}, 15, 15);
  f.form->DispatchMouse(Down, L, ssLeft, 300, 250);  // the window's own capture
  // When the window holds its own capture there is no control to release, so nothing is logged;
  // the next move is routed by the pointer, to lower.
  f.form->CaptureLost();
  f.form->DispatchMouse(Move, L, {}, 15, 15);
  EXPECT_EQ(f.form->log, (std::vector<std::string>{"lower down R [r] 5,5", "lower up R [] 5,5",
                                                   "lower move [] 5,5"}));
}

TEST(ModalForm, ReleasesTheHolderAndBlocksOtherWindowsUntilClosed) {
  CoreFixture f;
  auto* dialog = new TForm(f.form);
  auto* ok = new TButton(dialog);
  ok->ModalResult = mrOk;
  ok->SetParent(dialog);
  // Both flags start at the opposite of the expected value, so the checks below fail if the
  // callback never runs.
  bool mainBlocked = false, dialogBlocked = true;
  f.backend.onModalForm = [&](TForm& shown) {
    EXPECT_EQ(&shown, dialog);
    mainBlocked = f.form->InputBlocked();
    dialogBlocked = dialog->InputBlocked();
    ok->Click();
  };
  f.form->DispatchMouse(Down, L, ssLeft, 45, 45);
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_TRUE(mainBlocked);
  EXPECT_FALSE(dialogBlocked);
  EXPECT_FALSE(f.form->InputBlocked());
  // ShowModal released the press on upper before the dialog ran, logged at -1,-1, and the main
  // window is no longer blocked once the dialog ends.
  EXPECT_EQ(f.form->log.back(), "upper up L [] -1,-1");
}

TEST(ModalForm, CloseBoxEndsWithCancelAndEnterPressesTheDefaultButton) {
  CoreFixture f;
  auto* dialog = new TForm(f.form);
  auto* ok = new TButton(dialog);
  ok->ModalResult = mrOk;
  ok->SetParent(dialog);
  f.backend.onModalForm = [](TForm& shown) { shown.CloseRequested(); };
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  f.backend.onModalForm = [](TForm& shown) { shown.KeyPressed(TKey::Escape, {}); };
  EXPECT_EQ(dialog->ShowModal(), mrCancel);  // no cancel button: Esc did nothing, left open
  ok->Default = true;
  f.backend.onModalForm = [](TForm& shown) { shown.KeyPressed(TKey::Enter, {}); };
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_EQ(f.backend.modalForms, 3);
}

}  // namespace
}  // namespace forms::testing
