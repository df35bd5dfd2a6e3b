// Gomblo on Windows: drag each balloon into the basket of its colour.

#include "first_paint_win32.h"
#include "forms/win32/win32_backend.h"
#include "forms/win32/windows_api.h"
#include "game/gomblo.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Sharp at every monitor's resolution. The program's manifest says so first; where it has
  // already, this call changes nothing.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  forms::win32::Win32Backend backend;
  if (gomblo::firstPaintWanted()) backend.afterFirstPaint = gomblo::firstPaintDone;
  return gomblo::RunGame(backend);
}
