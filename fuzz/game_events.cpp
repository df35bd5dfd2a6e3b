/*
 * Plays fuzz input as a game on the headless backend. Player starts a fresh game with CreateGame
 * and feeds the form's drawStartIndex and the backend's message box and modal form callbacks from
 * the same byte stream as the events. Boxes and the winner dialog are answered inside those
 * callbacks, so their bytes come in the middle of the event that raised them. play reads one
 * opcode per event and checks GameWatch's rules after each. The first broken rule sets failed_,
 * which ends the loop, and playEvents returns the tallies.
 */
#include "game_events.h"

#include <algorithm>
#include <array>
#include <optional>

#include "forms/application.h"
#include "forms/headless/headless_backend.h"
#include "game/gomblo.h"
#include "game/unit1.h"
#include "game/unit2.h"
#include "soak_rules.h"

namespace gomblo::fuzzing {
namespace {

using forms::MouseAction;
using forms::TKey;
using forms::TMouseButton;
using forms::TShiftState;
using testing::GameWatch;

// The input, read front to back; past its end every byte is zero.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : p_(data), left_(size) {}
  bool empty() const { return left_ == 0; }
  // Returns 0 once the input is used up, so a short input still plays its last event in full, with
  // zero arguments.
  int byte() {
    if (left_ == 0) return 0;
    --left_;
    return *p_++;
  }
  // Two bytes as one value from 0 to 65535.
  int word() { return byte() | byte() << 8; }

 private:
  const std::uint8_t* p_;
  std::size_t left_;
};

class Player {
 public:
  Player(const std::uint8_t* data, std::size_t size,
         const std::function<void(const std::string&)>& fail)
      : in_(data, size), fail_(fail) {
    gomblo::CreateGame(app_);
    f_ = gomblo::Form1;
    // GameWatch needs the form, so it is built in place only after CreateGame; it reads beeps from
    // the backend and reports through broken.
    watch_.emplace(
        *f_, [this] { return backend_.beeps; }, [this](const std::string& what) { broken(what); });
    // Each start index drawn counts as a tick and takes one byte, mapped to 1..12: byte 25 gives
    // 25 % 12 + 1 = 2.
    f_->drawStartIndex = [this] {
      ++stats_.ticks;
      return in_.byte() % 12 + 1;
    };
    // Both callbacks run inside the backend's call, while the event that opened the box is still
    // under way.
    backend_.onMessageBox = [this](const auto& box) { messageBox(box); };
    backend_.onModalForm = [this](forms::TForm& dialog) { winnerDialog(dialog); };
  }

  PlayStats play() {
    watch_->checkState();
    while (!in_.empty() && !failed_) {
      ++stats_.events;
      const GameWatch::Tally before = watch_->tally();
      // Boxes answered so far: for time passing, settled gets true only if no box came up while
      // time passed.
      const long boxes = stats_.lost + stats_.passed + stats_.won;
      // Ops 0 to 4, 9, 10 and 11 are input events, 5 and 6 pass time, 7 clicks a level button and
      // 8 clicks via.
      const int op = in_.byte() % 12;
      if (op <= 4 || op == 9 || op >= 10) {
        event(op);
        watch_->settled(before, true);
      } else if (op == 5 || op == 6) {
        const std::int64_t next = backend_.NextTickIn();
        // Op 6 jumps to the next pending tick when there is one and then reads no word; otherwise
        // a word gives 0..3999 ms, e.g. 4500 gives 500.
        backend_.Advance(op == 6 && next >= 0 ? next : in_.word() % 4000);
        watch_->settled(before, boxes == stats_.lost + stats_.passed + stats_.won);
      } else if (op == 7) {
        // One byte picks level 1 to 7.
        f_->LevelButton(in_.byte() % 7 + 1)->Click();
        watch_->settled(before, true);
      } else {
        f_->via->Click();
        watch_->settled(before, false);
      }
      watch_->checkState();
    }
    stats_.scored = watch_->scored;
    stats_.missed = watch_->missed;
    return stats_;
  }

 private:
  void broken(const std::string& what) {
    // Only the first broken rule is reported; failed_ then stops play's loop after the current
    // event.
    if (failed_) return;
    failed_ = true;
    fail_("event " + std::to_string(stats_.events) + (inBox_ ? " (box up)" : "") + ": " + what);
  }

