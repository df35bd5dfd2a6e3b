/*
 * Watches a running game from outside. The constructor wraps each balloon's mouse-up handler and
 * the start button's click handler around the handlers already set at that moment. Each release is
 * then judged by comparing the bar, the beep count and the balloon before and after the game's own
 * handler runs, and the running totals are kept for settled(). The remaining checks compare the
 * form's state against rules that must hold between events, or while a box is up.
 */
#include "soak_rules.h"

#include <algorithm>
#include <utility>

#include "forms/radio_button.h"

namespace gomblo::testing {

// Takes the point 50 pixels right of and below the balloon's corner, so a corner at 180, 370 is
// judged at 230, 420. A name matches a basket when it is that basket's colour followed by exactly
// one character. The first matching basket decides with strict bounds, so a point on its edge
// misses; a name with no basket never scores.
bool dropScores(std::string_view name, int left, int top) {
  const int x = left + 50, y = top + 50;
  for (const BasketWindow& b : kBasketWindows)
    if (name.substr(0, b.colour.size()) == b.colour && name.size() == b.colour.size() + 1)
      return x > b.left && x < b.left + b.width && y > b.top && y < b.top + b.height;
  return false;
}

// A balloon already off screen must come through the release unchanged. One on screen must vanish
// without moving, and counts as scored or missed. The bar must rise by the step, capped at the
// room left: step 40 with 30 to full gives 30. A scoring drop must not beep; a miss must beep
// exactly once.
template <class Release>
void GameWatch::judgeRelease(const TImage& b, Release release) {
  const bool was = onScreen(b);
  const int bar = f_.ProgressBar->Position(), beeps = beeps_(), step = scoreStep;
  const int left = b.Left(), top = b.Top();
  release();
  // These deltas are added even for a balloon already let go, so that settled() sees every change
  // made by a release.
  const int rose = f_.ProgressBar->Position() - bar, beeped = beeps_() - beeps;
  barByDrops_ += rose;
  beepsByDrops_ += beeped;
  if (!was) {
    expect(!onScreen(b) && rose == 0 && beeped == 0,
           b.Name + ", already let go, counted again: bar +" + std::to_string(rose) + ", " +
               std::to_string(beeped) + " beeps");
    return;
  }
  const bool scores = dropScores(b.Name, left, top);
  scored += scores;
  missed += !scores;
  const std::string what = b.Name + " let go at " + std::to_string(left) + "," +
                           std::to_string(top) + (scores ? " in" : " outside") + " its basket: ";
  expect(!onScreen(b), what + "still on screen");
  expect(b.Left() == left && b.Top() == top, what + "moved when let go");
  expect(rose == (scores ? std::min(step, kFullBar - bar) : 0),
         what + "bar " + std::to_string(bar) + " -> " + std::to_string(bar + rose));
  expect(beeped == (scores ? 0 : 1), what + std::to_string(beeped) + " beeps");
}

GameWatch::GameWatch(TForm1& f, std::function<int()> beeps,
                     std::function<void(const std::string&)> fail)
    : f_(f), beeps_(std::move(beeps)), fail_(std::move(fail)) {
  // Each old handler is captured by value, so the wrapper keeps working whatever is assigned to
  // the balloon later.
  for (TImage* b : f_.Balloons())
    b->OnMouseUp = [this, b, game = b->OnMouseUp](forms::TObject* sender, TMouseButton button,
                                                  TShiftState shift, int x, int y) {
      judgeRelease(*b, [&] { game(sender, button, shift, x, y); });
    };
  // Once a round has been started the instructions are gone for good.
  f_.via->OnClick = [this, game = f_.via->OnClick](forms::TObject* sender) {
    // From here on, checkCounts and checkState also require enabled to match visible, and the
    // instructions to stay hidden.
    started_ = true;
    ++rounds;
    game(sender);
  };
}

void GameWatch::checkCounts() {
  int shown = 0;
  for (const TImage* b : f_.Balloons()) {
    shown += onScreen(*b);
    // Before the first round, a balloon's Enabled and Visible flags may differ, so they are
    // compared only after a start.
    if (started_) expect(b->Enabled() == b->Visible(), b->Name + " is enabled xor visible");
  }
  expect(balloonsOnScreen == shown, "balloonsOnScreen " + std::to_string(balloonsOnScreen) +
                                        " but " + std::to_string(shown) + " on screen");
  expect(balloonsOnScreen >= 0 && balloonsOnScreen <= 12,
         "balloonsOnScreen " + std::to_string(balloonsOnScreen));
  const int bar = f_.ProgressBar->Position();
  expect(bar >= 0 && bar <= kFullBar, "bar at " + std::to_string(bar));
}

void GameWatch::checkState() {
  checkCounts();
  const int level = checkedLevel();
  // When checkedLevel returns 0, a failure has already been recorded, and the tables are not
  // indexed.
  if (level) {
    expect(f_.Timer->Interval() == kIntervalOfLevel[static_cast<std::size_t>(level - 1)],
           "interval does not match level " + std::to_string(level));
    expect(scoreStep == kStepOfLevel[static_cast<std::size_t>(level - 1)],
           "step does not match level " + std::to_string(level));
  }
  // Waiting or over: via on, timer off. Running: the other way round.
  expect(f_.via->Enabled() != f_.Timer->Enabled(),
         std::string("via ") + (f_.via->Enabled() ? "on" : "off") + " with the timer " +
             (f_.Timer->Enabled() ? "on" : "off"));
  expect(!f_.InputBlocked(), "the window is still blocked after the box");
  expect(!started_ || !f_.Label1->Visible(), "the instructions came back");
}

int GameWatch::checkedLevel() {
  int checked = 0, level = 0;
  for (int n = 1; n <= 7; ++n)
    if (f_.LevelButton(n)->Checked()) {
      ++checked;
      level = n;
    }
  expect(checked == 1, std::to_string(checked) + " levels checked");
  // Zero or several checked levels give 0, never a level to index the tables with.
  return checked == 1 ? level : 0;
}

// Beeps since the tally must all come from misses. The bar is compared only when barToo is set.
void GameWatch::settled(const Tally& t, bool barToo) {
  expect(beeps_() - t.beeps == beepsByDrops_ - t.beepsByDrops,
         std::to_string(beeps_() - t.beeps) + " beeps but " +
             std::to_string(beepsByDrops_ - t.beepsByDrops) + " balloons dropped outside");
  if (barToo)
    expect(f_.ProgressBar->Position() - t.bar == barByDrops_ - t.barByDrops,
           "bar " + std::to_string(t.bar) + " -> " + std::to_string(f_.ProgressBar->Position()) +
               " but drops added " + std::to_string(barByDrops_ - t.barByDrops));
}

GameWatch::Frozen GameWatch::freeze() const {
  // Takes a snapshot of the twelve balloons' bounds and flags, along with the count, the bar and
  // the beeps.
  Frozen s{balloonsOnScreen, f_.ProgressBar->Position(), beeps_(), {}, {}, {}};
  for (std::size_t i = 0; i < 12; ++i) {
    s.places[i] = f_.Balloons()[i]->BoundsRect();
    s.enabled[i] = f_.Balloons()[i]->Enabled();
    s.visible[i] = f_.Balloons()[i]->Visible();
  }
  return s;
}

// Under a box, input and the timer are off and no capture is held, while the counts still hold.
void GameWatch::checkBlocked() {
  expect(f_.InputBlocked(), "the main window takes input under a box");
  expect(!f_.Timer->Enabled(), "the timer runs under a box");
  expect(!f_.via->Enabled(), "via is enabled under a box");
  expect(!f_.HasCapture(), "a capture survived the box opening");
  checkCounts();
}

}  // namespace gomblo::testing
