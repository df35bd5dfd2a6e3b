#include "art/pictures.h"

#include <QFile>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace art {
namespace {

// The one basket drawing carries these placeholders where its colours go.
constexpr std::array<const char*, 5> kBasketTokens = {"@STRONG@", "@TINT1@", "@TINT2@", "@TINT3@",
                                                      "@FLECK@"};

struct BasketColours {
  std::string_view suffix;
  std::array<const char*, 5> colours;  // strong, tint 1, tint 2, tint 3, flecks
};

// The tints are the strong colour laid over white at about 29 %, 18 % and 11 %.
constexpr std::array<BasketColours, 4> kBaskets = {{
    {"lightblue", {"#059BCD", "#B6E2F0", "#D1EDF6", "#E4F4FA", "#FFFFFF"}},
    {"red", {"#D90505", "#F4B6B6", "#F8D1D1", "#FBE4E4", "#FFFFFF"}},
    {"yellow", {"#FFCD05", "#FFF0B6", "#FFF6D1", "#FFFAE4", "#FFFFFF"}},
    {"blue", {"#05379B", "#B6C4E2", "#D1DAED", "#E4E9F4", "#FFFFFF"}},
}};

struct PlainPicture {
  std::string_view name;
  const char* resource;
};

constexpr std::array<PlainPicture, 6> kPlainPictures = {{
    {"balloon.red", ":/art/balloon_red.svg"},
    {"balloon.yellow", ":/art/balloon_yellow.svg"},
    {"balloon.lightblue", ":/art/balloon_lightblue.svg"},
    {"balloon.blue", ":/art/balloon_blue.svg"},
    {"trophy", ":/art/trophy.svg"},
    {"check", ":/art/check.svg"},
}};

constexpr std::string_view kBasketPrefix = "basket.";

QByteArray readResource(const char* path) {
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The SVG text of a plain picture, or empty when there is no such picture.
QByteArray svgFor(std::string_view name) {
  for (const PlainPicture& p : kPlainPictures) {
    if (p.name == name) return readResource(p.resource);
  }
  return {};
}

// The colour set of a named basket, or null when there is no such basket.
const BasketColours* basketFor(std::string_view name) {
  if (!name.starts_with(kBasketPrefix)) return nullptr;
  const std::string_view set = name.substr(kBasketPrefix.size());
  for (const BasketColours& b : kBaskets) {
    if (b.suffix == set) return &b;
  }
  return nullptr;
}

// The basket drawn once with a key colour in each place, which every colour set then
// repaints: one drawing to parse and render for all four baskets. The keys are opaque and
// hard-edged, so every pixel of the shape is exactly one of them: opaque black plus the
// place's number, from 1.
constexpr QRgb kKeyBase = 0xFF000000;
constexpr std::array<QRgb, 5> kBasketKeys = {kKeyBase + 1, kKeyBase + 2, kKeyBase + 3, kKeyBase + 4,
                                             kKeyBase + 5};

QByteArray keyedBasketSvg() {
  QByteArray svg = readResource(":/art/basket.svg");
  for (size_t i = 0; i < kBasketTokens.size(); ++i) {
    svg.replace(kBasketTokens[i], QColor(kBasketKeys[i]).name().toLatin1());
  }
  return svg;
}

QImage recoloured(const QImage& keyed, const BasketColours& colours) {
  // Indexed by the key's number; 0 is not a key.
  std::array<QRgb, kBasketKeys.size() + 1> to{};
  for (size_t i = 0; i < kBasketKeys.size(); ++i) to[i + 1] = QColor(colours.colours[i]).rgba();
  QImage image = keyed.copy();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb key = line[x] - kKeyBase;
      if (key != 0 && key < to.size()) line[x] = to[key];
    }
  }
  return image;
}

// QSvgRenderer switches antialiasing on by itself. This engine forwards every drawing call to a
// painter that keeps it off, and drops render hints on the way, so shapes keep hard edges.
class HardEdgeEngine : public QPaintEngine {
 public:
  explicit HardEdgeEngine(QImage* target) : QPaintEngine(AllFeatures), target_(target) {}

  bool begin(QPaintDevice*) override {
    if (!out_.begin(target_)) return false;
    out_.setRenderHint(QPainter::Antialiasing, false);
    return true;
  }
  bool end() override { return out_.end(); }

  void updateState(const QPaintEngineState& s) override {
    const DirtyFlags f = s.state();
    if (f & DirtyPen) out_.setPen(s.pen());
    if (f & DirtyBrush) out_.setBrush(s.brush());
    if (f & DirtyBrushOrigin) out_.setBrushOrigin(s.brushOrigin());
    if (f & DirtyTransform) out_.setTransform(s.transform());
    if (f & DirtyClipEnabled) out_.setClipping(s.isClipEnabled());
    if (f & DirtyClipPath) out_.setClipPath(s.clipPath(), s.clipOperation());
    if (f & DirtyClipRegion) out_.setClipRegion(s.clipRegion(), s.clipOperation());
    if (f & DirtyOpacity) out_.setOpacity(s.opacity());
    if (f & DirtyCompositionMode) out_.setCompositionMode(s.compositionMode());
  }

  void drawPath(const QPainterPath& path) override { out_.drawPath(path); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (mode == PolylineMode) {
      out_.drawPolyline(points, count);
    } else {
      out_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
  }
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
    out_.drawPixmap(r, pm, sr);
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                 Qt::ImageConversionFlags flags) override {
    out_.drawImage(r, image, sr, flags);
  }
  Type type() const override { return User; }

 private:
  QImage* target_;
  QPainter out_;
};

