#pragma once
// What must hold after every event of a random game, shared by the soak on the headless
// backend, the soak through the real window and the fuzzer. The rules a drop is judged by
// are written down again here from what the player sees (where each basket stands, which
// point of a balloon counts, what a right drop is worth at each level) instead of being
// taken from the game's own tables, so a wrong rule in the game cannot agree with itself.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "forms/radio_button.h"
#include "game/unit1.h"

namespace gomblo::testing {

// The four baskets as drawn on the window, in client pixels.
struct BasketWindow {
  std::string_view colour;  // the start of the names of its balloons
  int left, top, width, height;
};
inline constexpr std::array<BasketWindow, 4> kBasketWindows{{
    {"azzurro", 24, 376, 97, 89},
    {"rosso", 160, 376, 97, 89},
    {"giallo", 296, 376, 97, 89},
    {"blu", 432, 376, 97, 89},
}};
// What a right drop adds to the bar, level 1 first, out of a full bar of 1000.
inline constexpr std::array<int, 7> kStepOfLevel{40, 35, 30, 25, 25, 25, 25};
// How often a balloon comes at each level, in milliseconds.
inline constexpr std::array<int, 7> kIntervalOfLevel{3000, 2500, 2200, 2000, 1800, 1500, 1000};
inline constexpr int kFullBar = 1000;

// Whether the balloon called `name`, let go with its top-left corner at (left, top),
// lies in its own basket: the point 50 pixels right of and below that corner must be
// inside the basket's picture, its border excluded.
inline bool dropScores(std::string_view name, int left, int top) {
  const int x = left + 50, y = top + 50;
  for (const BasketWindow& b : kBasketWindows)
    if (name.substr(0, b.colour.size()) == b.colour && name.size() == b.colour.size() + 1)
      return x > b.left && x < b.left + b.width && y > b.top && y < b.top + b.height;
  return false;
}

// Watches one game. `beeps` counts the beeps heard so far; `fail` hears every broken rule.
class GameWatch {
 public:
  GameWatch(TForm1& f, std::function<int()> beeps, std::function<void(const std::string&)> fail)
      : f_(f), beeps_(std::move(beeps)), fail_(std::move(fail)) {
    for (TImage* b : f_.Balloons())
      b->OnMouseUp = [this, b, game = b->OnMouseUp](forms::TObject* sender, TMouseButton button,
                                                    TShiftState shift, int x, int y) {
        judgeRelease(*b, [&] { game(sender, button, shift, x, y); });
      };
    // Once a round has been started the instructions are gone for good.
    f_.via->OnClick = [this, game = f_.via->OnClick](forms::TObject* sender) {
      started_ = true;
      ++rounds;
      game(sender);
    };
  }
  GameWatch(const GameWatch&) = delete;
  GameWatch& operator=(const GameWatch&) = delete;

  void expect(bool ok, const std::string& what) {
    if (!ok) fail_(what);
  }

  // --- Every event.
  void checkCounts() {
    int shown = 0;
    for (const TImage* b : f_.Balloons()) {
      shown += onScreen(*b);
      if (started_) expect(b->Enabled() == b->Visible(), b->Name + " is enabled xor visible");
    }
    expect(balloonsOnScreen == shown, "balloonsOnScreen " + std::to_string(balloonsOnScreen) +
                                          " but " + std::to_string(shown) + " on screen");
    expect(balloonsOnScreen >= 0 && balloonsOnScreen <= 12,
           "balloonsOnScreen " + std::to_string(balloonsOnScreen));
    const int bar = f_.ProgressBar->Position();
    expect(bar >= 0 && bar <= kFullBar, "bar at " + std::to_string(bar));
  }
  void checkState() {
    checkCounts();
    const int level = checkedLevel();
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
  int checkedLevel() {
    int checked = 0, level = 0;
    for (int n = 1; n <= 7; ++n)
      if (f_.LevelButton(n)->Checked()) {
        ++checked;
        level = n;
      }
    expect(checked == 1, std::to_string(checked) + " levels checked");
    return checked == 1 ? level : 0;
  }

  // --- The score follows the drops. Every release a balloon gets is judged on its own,
  // whatever delivered it (a button let go, or a box opening under a drag): a balloon on
  // screen leaves it, and the bar rises by the level's step exactly when the balloon lay
  // in its own basket's window, and otherwise exactly one beep comes. Nothing else may
  // beep, and nothing but a release or a new round may move the bar.
  struct Tally {
    int bar = 0, beeps = 0;
    long barByDrops = 0, beepsByDrops = 0;
  };
  Tally tally() const { return {f_.ProgressBar->Position(), beeps_(), barByDrops_, beepsByDrops_}; }
  // After an event: `barToo` unless the event could start a round or close one.
  void settled(const Tally& t, bool barToo) {
    expect(beeps_() - t.beeps == beepsByDrops_ - t.beepsByDrops,
           std::to_string(beeps_() - t.beeps) + " beeps but " +
               std::to_string(beepsByDrops_ - t.beepsByDrops) + " balloons dropped outside");
    if (barToo)
      expect(f_.ProgressBar->Position() - t.bar == barByDrops_ - t.barByDrops,
             "bar " + std::to_string(t.bar) + " -> " + std::to_string(f_.ProgressBar->Position()) +
                 " but drops added " + std::to_string(barByDrops_ - t.barByDrops));
  }
  long scored = 0, missed = 0, rounds = 0;

  // --- Under a box or the winner dialog the window takes nothing.
  struct Frozen {
    int count, bar, beeps;
    std::array<forms::TRect, 12> places;
    std::array<bool, 12> enabled, visible;
    bool operator==(const Frozen&) const = default;
  };
  Frozen freeze() const {
    Frozen s{balloonsOnScreen, f_.ProgressBar->Position(), beeps_(), {}, {}, {}};
    for (std::size_t i = 0; i < 12; ++i) {
      s.places[i] = f_.Balloons()[i]->BoundsRect();
      s.enabled[i] = f_.Balloons()[i]->Enabled();
      s.visible[i] = f_.Balloons()[i]->Visible();
    }
    return s;
  }
  void checkBlocked() {
    expect(f_.InputBlocked(), "the main window takes input under a box");
    expect(!f_.Timer->Enabled(), "the timer runs under a box");
    expect(!f_.via->Enabled(), "via is enabled under a box");
    expect(!f_.HasCapture(), "a capture survived the box opening");
    checkCounts();
  }

  static bool onScreen(const TImage& b) { return b.Enabled() && b.Visible(); }

 private:
  template <class Release>
  void judgeRelease(const TImage& b, Release release) {
    const bool was = onScreen(b);
    const int bar = f_.ProgressBar->Position(), beeps = beeps_(), step = scoreStep;
    const int left = b.Left(), top = b.Top();
    release();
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

  TForm1& f_;
  std::function<int()> beeps_;
  std::function<void(const std::string&)> fail_;
  bool started_ = false;
  long barByDrops_ = 0, beepsByDrops_ = 0;
};

}  // namespace gomblo::testing