  // A point on or around the window.
  std::pair<int, int> near() { return {in_.word() % 720 - 36, in_.word() % 560 - 30}; }
  // Anywhere at all, far off and negative too.
  std::pair<int, int> anywhere() {
    // The casts wrap each word into -32768..32767, e.g. 65535 becomes -1.
    return {static_cast<std::int16_t>(in_.word()), static_cast<std::int16_t>(in_.word())};
  }
  TImage* balloonOnScreen(int pick) {
    // Holds 12 entries, so Balloons() may yield no more than that.
    std::array<TImage*, 12> shown{};
    std::size_t n = 0;
    for (TImage* b : f_->Balloons())
      if (GameWatch::onScreen(*b)) shown[n++] = b;
    // Picks by pick modulo the number of balloons on screen; null when none is.
    return n ? shown[static_cast<std::size_t>(pick) % n] : nullptr;
  }
  void mouse(MouseAction action, int button, int shift, std::pair<int, int> at) {
    // Kept so that op 4 can carry a balloon relative to the last pointer point.
    if (action == MouseAction::Move) last_ = at;
    f_->DispatchMouse(action, static_cast<TMouseButton>(button % 3),
                      TShiftState::fromBits(static_cast<unsigned>(shift) & 127u), at.first,
                      at.second);
  }

  // Events that touch only the main window: playable under a box as well.
  void event(int op) {
    switch (op) {
      case 0:
      case 1:
      case 2: {
        const int button = in_.byte(), shift = in_.byte();
        mouse(static_cast<MouseAction>(op), button, shift, near());
        break;
      }
      case 3: {  // a left press on a balloon, maybe with keys held
        TImage* b = balloonOnScreen(in_.byte());
        // All three bytes are read even when no balloon is shown. dx and dy wrap to the balloon's
        // size, keeping the press inside it: dx 200 on a width of 49 lands at Left() + 4.
        const int dx = in_.byte(), dy = in_.byte(), keys = in_.byte() % 8;
        if (b)
          mouse(MouseAction::Down, 0, static_cast<int>(forms::ssLeft) | keys,
                {b->Left() + dx % b->Width(), b->Top() + dy % b->Height()});
        break;
      }
      case 4: {  // carries the balloon held, if any, to around its basket
        const int dx = in_.byte() % 110, dy = in_.byte() % 110, shift = in_.byte();
        auto* b = f_->HasCapture() ? dynamic_cast<TImage*>(f_->CaptureHolder()) : nullptr;
        const testing::BasketWindow* basket = nullptr;
        // The basket is found by the balloon's name prefix; with no captured balloon none is.
        for (const auto& w : testing::kBasketWindows)
          if (b && b->Name.starts_with(w.colour)) basket = &w;
        // From 192 up the keys come from the byte's low seven bits, which may leave out the left
        // button.
        const int keys = shift < 192 ? static_cast<int>(forms::ssLeft) : shift & 127;
        // Moves the pointer by the balloon's distance to its target, 55 up-left of the basket's
        // corner plus 0..109: last x 100, basket left 300, dx 10, balloon left 120 gives 100 + 300
        // - 55 + 10 - 120 = 235.
        if (basket)
          mouse(MouseAction::Move, 0, keys,
                {last_.first + basket->left - 55 + dx - b->Left(),
                 last_.second + basket->top - 55 + dy - b->Top()});
        break;
      }
      case 9: {
        const int key = in_.byte(), shift = in_.byte();
        // key % 8 picks the key, the shift byte's low three bits the modifiers and its top bit the
        // last argument.
        f_->KeyPressed(static_cast<TKey>(key % 8),
                       TShiftState::fromBits(static_cast<unsigned>(shift) & 7u), shift & 0x80);
        break;
      }
      case 10: {  // a player who knows the game: grab, carry, let go
        TImage* b = balloonOnScreen(in_.byte());
        const int dx = in_.byte() % 110, dy = in_.byte() % 110;
        // The bytes are already read, so a skipped grab uses as much input as one that runs.
        if (!b || f_->HasCapture()) break;
        // The first basket is kept when no colour prefix matches.
        const auto* basket = &testing::kBasketWindows[0];
        for (const auto& w : testing::kBasketWindows)
          if (b->Name.starts_with(w.colour)) basket = &w;
        // Grabs 5 pixels inside the balloon's corner and drops it 50 up-left of the basket's
        // corner plus 0..109.
        const std::pair<int, int> grab{b->Left() + 5, b->Top() + 5};
        const std::pair<int, int> drop{basket->left - 50 + dx, basket->top - 50 + dy};
        mouse(MouseAction::Down, 0, forms::ssLeft, grab);
        mouse(MouseAction::Move, 0, forms::ssLeft, drop);
        mouse(MouseAction::Up, 0, 0, drop);
        break;
      }
      // Op 11: any action and button, at a point anywhere in the 16-bit range.
      default: {
        const int action = in_.byte(), button = in_.byte(), shift = in_.byte();
        mouse(static_cast<MouseAction>(action % 3), button, shift, anywhere());
        break;
      }
    }
  }

