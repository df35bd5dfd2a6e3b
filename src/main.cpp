// Gomblo: drag each balloon into the basket of its colour.

#include <QApplication>

#include "first_paint.h"
#include "forms/qt/qt_backend.h"
#include "forms/qt/window_system.h"
#include "game/gomblo.h"

int main(int argc, char** argv) {
  // The desktop entry that the running program belongs to; its name on the desktop is the
  // game's title, which the game sets as it starts.
  QApplication::setDesktopFileName(QStringLiteral("it.gomblo.Gomblo"));
  const auto windowSystem = forms::qt::WindowSystem::Open(argc, argv);
  if (!windowSystem) return 1;
  gomblo::reportFirstPaintWhenAsked();
  forms::qt::QtBackend backend;
  return gomblo::RunGame(backend);
}
