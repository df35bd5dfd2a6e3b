// What one drag move costs on the Windows program's real window, with the window as laid out
// and full screen (the scene scaled to the whole screen: run it on a 1920 x 1080 one, where the
// factor is 1080 / 497). rosso1 is held and led back and forth across the play area, 4 layout
// pixels a move, as a hand does; each move goes in as the WM_MOUSEMOVE Windows would send and
// is followed by the repaint it causes (UpdateWindow: the form's paint into its back buffer and
// the copy to the window). The two kinds run interleaved, in blocks; F11 switches between them
// (not measured), the balloon held across it. Under Wine this is the program's own work: what
// the X server then does with the window's pixels is not counted.
//
//   drag_bench_win32.exe [--moves N] [--blocks B]
//
// Prints, per move: the median and the least of the block means, the program's processor time,
// and the device pixels repainted.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "../median.h"
#include "forms/application.h"
#include "forms/win32/form_window.h"
#include "forms/win32/win32_backend.h"
#include "forms/win32/windows_api.h"
#include "game/gomblo.h"
#include "game/unit1.h"

namespace {

using gomblo::Form1;

struct Block {
  double usPerMove = 0;
  double cpuUs = 0;  // the program's own processor time over the block
  long long pixelsPerMove = 0;
};

// The processor time this process has used, user and kernel, in microseconds (Wine counts it
// in ticks of 10 ms: summed over many blocks, that is fine enough).
double processorUs() {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  const auto us = [](const FILETIME& t) {
    return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) |
                               t.dwLowDateTime) /
           10.0;
  };
  return us(kernel) + us(user);
}

class Drag {
 public:
  explicit Drag(forms::win32::Win32Backend& backend) : backend_(backend) {}
  HWND window() const { return peer()->hwnd(); }

  void key(WPARAM virtualKey) {
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
      const MSG msg{window(),       message,
                    virtualKey,     message == WM_KEYUP ? LPARAM{0xC0000001} : 1,
                    GetTickCount(), {0, 0}};
      backend_.Dispatch(msg);
    }
    UpdateWindow(window());
  }
  void mouse(UINT message, WPARAM keys, int layoutX, int layoutY) {
    const forms::TZoom& zoom = Form1->Zoom();
    const forms::win32::Scale scale = peer()->scale();
    const int x = scale.toDevice(zoom.ToWindowX(layoutX));
    const int y = scale.toDevice(zoom.ToWindowY(layoutY));
    SendMessageW(window(), message, keys,
                 MAKELPARAM(static_cast<WORD>(static_cast<short>(x)),
                            static_cast<WORD>(static_cast<short>(y))));
  }
  // `moves` moves of the held balloon and their repaints.
  Block run(int moves) {
    Block block;
    const double cpuStart = processorUs();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < moves; ++i) {
      if (x_ + step_ > 300 || x_ + step_ < 70) step_ = -step_;
      x_ += step_;
      mouse(WM_MOUSEMOVE, MK_LBUTTON, x_, 200);
      block.pixelsPerMove += pendingPixels();
      UpdateWindow(window());
    }
    GdiFlush();
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    block.usPerMove = us / moves;
    block.cpuUs = processorUs() - cpuStart;
    block.pixelsPerMove /= moves;
    return block;
  }

 private:
  forms::win32::FormWindow* peer() const {
    return static_cast<forms::win32::FormWindow*>(Form1->Peer());
  }
  // The device pixels the move asked to repaint, summed over the region's rectangles.
  long long pendingPixels() const {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(window(), region, FALSE);
    const DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<char> data(size);
    auto* rects = reinterpret_cast<RGNDATA*>(data.data());
    long long pixels = 0;
    if (size && GetRegionData(region, size, rects)) {
      const auto* r = reinterpret_cast<const RECT*>(rects->Buffer);
      for (DWORD i = 0; i < rects->rdh.nCount; ++i)
        pixels += static_cast<long long>(r[i].right - r[i].left) * (r[i].bottom - r[i].top);
    }
    DeleteObject(region);
    return pixels;
  }
  forms::win32::Win32Backend& backend_;
  int x_ = 70;
  int step_ = 4;
};

}  // namespace

int main(int argc, char** argv) {
  int moves = 2000, blocks = 11;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--moves") == 0) moves = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--blocks") == 0) blocks = std::atoi(argv[i + 1]);
  }
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  forms::win32::Win32Backend backend;
  forms::TApplication app(backend);
  gomblo::CreateGame(app);
  Form1->Show();
  Drag drag(backend);
  if (!drag.window()) {
    std::fputs("no window system to make windows on (DISPLAY)\n", stderr);
    return 1;
  }
  // rosso1 out at its home (56, 16) and held 5 pixels inside its corner.
  Form1->via->Click();
  Form1->drawStartIndex = [] { return 1; };
  Form1->TimerTimer(Form1);
  Form1->Timer->SetEnabled(false);  // no release and no end of the round meanwhile
  drag.mouse(WM_LBUTTONDOWN, MK_LBUTTON, 61, 21);
  drag.run(50);  // warm: the pictures' first fills, the fonts
  drag.key(VK_F11);
  drag.run(50);
  drag.key(VK_F11);

  struct Kind {
    std::vector<double> usPerMove;
    double cpuUs = 0;
    long long pixelsPerMove = 0;
  } windowed, full;
  for (int b = 0; b < blocks; ++b) {
    // Each kind goes first in every other block.
    for (int k = 0; k < 2; ++k) {
      const bool fullScreen = (k == 0) == (b % 2 == 1);
      if (fullScreen) drag.key(VK_F11);
      const Block block = drag.run(moves);
      if (fullScreen) drag.key(VK_F11);
      Kind& kind = fullScreen ? full : windowed;
      kind.usPerMove.push_back(block.usPerMove);
      kind.cpuUs += block.cpuUs;
      kind.pixelsPerMove = block.pixelsPerMove;
    }
  }
  if (Form1->CaptureHolder() != Form1->rosso1) {
    std::fputs("the balloon was let go on the way\n", stderr);
    return 1;
  }
  // On a shared machine the least block is the one others disturbed least.
  const auto least = [](const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
  };
  const double total = static_cast<double>(moves) * blocks;
  const double w[] = {median(windowed.usPerMove), least(windowed.usPerMove),
                      windowed.cpuUs / total};
  const double f[] = {median(full.usPerMove), least(full.usPerMove), full.cpuUs / total};
  std::printf("%-40s %10s %10s %12s %14s\n", "per move", "median us", "least us", "processor us",
              "device pixels");
  std::printf("%-40s %10.1f %10.1f %12.1f %14lld\n", "drag move and its repaint, as laid out", w[0],
              w[1], w[2], windowed.pixelsPerMove);
  std::printf("%-40s %10.1f %10.1f %12.1f %14lld\n", "the same, full screen", f[0], f[1], f[2],
              full.pixelsPerMove);
  std::printf(
      "%-40s %10.2f %10.2f %12.2f %14.2f\n", "full screen / as laid out", f[0] / w[0], f[1] / w[1],
      f[2] / w[2],
      static_cast<double>(full.pixelsPerMove) / static_cast<double>(windowed.pixelsPerMove));
  return 0;
}