  // Under a box the main window is blocked: what the input does next must change nothing.
  void underBox() {
    inBox_ = true;
    watch_->checkBlocked();
    const GameWatch::Frozen before = watch_->freeze();
    // Zero to three events; time and button ops 5 to 8 are played as op 0 instead.
    for (int n = in_.byte() % 4; n > 0; --n) {
      const int op = in_.byte() % 12;
      event(op == 5 || op == 6 || op == 7 || op == 8 ? 0 : op);
    }
    // A snapshot of the game taken before is compared with one taken after.
    watch_->expect(watch_->freeze() == before, "input got through to the blocked window");
  }
  void messageBox(const forms::headless::HeadlessBackend::Box& box) {
    const bool lost = box.text == kLostMessage, passed = box.text == kPassedMessage;
    watch_->expect(box.title == "Gomblo", "box titled " + box.title);
    watch_->expect(lost || passed, "unknown box: " + box.text);
    // Passing level 7 must open the winner dialog, not a box.
    watch_->expect(!passed || !f_->RadioButton7->Checked(), "a message box for a win at level 7");
    // Each bool adds 0 or 1.
    stats_.lost += lost;
    stats_.passed += passed;
    underBox();
    inBox_ = false;
  }
  void winnerDialog(forms::TForm& dialog) {
    auto* winner = dynamic_cast<TForm2*>(&dialog);
    watch_->expect(winner != nullptr, "a modal form that is not the winner dialog");
    watch_->expect(f_->RadioButton7->Checked(), "a winner dialog below level 7");
    ++stats_.won;
    underBox();
    if (winner) {
      const GameWatch::Frozen before = watch_->freeze();
      // Zero to two mouse events go to the dialog itself, at points around the main window's area.
      for (int n = in_.byte() % 3; n > 0; --n) {
        const int action = in_.byte(), button = in_.byte(), shift = in_.byte();
        const auto [x, y] = near();
        winner->DispatchMouse(static_cast<MouseAction>(action % 3),
                              static_cast<TMouseButton>(button % 3),
                              TShiftState::fromBits(static_cast<unsigned>(shift) & 127u), x, y);
      }
      // One byte picks the answer: the button, Enter, Space, Escape or Tab.
      switch (in_.byte() % 5) {
        case 0:
          winner->BitBtn1->Click();
          break;
        case 1:
          winner->KeyPressed(TKey::Enter, {});
          break;
        case 2:
          winner->KeyPressed(TKey::Space, {});
          break;
        case 3:
          winner->KeyPressed(TKey::Escape, {});  // no cancel button: left to its close box
          break;
        default:
          winner->KeyPressed(TKey::Tab, {});
          break;
      }
      // Nothing the dialog received may change the game's snapshot.
      watch_->expect(watch_->freeze() == before, "the winner dialog's input reached the game");
    }
    inBox_ = false;
  }

  Bytes in_;
  // Held by reference: the callback must outlive the Player.
  const std::function<void(const std::string&)>& fail_;
  forms::headless::HeadlessBackend backend_;
  // Built from backend_, so backend_ must stay declared above it.
  forms::TApplication app_{backend_};
  TForm1* f_ = nullptr;
  // Optional so that it can be built after the game exists.
  std::optional<GameWatch> watch_;
  PlayStats stats_;
  std::pair<int, int> last_{0, 0};
  // inBox_ adds " (box up)" to a failure raised while a box is answered.
  bool failed_ = false, inBox_ = false;
};

}  // namespace

PlayStats playEvents(const std::uint8_t* data, std::size_t size,
                     const std::function<void(const std::string&)>& fail) {
  // Each call builds a new Player with its own backend and application.
  Player player(data, size, fail);
  return player.play();
}

}  // namespace gomblo::fuzzing
