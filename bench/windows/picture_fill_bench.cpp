// What filling a picture with GDI costs, per picture at its control's size, at 100 % and 150 %:
// the work a drag repaint does for each picture it meets, and so whether a backend should keep
// the filled pixels instead. Runs under Wine too.
//
//   picture_fill_bench.exe [--runs N]
//
// Prints the median time of one fill into a back buffer, per picture and resolution.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "../median.h"
#include "art/pictures.h"
#include "forms/win32/fonts.h"
#include "forms/win32/gdi_painter.h"
#include "forms/win32/windows_api.h"

namespace {

struct Case {
  const char* name;
  const forms::TPicture& picture;
  forms::TSize size;
};

const Case kCases[] = {{"red balloon", art::kRedBalloon, {49, 65}},
                       {"blue balloon", art::kBlueBalloon, {41, 57}},
                       {"basket", art::kRedBasket, {97, 89}},
                       {"trophy", art::kTrophy, {169, 209}}};

}  // namespace

int main(int argc, char** argv) {
  int runs = 2000;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[i + 1]);
  forms::win32::FontCache fonts;
  std::printf("%-14s %6s %12s\n", "picture", "dpi", "us per fill");
  for (const int dpi : {96, 144}) {
    const forms::win32::Scale scale(dpi);
    HDC screen = GetDC(nullptr);
    HDC buffer = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, scale.toDevice(300), scale.toDevice(300));
    HGDIOBJ old = SelectObject(buffer, bitmap);
    for (const Case& c : kCases) {
      const forms::TMappedPicture mapped(c.picture, c.size);
      std::vector<double> us;
      for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        {
          forms::win32::GdiPainter painter(buffer, scale, {0, 0}, fonts);
          painter.SetClip({0, 0, c.size.width, c.size.height});
          painter.FillPolygons(mapped.At(0, 0));
        }
        GdiFlush();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
      }
      std::printf("%-14s %6d %12.1f\n", c.name, dpi, median(us));
    }
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
    ReleaseDC(nullptr, screen);
  }
  return 0;
}
