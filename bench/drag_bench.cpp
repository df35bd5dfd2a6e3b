// What one drag move costs on the real window, against repainting the whole window (the client
// area and every control on it) once per move, and the client area alone. A balloon is held and
// led back and forth across the play area in small steps, as a hand does; each move goes in as a
// Qt mouse event to the window's canvas and is followed by the repaint it causes. A one-pixel
// repaint shows what the toolkit spends on any repaint at all. The same drag with the window full
// screen, the scene scaled to the whole screen (run it on a 1920 x 1080 one:
// QT_QPA_PLATFORM=offscreen:configfile=tests/qt/screen_1920x1080.json), shows what the scale
// costs. All run interleaved, in blocks, on Qt's offscreen platform.
//
//   drag_bench [--moves N] [--blocks B]  timings, painted area per move, ratios
//   drag_bench --only drag|fullscreen|full|canvas|pixel --moves N  just N of one kind, for
//   callgrind:
//     valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measured*'
//       drag_bench --only drag --moves 2000
//   (instructions per move = the "Collected" figure / N)

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/qt/native.h"
#include "forms/qt/qt_backend.h"
#include "forms/zoom.h"
#include "game/gomblo.h"
#include "game/unit1.h"
#include "median.h"

namespace {

// Sums the area of every rectangle any widget is asked to repaint.
class PaintedArea : public QObject {
 public:
  long long pixels = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
        pixels += static_cast<long long>(r.width()) * r.height();
      }
    }
    return false;
  }
};

struct Drag {
  QWidget* canvas = nullptr;
  QList<QWidget*> controls;
  const forms::TZoom* zoom = nullptr;  // the window's, full screen or not
  int x = 70;
  int step = 4;

