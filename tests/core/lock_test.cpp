// A locked game as the layer decides it: every way out a child finds does nothing, the
// grown-up's chord ends it on the backend's clock, and the end of the session ends it at once.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "fixture.h"

namespace forms::testing {
namespace {

constexpr TShiftState kCtrlShift = ssCtrl | ssShift;

struct Locked : ::testing::Test, CoreFixture {
  Locked() {
    backend.primaryScreen = {0, 0, 1920, 1080};
    form->Show();
    app.LockGame();
  }
  void chord(TShiftState shift = kCtrlShift, bool repeat = false) {
    form->KeyPressed(TKey::Q, shift, repeat);
  }
  bool ended() const { return app.Terminated() && backend.quitRequested; }
};

TEST_F(Locked, NoWayOutAChildFindsLeavesFullScreenOrEndsTheGame) {
  ASSERT_TRUE(form->FullScreen());
  form->KeyPressed(TKey::F11, {});
  form->KeyPressed(TKey::Escape, {});
  form->CloseRequested();  // the close box, Alt+F4, the window manager's close
  form->SetFullScreen(false);
  for (const TShiftState shift : {TShiftState(), TShiftState(ssCtrl), TShiftState(ssShift),
                                  ssCtrl | ssShift | ssAlt, ssCtrl | ssAlt})
    for (int i = 0; i < 3; ++i) form->KeyPressed(TKey::Q, shift);
  EXPECT_TRUE(form->FullScreen());
  EXPECT_FALSE(backend.fullScreenOn[form].empty());
  EXPECT_FALSE(ended());
}

TEST(LockChord, EndsTheGameOnlyWhenPressedTwiceWithinTwoSeconds) {
  struct Case {
    std::vector<std::int64_t> pressesAt;  // ms on the virtual clock, from now
    bool ends;
  } const cases[] = {
      {{0}, false},
      {{0, 1}, true},
      {{0, 2000}, true},
      {{0, 2001}, false},
      {{0, 2500, 4400}, true},  // a press too late starts the count again
      {{0, 2500, 5000}, false},
  };
  for (const Case& c : cases) {
    CoreFixture fresh;
    fresh.form->Show();
    fresh.app.LockGame();
    std::int64_t clock = 0;
    for (const std::int64_t at : c.pressesAt) {
      fresh.backend.Advance(at - clock);
      clock = at;
      fresh.form->KeyPressed(TKey::Q, kCtrlShift);
    }
    EXPECT_EQ(fresh.app.Terminated(), c.ends)
        << "presses: " << c.pressesAt.size() << ", last at " << c.pressesAt.back();
  }
}

TEST_F(Locked, AHeldChordIsOnePress) {
  chord();
  backend.Advance(500);
  for (int i = 0; i < 20; ++i) chord(kCtrlShift, /*repeat=*/true);
  EXPECT_FALSE(ended());
  chord();
  EXPECT_TRUE(ended());
}

TEST_F(Locked, TheChordCountsInAnyWindowAndOverABox) {
  TForm* dialog = nullptr;
  app.CreateForm(dialog);
  app.BeginModal(dialog);  // the main window blocked, as under the winner's dialog
  dialog->KeyPressed(TKey::Q, kCtrlShift);
  form->KeyPressed(TKey::Q, kCtrlShift);
  EXPECT_TRUE(ended());
}

// A window manager's minimise or its leaving full screen: the main window is asked back to
// full screen on the monitor it covered; the program is not to be minimised at all.
TEST_F(Locked, TheWindowSystemMinimisingOrShrinkingTheMainWindowPutsItBack) {
  const TRect monitor = backend.fullScreenOn.at(form);
  ASSERT_FALSE(monitor.empty());
  EXPECT_FALSE(form->MinimiseAllowed());
  for (const auto& [minimised, fullScreen] :
       {std::pair{true, true}, std::pair{true, false}, std::pair{false, false}}) {
    backend.fullScreenOn.erase(form);
    form->WindowStateChanged(minimised, fullScreen);
    EXPECT_EQ(backend.fullScreenOn[form], monitor) << minimised << fullScreen;
  }
  // Its own full screen reported back asks nothing more.
  backend.fullScreenOn.erase(form);
  form->WindowStateChanged(false, true);
  EXPECT_FALSE(backend.fullScreenOn.contains(form));
  // Another window is left as the player or the window system left it.
  TForm* other = nullptr;
  app.CreateForm(other);
  other->Show();
  other->WindowStateChanged(true, false);
  EXPECT_FALSE(backend.fullScreenOn.contains(other));
}

TEST_F(Locked, OtherWindowsCloseAsEver) {
  TForm* other = nullptr;
  app.CreateForm(other);
  other->Show();
  other->CloseRequested();
  EXPECT_FALSE(other->Visible());
  EXPECT_FALSE(ended());
}

// What a backend whose platform can leave full screen on its own asks for again: only the main
// window of a locked game, not a window over it, nor any window of a game not locked.
TEST_F(Locked, OnlyTheMainWindowIsKeptFullScreen) {
  TForm* other = nullptr;
  app.CreateForm(other);
  other->SetFullScreen(true);
  other->Show();
  EXPECT_TRUE(form->KeptFullScreen());
  EXPECT_FALSE(other->KeptFullScreen());

  CoreFixture unlocked;
  unlocked.form->SetFullScreen(true);
  unlocked.form->Show();
  EXPECT_FALSE(unlocked.form->KeptFullScreen());
}

TEST_F(Locked, TheEndOfTheSessionEndsTheGameAtOnce) {
  form->SessionEnding();
  EXPECT_TRUE(ended());
}

// A main window destroyed from outside could never be shown again, nor take the chord.
TEST_F(Locked, AMainWindowDestroyedFromOutsideEndsTheGame) {
  TForm* other = nullptr;
  app.CreateForm(other);
  other->Show();
  other->WindowDestroyed();
  EXPECT_FALSE(other->Visible());
  EXPECT_FALSE(ended());
  form->WindowDestroyed();
  EXPECT_TRUE(ended());
}

// The touch way out: a finger in the four corners in turn, clockwise from the top left, each
// within two seconds of the one before. On 1920 x 1080 the corners are 48 pixels square.
TEST(LockCorners, EndTheGameOnlyInTurnAndInTime) {
  constexpr int W = 1920, H = 1080;
  struct Touch {
    int x, y;
    std::int64_t afterMs;
  };
  constexpr Touch tl{0, 0, 300}, tr{W - 1, 10, 300}, br{W - 40, H - 1, 300}, bl{47, H - 48, 300};
  struct Case {
    const char* name;
    std::vector<Touch> touches;
    bool ends;
  } const cases[] = {
      {"in turn", {tl, tr, br, bl}, true},
      {"anticlockwise", {tl, bl, br, tr}, false},
      {"from another corner", {tr, br, bl, tl}, false},
      {"a corner missed", {tl, tr, bl}, false},
      {"a corner twice", {tl, tr, tr, br, bl}, false},
      {"too slow", {tl, tr, {W - 40, H - 1, 2001}, bl}, false},
      {"just in time", {tl, tr, {W - 40, H - 1, 2000}, bl}, true},
      {"started again", {tl, tr, tl, tr, br, bl}, true},
      {"a pixel outside", {tl, tr, br, {48, H - 48, 300}}, false},
      {"in the middle", {{W / 2, H / 2, 300}, tl, tr, br, bl}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoreFixture game;
    game.backend.primaryScreen = {0, 0, W, H};
    game.form->Show();
    game.app.LockGame();
    game.form->ClientResized(W, H);
    int id = 0;
    for (const Touch& t : c.touches) {
      game.backend.Advance(t.afterMs);
      game.form->DispatchTouch(++id, TouchPhase::Down, {}, t.x, t.y);
      game.form->DispatchTouch(id, TouchPhase::Up, {}, t.x, t.y);
    }
    EXPECT_EQ(game.app.Terminated(), c.ends);
  }
}

TEST(LockCorners, MeanNothingInAGameNotLocked) {
  CoreFixture game;
  game.form->Show();
  game.form->ClientResized(392, 273);
  for (const auto& [x, y] : {std::pair{0, 0}, {391, 0}, {391, 272}, {0, 272}}) {
    game.form->DispatchTouch(1, TouchPhase::Down, {}, x, y);
    game.form->DispatchTouch(1, TouchPhase::Up, {}, x, y);
  }
  EXPECT_FALSE(game.app.Terminated());
}

TEST(Unlocked, TheChordIsNoKeyAndTheCloseBoxEndsTheGame) {
  CoreFixture game;
  game.form->Show();
  game.form->KeyPressed(TKey::Q, kCtrlShift);
  game.form->KeyPressed(TKey::Q, kCtrlShift);
  EXPECT_FALSE(game.app.Terminated());
  game.form->KeyPressed(TKey::F11, {});
  EXPECT_TRUE(game.form->FullScreen());
  game.form->KeyPressed(TKey::F11, {});
  EXPECT_FALSE(game.form->FullScreen());
  // Minimised or taken out of full screen by the window system, it stays so.
  EXPECT_TRUE(game.form->MinimiseAllowed());
  game.form->KeyPressed(TKey::F11, {});
  game.backend.fullScreenOn.erase(game.form);
  game.form->WindowStateChanged(true, false);
  EXPECT_FALSE(game.backend.fullScreenOn.contains(game.form));
  game.form->CloseRequested();
  EXPECT_TRUE(game.app.Terminated());

  CoreFixture ending;
  ending.form->SessionEnding();
  EXPECT_TRUE(ending.app.Terminated());
}

}  // namespace
}  // namespace forms::testing
