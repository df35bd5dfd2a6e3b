// The random soak a second way: through the real window on the offscreen platform, with
// Qt's own mouse and key events (every button, the modifier keys, double clicks, points far
// off the window) delivered to the canvas and the native controls, and the boxes and winner
// dialogs answered as a player would. The same rules as the headless soak are checked after
// every event (soak_rules.h), so the event translation and the window code are
// soaked too. A short run by default; GOMBLO_SOAK_SEED and GOMBLO_SOAK_EVENTS for more.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "forms/qt/message_box.h"
#include "game/unit2.h"
#include "qt_fixture.h"
#include "scripted_backend.h"
#include "soak_options.h"
#include "soak_rules.h"

namespace gomblo::testing {
namespace {

// Events far off the window are part of the game (a balloon dragged past the edge); the
// test library's warning about each of them is not.
QtMessageHandler previousHandler = nullptr;
void quietAboutOutside(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QStringLiteral("occurs outside target window"))) return;
  previousHandler(type, context, text);
}

constexpr std::array kButtons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                              Qt::ForwardButton};

class WindowSoak {
 public:
  explicit WindowSoak(std::uint64_t seed) : seed_(seed), rng_(seed) {
    f_ = Form1;
    watch_.emplace(
        *f_, [this] { return scripted_.backend.beeps; },
        [this](const std::string& what) { fail(what); });
    f_->drawStartIndex = [this] { return pick(1, 12); };
    scripted_.backend.onMessageBoxShown = [this](QDialog& box) { messageBox(box); };
    // The winner dialog and the scroll bars' menu run their own loops; this answers them
    // from inside.
    QObject::connect(&winnerAnswer_, &QTimer::timeout, [this] {
      popupMenu();
      winnerDialog();
    });
    winnerAnswer_.start(2);
  }

  void run(long events) {
    watch_->checkState();
    for (event_ = 0; event_ < events && !failed_; ++event_) {
      const GameWatch::Tally before = watch_->tally();
      const long rounds = watch_->rounds, boxes = boxes_;
      step();
      watch_->settled(before, rounds == watch_->rounds && boxes == boxes_);
      watch_->checkState();
    }
  }

