#include "forms/qt/x11/display_check.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QScreen>
#include <QWindow>

namespace forms::qt::x11 {

bool windowsDrawInColour() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Every true-colour screen is fine, and costs no probe at start-up.
  if (!screen || screen->depth() >= 24) return true;
  // Below that, ask the toolkit for a window's drawing surface and see whether it can be
  // painted on: on a palette screen it cannot, and every window would stay black.
  QWindow probe;
  probe.setSurfaceType(QSurface::RasterSurface);
  probe.resize(1, 1);
  probe.create();
  QBackingStore store(&probe);
  store.resize(QSize(1, 1));
  store.beginPaint(QRegion(0, 0, 1, 1));
  QPaintDevice* device = store.paintDevice();
  bool colour = device != nullptr && device->paintEngine() != nullptr;
  // A grey-only surface cannot tell the baskets' colours apart.
  if (colour && device->devType() == QInternal::Image)
    colour = static_cast<QImage*>(device)->pixelFormat().colorModel() != QPixelFormat::Grayscale;
  store.endPaint();
  return colour;
}

}  // namespace forms::qt::x11
