// A long random game: presses, moves and releases of every button with every modifier
// anywhere on (and off) the window, time passing, level changes, `via`, and message
// boxes and winner dialogs answered at random. After every event the game's state must
// still make sense, and every balloon let go must have scored exactly when it lay in its
// own basket and beeped otherwise (soak_rules.h). Reproducible from its seed;
// GOMBLO_SOAK_SEED and GOMBLO_SOAK_EVENTS change the seed and the length.

#include <array>
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "game/unit2.h"
#include "game_fixture.h"
#include "soak_options.h"
#include "soak_rules.h"

namespace gomblo::testing {
namespace {

using forms::TRect;

// Plays one game on the headless backend with every choice drawn from rng_. The hooks set in the
// constructor run the message boxes and the winner dialog from inside whichever event opened them.
class Soak {
 public:
  explicit Soak(std::uint64_t seed) : seed_(seed), rng_(seed) {
    CreateGame(app_);
    f_ = gomblo::Form1;
    // Built only after CreateGame, because GameWatch wraps the OnMouseUp and OnClick handlers the
    // game has already set; its failures go through Soak::expect so they carry the seed and the
    // log.
    watch_.emplace(
        *f_, [this] { return backend_.beeps; },
        [this](const std::string& what) { expect(false, what); });
    // The game's choice of a starting balloon comes from rng_ as 1 to 12. Each tick must also
    // start with at least one of the 12 balloons not enabled.
    f_->drawStartIndex = [this] {
      int enabled = 0;
      for (const TImage* b : f_->Balloons()) enabled += b->Enabled();
      expect(enabled <= 11, "a tick starts with " + std::to_string(enabled) + " balloons enabled");
      ++stats.ticks;
      return pick(1, 12);
    };
    // The backend calls these inside Advance, Click or DispatchMouse, so the box is answered
    // before that call returns.
    backend_.onMessageBox = [this](const auto& box) { messageBox(box); };
    backend_.onModalForm = [this](forms::TForm& dialog) { winnerDialog(dialog); };
  }

  // State is checked once before any event and after each one, and the loop ends at the first
  // failure.
  void run(std::int64_t events) {
    checkState();
    for (event_ = 0; event_ < events && !failed_; ++event_) {
      step();
      checkState();
    }
  }

  bool failed() const { return failed_; }
  const GameWatch& watch() const { return *watch_; }

  struct Stats {
    long ticks = 0, lost = 0, passed = 0, won = 0, blockedEvents = 0;
  } stats;

 private:
  // --- Randomness.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // pick(1, 100) <= percent; chance(20) holds for 20 of the 100 values.
  bool chance(int percent) { return pick(1, 100) <= percent; }

  // --- Failure reports carry the seed, the event and what led up to it.
  void expect(bool ok, const std::string& what) {
    // Only the first broken rule is reported in a run.
    if (ok || failed_) return;
    failed_ = true;
    std::ostringstream recent;
    // logNext_ points at the oldest slot, so reading from it prints oldest to newest; slots not
    // yet filled are empty and skipped.
    for (std::size_t i = 0; i < log_.size(); ++i) {
      const std::string& line = log_[(logNext_ + i) % log_.size()];
      if (!line.empty()) recent << "\n  " << line;
    }
    // event_ counts from 0, so event_ + 1 events replays up to and including the failing one.
    ADD_FAILURE() << "soak seed " << seed_ << ", event " << event_ << (inBox_ ? " (box up)" : "")
                  << ": " << what << "\nlast events:" << recent.str()
                  << "\nagain with GOMBLO_SOAK_SEED=" << seed_
                  << " GOMBLO_SOAK_EVENTS=" << event_ + 1;
  }
  // Overwrites the oldest of the 16 slots and moves on, wrapping at the end.
  void note(std::string line) {
    log_[logNext_] = std::to_string(event_) + ": " + std::move(line);
    logNext_ = (logNext_ + 1) % log_.size();
  }

