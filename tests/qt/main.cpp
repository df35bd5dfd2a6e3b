// Real windows, real Qt input, no display: runs under the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "forms/qt/qt_backend.h"
#include "qt_fixture.h"

namespace gomblo::testing {
forms::qt::QtBackend* qtBackend = nullptr;
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  forms::qt::QtBackend backend;
  // No desktop bell sounds while the tests play: the bell tests listen with players of their own.
  backend.setBellPlayers(nullptr, std::make_unique<forms::qt::ToolkitBeep>());
  gomblo::testing::qtBackend = &backend;
  const int failed = RUN_ALL_TESTS();
  gomblo::testing::qtBackend = nullptr;
  return failed;
}