  bool failed() const { return failed_; }
  const GameWatch& watch() const { return *watch_; }
  long boxes_ = 0, winners_ = 0, blockedEvents_ = 0, menus_ = 0;

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }

  void fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    ADD_FAILURE() << "window soak seed " << seed_ << ", event " << event_ << ": " << what
                  << "\nlast event: " << last_ << "\nagain with GOMBLO_SOAK_SEED=" << seed_
                  << " GOMBLO_SOAK_EVENTS=" << event_ + 1;
  }

  QPoint somewhere() {
    const int r = pick(1, 100);
    if (r <= 35) {
      std::array<TImage*, 12> shown{};
      std::size_t n = 0;
      for (TImage* b : f_->Balloons())
        if (GameWatch::onScreen(*b)) shown[n++] = b;
      if (n) {
        const TImage* b = shown[static_cast<std::size_t>(pick(0, static_cast<int>(n) - 1))];
        return {pick(b->Left(), b->Left() + b->Width() - 1),
                pick(b->Top(), b->Top() + b->Height() - 1)};
      }
    }
    if (r <= 50) return {pick(20, 532), pick(370, 470)};  // the baskets
    if (r <= 65) return {pick(552, 647), pick(0, 497)};   // the side strip and its buttons
    if (r <= 92) return {pick(-10, 660), pick(-10, 510)};
    return {pick(-3000, 3000), pick(-3000, 3000)};  // far off, negative too
  }
  Qt::MouseButton anyButton() {
    static constexpr std::array buttons{Qt::LeftButton,  Qt::LeftButton,   Qt::LeftButton,
                                        Qt::RightButton, Qt::RightButton,  Qt::MiddleButton,
                                        Qt::BackButton,  Qt::ForwardButton};
    return buttons[static_cast<std::size_t>(pick(0, buttons.size() - 1))];
  }
  Qt::KeyboardModifiers anyKeys() {
    if (!chance(15)) return {};
    Qt::KeyboardModifiers keys;
    for (Qt::KeyboardModifier k :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
      if (chance(40)) keys |= k;
    return keys;
  }

  void mouse(QTest::MouseAction action, Qt::MouseButton button, QPoint at,
             Qt::KeyboardModifiers keys = {}) {
    last_ = std::to_string(static_cast<int>(action)) + " button " +
            std::to_string(static_cast<int>(button)) + " keys " +
            std::to_string(static_cast<int>(keys)) + " at " + std::to_string(at.x()) + "," +
            std::to_string(at.y());
    if (action == QTest::MousePress || action == QTest::MouseDClick) held_ |= button;
    if (action == QTest::MouseRelease) held_ &= ~Qt::MouseButtons(button);
    g_.mouse(action, button, at, keys);
  }

  void step() {
    const int r = pick(1, 1000);
    if (r <= 600) {
      const QPoint at = somewhere();
      const int a = pick(1, 100);
      if (a <= 45) {
        mouse(QTest::MouseMove, Qt::NoButton, at, anyKeys());
      } else if (a <= 72) {
        mouse(QTest::MousePress, anyButton(), at, anyKeys());
      } else if (a <= 78) {
        mouse(QTest::MouseDClick, anyButton(), at, anyKeys());
      } else {
        Qt::MouseButton b = anyButton();
        if (held_ && chance(80))  // mostly a button that is down
          for (Qt::MouseButton h : kButtons)
            if (held_ & h) b = h;
        mouse(QTest::MouseRelease, b, at, anyKeys());
      }
    } else if (r <= 780) {
      goodDrop();
    } else if (r <= 920) {
      last_ = "tick";
      f_->Timer->Fire();
    } else if (r <= 950) {
      last_ = "key";
      static constexpr std::array keys{
          Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
          Qt::Key_Space, Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down};
      QTest::keyClick(g_.window, keys[static_cast<std::size_t>(pick(0, keys.size() - 1))],
                      anyKeys());
    } else if (r <= 980) {
      last_ = "level button";
      const forms::TRadioButton* level = f_->LevelButton(pick(1, 7));
      QTest::mouseClick(g_.widgetOf(*level), Qt::LeftButton);
    } else {
      last_ = "via";
      QTest::mouseClick(g_.widgetOf(*f_->via), Qt::LeftButton);
    }
    if (chance(5)) QCoreApplication::processEvents();
  }

  // A player who knows the game: a balloon carried into its basket with the left button.
  void goodDrop() {
    for (Qt::MouseButton h : kButtons)  // first lets go of whatever is held
      if (held_ & h) mouse(QTest::MouseRelease, h, somewhere());
    std::array<TImage*, 12> shown{};
    std::size_t n = 0;
    for (TImage* b : f_->Balloons())
      if (GameWatch::onScreen(*b)) shown[n++] = b;
    if (!n) return;
    const TImage* b = shown[static_cast<std::size_t>(pick(0, static_cast<int>(n) - 1))];
    const BasketWindow* basket = &kBasketWindows[0];
    for (const BasketWindow& w : kBasketWindows)
      if (b->Name.starts_with(w.colour)) basket = &w;
    const int gx = pick(0, b->Width() - 1), gy = pick(0, b->Height() - 1);
    const int left = pick(basket->left - 48, basket->left + basket->width - 52);
    const int top = pick(basket->top - 48, basket->top + basket->height - 52);
    mouse(QTest::MousePress, Qt::LeftButton, {b->Left() + gx, b->Top() + gy});
    mouse(QTest::MouseMove, Qt::NoButton, {(b->Left() + left) / 2 + gx, (b->Top() + top) / 2 + gy});
    mouse(QTest::MouseMove, Qt::NoButton, {left + gx, top + gy});
    mouse(QTest::MouseRelease, Qt::LeftButton, {left + gx, top + gy});
  }

  // Under a box the main window takes nothing, whatever the player does to it.
  void whileBlocked() {
    watch_->checkBlocked();
    const GameWatch::Frozen before = watch_->freeze();
    for (int i = pick(0, 3); i > 0; --i, ++blockedEvents_)
      mouse(chance(50) ? QTest::MousePress : QTest::MouseRelease, anyButton(), somewhere());
    watch_->expect(watch_->freeze() == before, "input got through to the blocked window");
  }
  void messageBox(QDialog& box) {
    ++boxes_;
    auto& mb = static_cast<forms::qt::MessageBox&>(box);
    const QString text = mb.message()->text();
    watch_->expect(box.windowTitle() == QStringLiteral("Gomblo"), "a box not titled Gomblo");
    watch_->expect(text == QString::fromUtf8(kLostMessage) ||
                       (text == QString::fromUtf8(kPassedMessage) && !f_->RadioButton7->Checked()),
                   "unexpected box: " + text.toStdString());
    whileBlocked();
    switch (pick(0, 3)) {
      case 0:
        QTest::keyClick(&box, Qt::Key_Return);
        break;
      case 1:
        QTest::keyClick(&box, Qt::Key_Escape);
        break;
      case 2:
        QTest::mouseClick(mb.okButton(), Qt::LeftButton);
        break;
      default:
        box.close();
        break;
    }
  }
  // A right click on a scroll bar (there when a balloon went past an edge) opens its menu.
  void popupMenu() {
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu) return;
    ++menus_;
    for (int i = pick(0, 3); i > 0; --i) QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, chance(50) ? Qt::Key_Return : Qt::Key_Escape);
    if (QApplication::activePopupWidget() == menu) menu->close();
  }
  void winnerDialog() {
    QWidget* d = QApplication::activeModalWidget();
    if (!d || d->windowTitle() != QString::fromUtf8(kWinnerCaption) || !d->isVisible()) return;
    ++boxes_;
    ++winners_;
    watch_->expect(f_->RadioButton7->Checked(), "a winner dialog below level 7");
    whileBlocked();
    switch (pick(0, 3)) {
      case 0:
        QTest::keyClick(d, Qt::Key_Return);
        break;
      case 1:
        QTest::keyClick(d, Qt::Key_Space);
        break;
      case 2:
        QTest::keyClick(d, Qt::Key_Escape);  // no cancel button: closed by its close box
        d->close();
        break;
      default:
        d->close();
        break;
    }
  }

  UseScriptedBackend scripted_;
  QtGame g_;
  TForm1* f_ = nullptr;
  std::optional<GameWatch> watch_;
  std::uint64_t seed_;
  std::mt19937_64 rng_;
  QTimer winnerAnswer_;
  Qt::MouseButtons held_;
  long event_ = 0;
  bool failed_ = false;
  std::string last_;
};

