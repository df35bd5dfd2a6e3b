// Renders the game's icon drawing to the PNG sizes the desktop's icon theme wants.
// Usage: render_icon OUTDIR SIZE... writes OUTDIR/SIZExSIZE.png for each size.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "art/pictures.h"
#include "forms/qt/picture_fill.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: render_icon OUTDIR SIZE...\n", stderr);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "render_icon: cannot create %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    bool ok = false;
    const int side = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    if (!ok || side < 1 || side > 1024) {
      std::fprintf(stderr, "render_icon: bad size %s\n", argv[i]);
      return 2;
    }
    // Smooth edges, as the desktop draws the scalable icon beside these.
    const forms::TMappedPicture drawing(art::kApplicationIcon.drawing, {side, side});
    const QImage image = forms::qt::filledImage(drawing.At(0, 0), QSize(side, side), true);
    const QString name = out.filePath(QStringLiteral("%1x%1.png").arg(side));
    if (!image.convertToFormat(QImage::Format_ARGB32).save(name, "PNG")) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}
