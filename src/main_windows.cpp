// Gomblo on Windows: drag each balloon into the basket of its colour.

#include <string>
#include <vector>

#include "answer_win32.h"
#include "first_paint_win32.h"
#include "forms/win32/win32_backend.h"
#include "forms/win32/windows_api.h"
#include "game/command_line.h"
#include "game/gomblo.h"
#include "game/settings.h"
#include "policy_win32.h"
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

namespace {

// The arguments after the program's name, as Windows splits its command line, in UTF-8.
std::vector<std::string> arguments() {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; wide && i < count; ++i)
    args.push_back(gomblo::Utf8FromUtf16(reinterpret_cast<const char16_t*>(wide[i])));
  LocalFree(wide);
  return args;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Sharp at every monitor's resolution. The program's manifest says so first; where it has
  // already, this call changes nothing.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  // Answered before any window of the game is made, as on Linux.
  const gomblo::CommandLine line = gomblo::ParseCommandLine(arguments());
  if (line.action != gomblo::CommandLine::Action::Play) {
    gomblo::AnswerCommandLine(line.text, line.action == gomblo::CommandLine::Action::Refuse);
    return line.exitStatus;
  }
  // What the administrator set for every user; a value that cannot be read is said in a line
  // and changes nothing.
  const gomblo::SettingsRead admin = gomblo::ReadPolicy();
  for (const std::string& problem : admin.problems) gomblo::TellAdministrator(problem);
  const gomblo::StartOptions options = gomblo::CombineStartOptions(admin.settings, line.options);
  forms::win32::Win32Backend backend;
  if (gomblo::firstPaintWanted()) backend.afterFirstPaint = gomblo::firstPaintDone;
  return gomblo::RunGame(backend, options);
}