  void move() {
    // Back and forth between x = 70 and x = 330, 4 layout pixels a move, wherever they are.
    if (x + step > 330 || x + step < 70) step = -step;
    x += step;
    const QPointF at(zoom->ToWindowX(x), zoom->ToWindowY(40));
    QMouseEvent event(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
    QCoreApplication::processEvents();
  }
  void fullRepaint() {
    // The client area and every control on it.
    canvas->update();
    for (QWidget* w : controls) w->update();
    QCoreApplication::processEvents();
  }
  void pixelRepaint() {
    // One pixel of the background: what any repaint costs before it paints anything.
    canvas->update(QRect(600, 490, 1, 1));
    QCoreApplication::processEvents();
  }
  void canvasRepaint() {
    // The client area alone; Qt leaves the controls standing on it as they are.
    canvas->update();
    QCoreApplication::processEvents();
  }
};

// The measured loops, kept out of line so that callgrind can count them alone.
[[gnu::noinline]] void measuredDragMoves(Drag& d, int n) {
  for (int i = 0; i < n; ++i) d.move();
}
[[gnu::noinline]] void measuredFullRepaints(Drag& d, int n) {
  for (int i = 0; i < n; ++i) d.fullRepaint();
}
[[gnu::noinline]] void measuredPixelRepaints(Drag& d, int n) {
  for (int i = 0; i < n; ++i) d.pixelRepaint();
}
[[gnu::noinline]] void measuredCanvasRepaints(Drag& d, int n) {
  for (int i = 0; i < n; ++i) d.canvasRepaint();
}

// Puts the window in full screen or takes it out, and waits until Qt has done so.
void showFullScreen(gomblo::TForm1& f, QWidget* canvas, bool on) {
  f.SetFullScreen(on);
  const QSize size = on ? canvas->screen()->size() : QSize(648, 497);
  while (canvas->size() != size || !canvas->window()->windowHandle()->isExposed())
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  int moves = 2000;
  int blocks = 11;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--moves") == 0 && i + 1 < argc) {
      moves = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--blocks") == 0 && i + 1 < argc) {
      blocks = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(
          stderr, "usage: %s [--moves N] [--blocks B] [--only drag|fullscreen|full|canvas|pixel]\n",
          argv[0]);
      return 2;
    }
  }
  if (moves < 1 || blocks < 1) return 2;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  forms::qt::QtBackend backend;
  forms::TApplication app(backend);
  gomblo::CreateGame(app);
  gomblo::TForm1& f = *gomblo::Form1;
  f.Show();
  f.via->Click();
  f.drawStartIndex = [] { return 1; };  // rosso1 first, at 48, 16
  f.TimerTimer(&f);
  f.Timer->SetEnabled(false);  // no further balloons, no end of round in the middle
  Drag drag;
  drag.canvas = forms::qt::clientArea(f);
  drag.controls = drag.canvas->findChildren<QWidget*>();
  drag.zoom = &f.Zoom();
  while (!drag.canvas->window()->windowHandle()->isExposed()) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  // Take hold of the balloon through the window, as the player does.
  const QPointF at(70, 40);
  QMouseEvent press(QEvent::MouseButtonPress, at, drag.canvas->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(drag.canvas, &press);
  QCoreApplication::processEvents();
  const int heldAt = f.rosso1->Left() - 70;  // the balloon's left edge from the pointer
  // Every widget's paint counts: the canvas and the controls on it.
  PaintedArea painted;
  qapp.installEventFilter(&painted);

  using Loop = void (*)(Drag&, int);
  struct Kind {
    const char* name;
    const char* label;
    Loop loop;
    bool fullScreen = false;
  };
  const Kind kinds[] = {
      {"drag", "drag move and its repaint", measuredDragMoves},
      {"fullscreen", "the same in full screen", measuredDragMoves, true},
      {"full", "whole-window repaint", measuredFullRepaints},
      {"canvas", "client-area repaint", measuredCanvasRepaints},
      {"pixel", "one-pixel repaint", measuredPixelRepaints},
  };
  const auto run = [&](const Kind& kind) {
    // Switching is not measured; the balloon stays held across it.
    if (f.FullScreen() != kind.fullScreen) showFullScreen(f, drag.canvas, kind.fullScreen);
    painted.pixels = 0;
  };
  if (!only.empty()) {
    const Kind* kind = nullptr;
    for (const Kind& k : kinds) {
      if (only == k.name) kind = &k;
    }
    if (!kind) return 2;
    run(*kind);
    kind->loop(drag, moves);
    std::printf("%d x %s; painted %.0f pixels each\n", moves, kind->label,
                static_cast<double>(painted.pixels) / moves);
  } else {
    constexpr size_t n = std::size(kinds);
    std::vector<double> us[n];
    long long pixels[n] = {};
    QElapsedTimer clock;
    for (int b = 0; b < blocks; ++b) {
      for (size_t k = 0; k < n; ++k) {
        const size_t which = b % 2 == 0 ? k : n - 1 - k;  // none always goes first
        run(kinds[which]);
        clock.start();
        kinds[which].loop(drag, moves);
        us[which].push_back(static_cast<double>(clock.nsecsElapsed()) / 1e3 / moves);
        pixels[which] += painted.pixels;
      }
    }
    const double total = static_cast<double>(moves) * blocks;
    std::printf("%d blocks of %d, interleaved; medians of the per-block means\n", blocks, moves);
    for (size_t k = 0; k < n; ++k) {
      std::printf("%-27s %9.2f us  %7.0f pixels painted  drag/this %.3f\n", kinds[k].label,
                  median(us[k]), static_cast<double>(pixels[k]) / total,
                  median(us[0]) / median(us[k]));
    }
  }
  qapp.removeEventFilter(&painted);
  if (f.rosso1->Left() != drag.x + heldAt) {
    std::fprintf(stderr, "the balloon did not follow the pointer (%d for %d)\n", f.rosso1->Left(),
                 drag.x + heldAt);
    return 1;
  }
  return 0;
}
