// Gomblo: drag each balloon into the basket of its colour.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "first_paint_qt.h"
#include "forms/qt/qt_backend.h"
#include "forms/qt/window_system.h"
#include "game/command_line.h"
#include "game/gomblo.h"
#include "game/settings.h"

int main(int argc, char** argv) {
  // The command line is answered before any window system is needed: --help works anywhere.
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const gomblo::CommandLine line = gomblo::ParseCommandLine(args);
  if (line.action != gomblo::CommandLine::Action::Play) {
    std::fputs(line.text.c_str(),
               line.action == gomblo::CommandLine::Action::Refuse ? stderr : stdout);
    return line.exitStatus;
  }
  // What the administrator set for every user; a file that cannot be read is said in a line
  // and changes nothing.
  const gomblo::SettingsRead admin = gomblo::ReadSettingsFiles(std::getenv("XDG_CONFIG_DIRS"));
  for (const std::string& problem : admin.problems) std::fputs(problem.c_str(), stderr);
  const gomblo::StartOptions options = gomblo::CombineStartOptions(admin.settings, line.options);
  // The toolkit sees the program's name alone: the options were the game's.
  int toolkitArgc = argc > 0 ? 1 : 0;
  // The desktop entry that the running program belongs to; its name on the desktop is the
  // game's title, which the game sets as it starts.
  QApplication::setDesktopFileName(QStringLiteral("it.gomblo.Gomblo"));
  const auto windowSystem = forms::qt::WindowSystem::Open(toolkitArgc, argv);
  if (!windowSystem) return 1;
  gomblo::reportFirstPaintWhenAsked();
  forms::qt::QtBackend backend;
  return gomblo::RunGame(backend, options);
}
