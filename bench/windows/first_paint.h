#pragma once
// For start-up measurements on Windows: with GOMBLO_FIRST_PAINT set, a program prints
// "first-paint <ns>" (QueryPerformanceCounter in nanoseconds, the clock startup_bench.exe
// reads too) once its first window has been painted, child windows included, and exits.
// Without it a normal start pays one environment lookup.
// Call firstPaintDone(window) at the end of the window's WM_PAINT.

#include <windows.h>

#include <cstdio>

namespace gomblo::bench {

inline long long performanceCounterNs() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  const long long ticks = now.QuadPart, perSecond = frequency.QuadPart;
  return ticks / perSecond * 1000000000LL + ticks % perSecond * 1000000000LL / perSecond;
}

inline void firstPaintDone(HWND window) {
  static const bool wanted = GetEnvironmentVariableW(L"GOMBLO_FIRST_PAINT", nullptr, 0) > 0;
  if (!wanted) return;
  // Child windows paint after their parent: paint what is still pending now, so the figure
  // covers the whole window.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
  std::printf("first-paint %lld\n", performanceCounterNs());
  std::fflush(stdout);
  ExitProcess(0);
}

}  // namespace gomblo::bench