// A paint device over an image, in plain device pixels, drawn through HardEdgeEngine.
class HardEdgeDevice : public QPaintDevice {
 public:
  explicit HardEdgeDevice(QImage* target) : target_(target), engine_(target) {}
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return target_->width();
      case PdmHeight:
        return target_->height();
      case PdmWidthMM:
        return qRound(target_->width() * 1000.0 / target_->dotsPerMeterX());
      case PdmHeightMM:
        return qRound(target_->height() * 1000.0 / target_->dotsPerMeterY());
      case PdmDpiX:
      case PdmPhysicalDpiX:
        return qRound(target_->dotsPerMeterX() * 0.0254);
      case PdmDpiY:
      case PdmPhysicalDpiY:
        return qRound(target_->dotsPerMeterY() * 0.0254);
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
      case PdmNumColors:
      default:
        return 0;
    }
  }

 private:
  QImage* target_;
  mutable HardEdgeEngine engine_;
};

QSize devicePixels(QSize size, qreal ratio) {
  return QSize(qMax(0, qRound(size.width() * ratio)), qMax(0, qRound(size.height() * ratio)));
}

// The whole extent of the drawing stretched over the image, each axis on its own scale.
// Plain, unsmoothed filling: the pictures are flat colours with hard edges, and smoothing would
// mix in-between colours along every outline.
void renderInto(QImage* image, QSvgRenderer& renderer) {
  if (!renderer.isValid()) return;
  HardEdgeDevice device(image);
  QPainter painter(&device);
  renderer.render(&painter, QRectF(0, 0, image->width(), image->height()));
}

QImage render(QSvgRenderer& renderer, QSize pixels, qreal ratio) {
  if (!renderer.isValid() || pixels.isEmpty()) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  renderInto(&image, renderer);
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage render(const QByteArray& svg, QSize pixels, qreal ratio) {
  if (svg.isEmpty() || pixels.isEmpty()) return {};
  QSvgRenderer renderer(svg);
  return render(renderer, pixels, ratio);
}

using CacheKey = std::tuple<std::string, int, int, qreal>;

std::map<CacheKey, QImage>& cache() {
  static std::map<CacheKey, QImage> images;
  return images;
}

// The keyed basket per size and ratio: the four baskets of a size share one rendering.
const QImage& keyedBasket(QSize pixels, qreal ratio) {
  static std::map<std::tuple<int, int, qreal>, QImage> images;
  const std::tuple<int, int, qreal> key{pixels.width(), pixels.height(), ratio};
  auto found = images.find(key);
  if (found == images.end()) {
    found = images.emplace(key, render(keyedBasketSvg(), pixels, ratio)).first;
  }
  return found->second;
}

}  // namespace

bool hasPicture(std::string_view name) {
  for (const PlainPicture& p : kPlainPictures) {
    if (p.name == name) return true;
  }
  return basketFor(name) != nullptr;
}

const QImage& picture(std::string_view name, QSize size, qreal devicePixelRatio) {
  CacheKey key{std::string(name), size.width(), size.height(), devicePixelRatio};
  auto& images = cache();
  auto found = images.find(key);
  if (found == images.end()) {
    const QSize pixels = devicePixels(size, devicePixelRatio);
    QImage image;
    if (const BasketColours* basket = basketFor(name)) {
      const QImage& keyed = keyedBasket(pixels, devicePixelRatio);
      if (!keyed.isNull()) image = recoloured(keyed, *basket);
    } else {
      image = render(svgFor(name), pixels, devicePixelRatio);
    }
    found = images.emplace(std::move(key), std::move(image)).first;
  }
  return found->second;
}

QSize pictureSize(std::string_view name) {
  static std::map<std::string, QSize, std::less<>> sizes;
  auto found = sizes.find(name);
  if (found == sizes.end()) {
    const QSvgRenderer renderer(basketFor(name) ? keyedBasketSvg() : svgFor(name));
    found = sizes.emplace(std::string(name), renderer.isValid() ? renderer.defaultSize() : QSize())
                .first;
  }
  return found->second;
}

QImage applicationIconImage() {
  // The XPM file is C source: its quoted strings are the image's lines. Handing them to Qt's
  // own XPM reader directly keeps it from loading every image format plugin to ask them first.
  const QByteArray text = readResource(":/art/icon.xpm");
  std::vector<QByteArray> lines;
  for (qsizetype open = text.indexOf('"'); open >= 0; open = text.indexOf('"', open + 1)) {
    const qsizetype close = text.indexOf('"', open + 1);
    if (close < 0) break;
    lines.push_back(text.mid(open + 1, close - open - 1));
    open = close;
  }
  if (lines.empty()) return {};
  std::vector<const char*> xpm;
  xpm.reserve(lines.size());
  for (const QByteArray& line : lines) xpm.push_back(line.constData());
  return QImage(xpm.data()).convertToFormat(QImage::Format_ARGB32);
}

QIcon applicationIcon() {
  // Built once: every window shows it, and each window sets it again when it changes.
  static const QIcon icon = [] {
    QIcon built;
    built.addPixmap(QPixmap::fromImage(applicationIconImage()));
    // The other sizes a window manager shows come from the scalable drawing, with the same
    // hard edges as the 32 x 32 image. Launchers and task switchers take larger ones from the
    // installed scalable icon; in the window they would only hold a megabyte for nothing.
    QSvgRenderer svg(readResource(":/art/icon.svg"));
    for (int side : {16, 24, 48, 64}) {
      const QImage image = render(svg, QSize(side, side), 1.0);
      if (!image.isNull()) built.addPixmap(QPixmap::fromImage(image));
    }
    return built;
  }();
  return icon;
}

}  // namespace art