TEST(WindowSoak, RandomPlayThroughTheRealWindowKeepsTheGameSound) {
  SoakOptions options;
  options.events = 4000;
  std::string error;
  ASSERT_TRUE(readSoakOptions(options, error)) << error;
  std::printf("window soak: seed %llu, %ld events (GOMBLO_SOAK_SEED, GOMBLO_SOAK_EVENTS)\n",
              static_cast<unsigned long long>(options.seed), options.events);
  previousHandler = qInstallMessageHandler(quietAboutOutside);
  {
    WindowSoak soak(options.seed);
    soak.run(options.events);
    const GameWatch& w = soak.watch();
    std::printf(
        "window soak: %ld drops judged (%ld scored, %ld missed), %ld rounds started, %ld boxes "
        "(%ld winner dialogs), %ld events under boxes, %ld scroll bar menus\n",
        w.scored + w.missed, w.scored, w.missed, w.rounds, soak.boxes_, soak.winners_,
        soak.blockedEvents_, soak.menus_);
    if (!soak.failed()) {
      EXPECT_GT(w.scored, 0);
      EXPECT_GT(w.missed, 0);
      EXPECT_GT(soak.boxes_, 0);
    }
  }
  qInstallMessageHandler(previousHandler);
}

}  // namespace
}  // namespace gomblo::testing
