// Renders the scalable application icon to the PNG sizes the desktop's icon theme wants.
// Usage: render_icon ICON.svg OUTDIR SIZE... writes OUTDIR/SIZExSIZE.png for each size.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: render_icon ICON.svg OUTDIR SIZE...\n", stderr);
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[2]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "render_icon: cannot create %s\n", argv[2]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    bool ok = false;
    const int side = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    if (!ok || side < 1 || side > 1024) {
      std::fprintf(stderr, "render_icon: bad size %s\n", argv[i]);
      return 2;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      // Smooth edges, as the desktop draws the scalable icon beside these.
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      svg.render(&painter, QRectF(0, 0, side, side));
    }
    const QString name = out.filePath(QStringLiteral("%1x%1.png").arg(side));
    if (!image.convertToFormat(QImage::Format_ARGB32).save(name, "PNG")) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}