  // --- What the player does.
  TImage* randomBalloonOnScreen() {
    std::array<TImage*, 12> shown{};
    int n = 0;
    for (TImage* b : f_->Balloons())
      if (b->Enabled() && b->Visible()) shown[static_cast<std::size_t>(n++)] = b;
    // nullptr when no balloon is both enabled and visible.
    return n ? shown[static_cast<std::size_t>(pick(0, n - 1))] : nullptr;
  }
  TImage* heldBalloon() const {
    // nullptr both when nothing holds the capture and when the holder is not a TImage.
    return f_->HasCapture() ? dynamic_cast<TImage*>(f_->CaptureHolder()) : nullptr;
  }

  std::pair<int, int> somewhere() {
    const int r = pick(1, 100);
    // When r <= 35 but no balloon is on screen, r <= 50 still holds, so the point falls in the
    // baskets instead.
    if (r <= 35)
      if (TImage* b = randomBalloonOnScreen())
        return {pick(b->Left(), b->Left() + b->Width() - 1),
                pick(b->Top(), b->Top() + b->Height() - 1)};
    if (r <= 50) return {pick(20, 532), pick(370, 470)};   // the baskets
    if (r <= 60) return {pick(552, 647), pick(0, 497)};    // the side strip
    if (r <= 90) return {pick(-10, 660), pick(-10, 510)};  // the window
    return {pick(-3000, 3000), pick(-3000, 3000)};         // far off, negative too
  }

  TShiftState shiftFor(unsigned buttons) {
    // One time in five the shift state is any 7-bit value, whatever buttons are down.
    if (chance(20)) return TShiftState::fromBits(static_cast<unsigned>(pick(0, 127)));
    unsigned bits = buttons;
    if (chance(8))
      bits |= std::array{forms::ssShift, forms::ssCtrl,
                         forms::ssAlt}[static_cast<std::size_t>(pick(0, 2))];
    return TShiftState::fromBits(bits);
  }
  TMouseButton anyButton() {
    // Left 60, right 25, middle 15 out of 100.
    const int r = pick(1, 100);
    return r <= 60   ? TMouseButton::mbLeft
           : r <= 85 ? TMouseButton::mbRight
                     : TMouseButton::mbMiddle;
  }

  void mouse(MouseAction action, TMouseButton button, TShiftState shift, int x, int y) {
    // held_ mirrors the buttons down, so later shift states and releases can match them.
    if (action == MouseAction::Down) held_ |= forms::shiftFlagOf(button);
    if (action == MouseAction::Up) held_ &= ~static_cast<unsigned>(forms::shiftFlagOf(button));
    if (action == MouseAction::Move) {
      lastX_ = x;
      lastY_ = y;
    }
    note(std::string(action == MouseAction::Down ? "down "
                     : action == MouseAction::Up ? "up "
                                                 : "move ") +
         "b" + std::to_string(static_cast<int>(button)) + " s" + std::to_string(shift.bits()) +
         " " + std::to_string(x) + "," + std::to_string(y));
    // Whatever releases happen inside the dispatch are judged by GameWatch; the tally checks that
    // beeps and the bar moved only by what those releases did.
    const GameWatch::Tally before = watch_->tally();
    f_->DispatchMouse(action, button, shift, x, y);
    watch_->settled(before, true);
  }

  void randomMouse() {
    const int r = pick(1, 100);
    const auto [x, y] = somewhere();
    // 45 moves, 30 presses and 25 releases out of 100.
    if (r <= 45) {
      // A move; while a balloon is held, often one that carries it near its basket.
      TImage* b = heldBalloon();
      if (b && chance(40)) {
        const TRect r2 = basketBox(kBalloons[index(*b)].colour);
        // With these ranges the balloon's point 50 pixels in lands from 5 pixels before
        // basketBox's left and top to 5 past its right and bottom, so carried drops both score and
        // miss. The pointer moves by the same amount the top-left must move: with the mouse last
        // at 130, the balloon at Left 100 and left 160, it goes to 190.
        const int left = pick(r2.left - 55, r2.right - 45), top = pick(r2.top - 55, r2.bottom - 45);
        mouse(MouseAction::Move, TMouseButton::mbLeft, shiftFor(held_), lastX_ + left - b->Left(),
              lastY_ + top - b->Top());
      } else {
        mouse(MouseAction::Move, TMouseButton::mbLeft, shiftFor(held_), x, y);
      }
    } else if (r <= 75) {
      const TMouseButton button = anyButton();
      // A press also sets the last point, so a carrying move starts from where the button went
      // down.
      lastX_ = x;
      lastY_ = y;
      mouse(MouseAction::Down, button, shiftFor(held_ | forms::shiftFlagOf(button)), x, y);
    } else {
      TMouseButton button = anyButton();
      // The loop keeps the last held button it meets, so middle wins over right and right over
      // left.
      if (held_ && chance(80))  // mostly a button that is down
        for (TMouseButton b : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle})
          if (held_ & forms::shiftFlagOf(b)) button = b;
      mouse(MouseAction::Up, button,
            shiftFor(held_ & ~static_cast<unsigned>(forms::shiftFlagOf(button))), x, y);
    }
  }

