// The bell of a wrong drop: the desktop's sound first, played off the game's thread, the
// toolkit's beep where that cannot sound.

#include "forms/qt/bell.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QTemporaryFile>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qt_fixture.h"

namespace gomblo::testing {
namespace {

using forms::qt::Bell;
using forms::qt::SoundPlayer;

// Counts its bells and keeps what each was said to mean; shared, since a bell's thread may
// outlive the test's own objects.
struct Plays {
  std::atomic<int> count = 0;
  std::mutex mutex;
  std::vector<std::string> descriptions;
  std::vector<std::string> heard() {
    const std::lock_guard lock(mutex);
    return descriptions;
  }
};

class FakePlayer : public SoundPlayer {
 public:
  FakePlayer(std::shared_ptr<Plays> plays, bool sounds, std::shared_future<void> gate = {})
      : plays_(std::move(plays)), sounds_(sounds), gate_(std::move(gate)) {}
  bool PlayBell(const std::string& description) override {
    {
      const std::lock_guard lock(plays_->mutex);
      plays_->descriptions.push_back(description);
    }
    ++plays_->count;
    if (gate_.valid()) gate_.wait();  // a sound server that does not answer
    return sounds_;
  }

 private:
  std::shared_ptr<Plays> plays_;
  bool sounds_;
  std::shared_future<void> gate_;
};

// Waits for the bell's thread and the posts it makes, then a little longer for any stray one.
void settle(const std::function<bool()>& done) {
  EXPECT_TRUE(QTest::qWaitFor(done, 2000));
  QTest::qWait(30);
}

TEST(Bell, DesktopSoundFirstTheToolkitBeepWhereItCannotSound) {
  struct Case {
    const char* what;
    bool haveDesktop, desktopSounds;
    int desktopPlays, beeps;
  } const cases[] = {
      {"the desktop sound plays", true, true, 1, 0},
      {"the desktop sound fails", true, false, 1, 1},
      {"no desktop sound in this build", false, false, 0, 1},
  };
  for (const Case& c : cases) {
    auto desktop = std::make_shared<Plays>(), toolkit = std::make_shared<Plays>();
    Bell bell(c.haveDesktop ? std::make_unique<FakePlayer>(desktop, c.desktopSounds) : nullptr,
              std::make_unique<FakePlayer>(toolkit, true));
    bell.Ring("bell");
    settle([&] { return desktop->count == c.desktopPlays && toolkit->count == c.beeps; });
    EXPECT_EQ(desktop->count, c.desktopPlays) << c.what;
    EXPECT_EQ(toolkit->count, c.beeps) << c.what;
  }
}

TEST(Bell, AHungSoundServerHoldsUpNothing) {
  auto desktop = std::make_shared<Plays>(), toolkit = std::make_shared<Plays>();
  std::promise<void> answer;
  auto bell = std::make_unique<Bell>(
      std::make_unique<FakePlayer>(desktop, true, answer.get_future().share()),
      std::make_unique<FakePlayer>(toolkit, true));
  bell->Ring("bell");  // returns though the desktop sound does not
  ASSERT_TRUE(QTest::qWaitFor([&] { return desktop->count == 1; }, 2000));
  // The next wrong drop is heard at once, through the toolkit.
  bell->Ring("bell");
  EXPECT_EQ(toolkit->count, 1);
  EXPECT_EQ(desktop->count, 1);
  // Nor does it hold up the end: the bell goes while its sound is still hanging.
  bell.reset();
  answer.set_value();
  QTest::qWait(30);
  EXPECT_EQ(toolkit->count, 1);
}

TEST(Bell, DesktopSoundWithNoSoundDeviceSaysNothingAndFallsBack) {
  auto player = forms::qt::createDesktopBell();
  if (!player) GTEST_SKIP() << "built without libcanberra";
  // No sound device, wherever this runs: ALSA straight, with a configuration naming none.
  QTemporaryFile noDevices;
  ASSERT_TRUE(noDevices.open());
  qputenv("CANBERRA_DRIVER", "alsa");
  qputenv("ALSA_CONFIG_PATH", noDevices.fileName().toLocal8Bit());
  ::testing::internal::CaptureStderr();
  const bool played = player->PlayBell("bell");
  const bool playedAgain = player->PlayBell("bell");
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(played);
  EXPECT_FALSE(playedAgain);
  EXPECT_EQ(printed, "");
  // Through the bell: the toolkit's beep stands in.
  auto toolkit = std::make_shared<Plays>();
  Bell bell(std::move(player), std::make_unique<FakePlayer>(toolkit, true));
  bell.Ring("bell");
  settle([&] { return toolkit->count == 1; });
  EXPECT_EQ(toolkit->count, 1);
  qunsetenv("CANBERRA_DRIVER");
  qunsetenv("ALSA_CONFIG_PATH");
}

// Whether the sound library is in the process now.
bool soundLibraryLoaded() {
  void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library) dlclose(library);
  return library != nullptr;
}

TEST(Bell, TheSoundLibraryIsLoadedByTheFirstBellNotAtStart) {
  auto player = forms::qt::createDesktopBell();
  if (!player) GTEST_SKIP() << "built without libcanberra";
  // The Qt backend was made before any test, with its desktop bell, as the game makes it; an
  // earlier test in the same process may have rung one of its own.
  const auto* tests = ::testing::UnitTest::GetInstance();
  const int testsBefore =
      tests->successful_test_count() + tests->failed_test_count() + tests->skipped_test_count();
  if (testsBefore == 0) {
    EXPECT_FALSE(soundLibraryLoaded()) << "loaded before any bell rang";
  }
  QTemporaryFile noDevices;
  ASSERT_TRUE(noDevices.open());
  qputenv("CANBERRA_DRIVER", "alsa");
  qputenv("ALSA_CONFIG_PATH", noDevices.fileName().toLocal8Bit());
  player->PlayBell("bell");
  EXPECT_TRUE(soundLibraryLoaded());
  qunsetenv("CANBERRA_DRIVER");
  qunsetenv("ALSA_CONFIG_PATH");
}

TEST(Bell, WhereTheSoundLibraryIsMissingTheToolkitBeeps) {
  auto player = forms::qt::createDesktopBell("libgomblo-no-such-sound-library.so.0");
  if (!player) GTEST_SKIP() << "built without libcanberra";
  auto toolkit = std::make_shared<Plays>();
  Bell bell(std::move(player), std::make_unique<FakePlayer>(toolkit, true));
  // Every wrong drop is heard, the first one too.
  bell.Ring("Cestino sbagliato");
  settle([&] { return toolkit->count == 1; });
  bell.Ring("Cestino sbagliato");
  settle([&] { return toolkit->count == 2; });
  EXPECT_EQ(toolkit->heard(), (std::vector<std::string>{"Cestino sbagliato", "Cestino sbagliato"}));
}

// The bell as the game rings it, with Qt's own mouse on the real window.
struct BellInTheGame : ::testing::Test {
  QtGame g;
  std::shared_ptr<Plays> desktop = std::make_shared<Plays>();
  std::shared_ptr<Plays> toolkit = std::make_shared<Plays>();
  void listen(bool desktopSounds) {
    qtBackend->setBellPlayers(std::make_unique<FakePlayer>(desktop, desktopSounds),
                              std::make_unique<FakePlayer>(toolkit, true));
  }
  void TearDown() override {
    qtBackend->setBellPlayers(nullptr, std::make_unique<forms::qt::ToolkitBeep>());
  }
  // Drags a balloon grabbed 20 pixels into it so that its corner lands at `corner`.
  void drag(QPoint from, QPoint corner) {
    g.press(from);
    g.moveTo(corner + QPoint(20, 20));
    g.release(corner + QPoint(20, 20));
  }
};

TEST_F(BellInTheGame, ARightDropRingsNoBellAWrongDropOne) {
  listen(true);
  Form1->via->Click();
  g.releaseBalloon(1);           // rosso1 at (56, 16)
  g.releaseBalloon(2);           // rosso2 at (240, 88)
  drag({76, 36}, {180, 370});    // into the red basket
  drag({260, 108}, {300, 370});  // into the yellow one
  EXPECT_EQ(Form1->ProgressBar->Position(), 40);
  settle([&] { return desktop->count == 1; });
  EXPECT_EQ(desktop->count, 1);
  EXPECT_EQ(toolkit->count, 0);
  // The desktop is told what the bell means in the game's words.
  EXPECT_EQ(desktop->heard(), std::vector<std::string>{"Cestino sbagliato"});
}

TEST_F(BellInTheGame, WhereTheDesktopSoundFailsTheToolkitBeeps) {
  listen(false);
  Form1->via->Click();
  g.releaseBalloon(1);
  drag({76, 36}, {300, 370});
  settle([&] { return toolkit->count == 1; });
  EXPECT_EQ(desktop->count, 1);
  EXPECT_EQ(toolkit->count, 1);
  EXPECT_EQ(toolkit->heard(), std::vector<std::string>{"Cestino sbagliato"});
}

}  // namespace
}  // namespace gomblo::testing
