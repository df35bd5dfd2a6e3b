#pragma once
// What must hold after every event of a random game, shared by the soak on the headless
// backend, the soak through the real window and the fuzzer. The rules a drop is judged by
// are written down again here from what the player sees (where each basket stands, which
// point of a balloon counts, what a right drop is worth at each level) instead of being
// taken from the game's own tables, so a wrong rule in the game cannot agree with itself.

#include <array>
#include <functional>
#include <string>
#include <string_view>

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
bool dropScores(std::string_view name, int left, int top);

// Watches one game. `beeps` counts the beeps heard so far; `fail` hears every broken rule.
class GameWatch {
 public:
  GameWatch(TForm1& f, std::function<int()> beeps, std::function<void(const std::string&)> fail);
  GameWatch(const GameWatch&) = delete;
  GameWatch& operator=(const GameWatch&) = delete;

  void expect(bool ok, const std::string& what) {
    if (!ok) fail_(what);
  }

  // --- Every event.
  void checkCounts();
  void checkState();
  int checkedLevel();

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
  void settled(const Tally& t, bool barToo);
  long scored = 0, missed = 0, rounds = 0;

  // --- Under a box or the winner dialog the window takes nothing.
  struct Frozen {
    int count, bar, beeps;
    std::array<forms::TRect, 12> places;
    std::array<bool, 12> enabled, visible;
    bool operator==(const Frozen&) const = default;
  };
  Frozen freeze() const;
  void checkBlocked();

  static bool onScreen(const TImage& b) { return b.Enabled() && b.Visible(); }

 private:
  // Judges the release that `release` delivers to `b`.
  template <class Release>
  void judgeRelease(const TImage& b, Release release);

  TForm1& f_;
  std::function<int()> beeps_;
  std::function<void(const std::string&)> fail_;
  bool started_ = false;
  long barByDrops_ = 0, beepsByDrops_ = 0;
};

}  // namespace gomblo::testing
