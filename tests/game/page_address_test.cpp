// The options a page's address gives the game in a browser, as a teacher's bookmark sets them.

#include "game/page_address.h"

#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/headless/headless_backend.h"
#include "game/gomblo.h"
#include "game/unit1.h"

namespace gomblo::testing {
namespace {

TEST(PageAddress, TakesLockAndFullScreenAndIgnoresEverythingElse) {
  struct Case {
    const char* query;
    bool lock, fullScreen;
  } const cases[] = {
      {"", false, false},
      {"?", false, false},
      {"?fullscreen=1", false, true},
      {"fullscreen=1", false, true},  // without its '?'
      {"?fullscreen=true", false, true},
      {"?fullscreen=TRUE", false, true},
      {"?lock=1", true, true},  // a locked game is full screen
      {"?lock=true&fullscreen=0", true, true},
      {"?fullscreen=1&lock=1", true, true},
      {"?a=b&lock=1&c", true, true},
      {"?lock=1&lock=0", false, false},  // the later counts
      {"?lock=0&lock=1", true, true},
      {"?fullscreen=1&fullscreen=false", false, false},
      // Values, names and forms that are not the game's are ignored.
      {"?lock=yes", false, false},
      {"?lock=2", false, false},
      {"?lock=", false, false},
      {"?lock", false, false},
      {"?lock=1x", false, false},
      {"?lock=%31", false, false},
      {"?LOCK=1", false, false},
      {"?lock =1", false, false},
      {"?locked=1&full=1", false, false},
      {"?lock=1=1", false, false},
      {"?fullscreen=1&lock=maybe", false, true},
      {"&&lock=1&&", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const StartOptions got = StartOptionsFromQuery(c.query);
    EXPECT_EQ(got.lock, c.lock);
    EXPECT_EQ(got.fullScreen, c.fullScreen);
  }
}

// The page starts the game from its options as the desktop's entries do.
TEST(PageAddress, StartsTheGameAsTheCommandLineWould) {
  struct Case {
    const char* query;
    bool locked, fullScreen, keptAfterF11;
  } const cases[] = {
      {"", false, false, false},
      {"?fullscreen=1", false, true, false},
      {"?lock=1", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    forms::headless::HeadlessBackend backend;
    forms::TApplication app(backend);
    CreateGame(app);
    ApplyStartOptions(app, StartOptionsFromQuery(c.query));
    Form1->Show();
    EXPECT_EQ(app.Lock().Locked(), c.locked);
    EXPECT_EQ(Form1->KeptFullScreen(), c.locked);
    EXPECT_EQ(Form1->FullScreen(), c.fullScreen);
    Form1->KeyPressed(forms::TKey::F11, {});
    EXPECT_EQ(Form1->FullScreen(), c.keptAfterF11 || !c.fullScreen);
  }
}

}  // namespace
}  // namespace gomblo::testing
