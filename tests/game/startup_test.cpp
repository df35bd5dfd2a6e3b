// The program's own start-up, as the game, the tests and the benchmarks all run it.

#include "game_fixture.h"

namespace gomblo::testing {
namespace {

TEST(StartUp, TitlesTheProgramThenBuildsTheMainWindowReadyToPlay) {
  forms::headless::HeadlessBackend backend;
  forms::TApplication app(backend);
  CreateGame(app);
  // The title reaches the desktop before any window exists.
  EXPECT_EQ(app.Title(), "Gomblo");
  EXPECT_EQ(backend.applicationTitle, "Gomblo");
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(app.MainForm(), Form1);
  EXPECT_FALSE(Form1->Visible());  // shown by the loop, not before
  EXPECT_EQ(Form1->Timer->Interval(), 3000);
  EXPECT_EQ(scoreStep, 40);
}

TEST(StartUp, FormOneIsClearedWhenTheWindowGoes) {
  {
    forms::headless::HeadlessBackend backend;
    forms::TApplication app(backend);
    CreateGame(app);
    ASSERT_NE(Form1, nullptr);
  }
  EXPECT_EQ(Form1, nullptr);
}

}  // namespace
}  // namespace gomblo::testing