  // A player who knows the game: picks a balloon and puts it in its basket.
  void goodDrop() {
    TImage* b = randomBalloonOnScreen();
    // Does nothing while a balloon is held or any button is down.
    if (!b || f_->HasCapture() || held_) return;
    const int gx = pick(0, b->Width() - 1), gy = pick(0, b->Height() - 1);
    const TRect r = basketBox(kBalloons[index(*b)].colour);
    // These ranges keep the point 50 pixels in from r.left + 2 to r.right - 2 (and likewise
    // vertically), strictly inside as dropScores requires. The grab offset gx, gy is kept through
    // the move, so the top-left lands on (left, top).
    const int left = pick(r.left - 48, r.right - 52), top = pick(r.top - 48, r.bottom - 52);
    mouse(MouseAction::Down, TMouseButton::mbLeft, forms::ssLeft, b->Left() + gx, b->Top() + gy);
    checkState();
    mouse(MouseAction::Move, TMouseButton::mbLeft, forms::ssLeft, left + gx, top + gy);
    checkState();
    mouse(MouseAction::Up, TMouseButton::mbLeft, TShiftState{}, left + gx, top + gy);
  }

  void step() {
    // Out of 1000: 600 random mouse, 180 good drops, 160 time passing, 30 level clicks, 30 via.
    const int r = pick(1, 1000);
    const GameWatch::Tally before = watch_->tally();
    if (r <= 600) {
      randomMouse();
    } else if (r <= 780) {
      goodDrop();
    } else if (r <= 940) {
      const int k = pick(1, 10);
      const std::int64_t next = backend_.NextTickIn();
      // k 1 to 4 jumps straight to the pending tick when there is one (NextTickIn >= 0), 5 to 7
      // waits 0 to 400 ms, and the rest waits up to 3500 ms.
      const std::int64_t ms = k <= 4 && next >= 0 ? next : k <= 7 ? pick(0, 400) : pick(0, 3500);
      note("advance " + std::to_string(ms));
      const long boxes = stats.lost + stats.passed + stats.won;
      backend_.Advance(ms);
      // The bar is compared only when no box came up during the wait, since a box means a round
      // ended.
      watch_->settled(before, boxes == stats.lost + stats.passed + stats.won);
    } else if (r <= 970) {
      const int level = pick(1, 7);
      note("level " + std::to_string(level));
      f_->LevelButton(level)->Click();
      watch_->settled(before, true);
    } else {
      note("via");
      f_->via->Click();
      // via may start a round, so only the beeps are compared.
      watch_->settled(before, false);
    }
  }

  // --- Boxes and dialogs: the window is blocked, so whatever the mouse does is lost.
  void whileBlocked() {
    inBox_ = true;
    // Half the time 1 to 4 mouse events are sent while blocked, and the window's balloons, bar and
    // beeps must be exactly as they were.
    watch_->checkBlocked();
    if (chance(50)) {
      const GameWatch::Frozen before = watch_->freeze();
      for (int i = pick(1, 4); i > 0; --i) {
        randomMouse();
        ++stats.blockedEvents;
      }
      expect(watch_->freeze() == before, "a mouse event got through to the blocked window");
    }
  }
  void messageBox(const forms::headless::HeadlessBackend::Box& box) {
    const bool lost = box.text == kLostMessage, passed = box.text == kPassedMessage;
    expect(box.title == "Gomblo", "box titled " + box.title);
    expect(lost || passed, "unknown box: " + box.text);
    // A pass at level 7 must come as the winner dialog, not a message box.
    expect(!passed || !f_->RadioButton7->Checked(), "a message box for a win at level 7");
    stats.lost += lost;
    stats.passed += passed;
    note(lost ? "box: lost" : "box: passed");
    whileBlocked();
    // Cleared only after the blocked events, so failures during them are reported as under a box.
    inBox_ = false;
  }
  void winnerDialog(forms::TForm& dialog) {
    auto* winner = dynamic_cast<TForm2*>(&dialog);
    expect(winner != nullptr, "a modal form that is not the winner dialog");
    expect(f_->RadioButton7->Checked(), "a winner dialog below level 7");
    ++stats.won;
    note("winner dialog");
    whileBlocked();
    // Without a TForm2, nothing is sent to the dialog and it is not closed from here.
    if (winner) {
      // The dialog itself takes input; none of it reaches the game.
      const GameWatch::Frozen before = watch_->freeze();
      for (int i = pick(0, 3); i > 0; --i) {
        const auto [x, y] = somewhere();
        winner->DispatchMouse(chance(50) ? MouseAction::Down : MouseAction::Up, anyButton(),
                              shiftFor(held_), x, y);
      }
      expect(watch_->freeze() == before, "the winner dialog's mouse reached the game");
      // The four ways out are its button, Enter, Escape, and doing nothing.
      switch (pick(0, 3)) {
        case 0:
          winner->BitBtn1->Click();
          break;
        case 1:
          winner->KeyPressed(forms::TKey::Enter, {});
          break;
        case 2:
          winner->KeyPressed(forms::TKey::Escape, {});
          break;  // no cancel button
        default:
          break;  // left to its close box
      }
    }
    inBox_ = false;
  }

  void checkState() { watch_->checkState(); }

  std::size_t index(const TImage& b) const { return f_->BalloonIndex(b); }

  std::uint64_t seed_;
  std::mt19937_64 rng_;
  forms::headless::HeadlessBackend backend_;
  // Declared after backend_, so app_ is built on a live backend and destroyed before it.
  forms::TApplication app_{backend_};
  TForm1* f_ = nullptr;
  // Optional so it can be built in the constructor body, after CreateGame has set f_.
  std::optional<GameWatch> watch_;
  std::int64_t event_ = 0;
  bool failed_ = false, inBox_ = false;
  unsigned held_ = 0;  // the mouse buttons the player holds down, as shift bits
  int lastX_ = 0, lastY_ = 0;
  std::array<std::string, 16> log_{};
  std::size_t logNext_ = 0;
};

TEST(Soak, RandomPlayKeepsTheGameSound) {
  const SoakOptions& options = soakOptions();
  // The seed is printed even when the run passes, so any run can be repeated.
  std::printf("soak: seed %llu, %lld events (GOMBLO_SOAK_SEED, GOMBLO_SOAK_EVENTS)\n",
              static_cast<unsigned long long>(options.seed),
              static_cast<long long>(options.events));
  Soak soak(options.seed);
  soak.run(options.events);
  const auto& s = soak.stats;
  std::printf(
      "soak: %ld ticks, %ld drops judged (%ld scored, %ld missed), %ld lost, %ld passed, %ld won, "
      "%ld events under boxes\n",
      s.ticks, soak.watch().scored + soak.watch().missed, soak.watch().scored, soak.watch().missed,
      s.lost, s.passed, s.won, s.blockedEvents);
  // A run of the default length must have been through every ending, or it proves little.
  if (!soak.failed() && options.events >= 100000) {
    EXPECT_GT(s.lost, 0);
    EXPECT_GT(s.passed, 0);
    EXPECT_GT(s.won, 0);
    EXPECT_GT(s.blockedEvents, 0);
    EXPECT_GT(soak.watch().scored, 0);
    EXPECT_GT(soak.watch().missed, 0);
  }
}

}  // namespace
}  // namespace gomblo::testing
