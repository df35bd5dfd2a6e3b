/*
 * Paints a form through the page's canvas calls. The constructor opens a paint over the dirty
 * rectangle and the destructor closes it, so one painter spans one paint. Pictures are filled to
 * RGBA pixels at their device size once, stored on the page under a small integer key, and drawn
 * by key afterwards.
 */
#include "forms/web/canvas_painter.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "forms/web/page.h"
#include "forms/web/picture_pixels.h"
#include "forms/web/text.h"

namespace forms::web {

namespace {

// The pictures the page keeps, by picture, device size and ratio: the same three always give
// the same pixels, so each is filled once and copied wherever the box goes.
int pictureKey(const TPicture* picture, TSize device) {
  // Keys count up from 1 in order of first request. The first picture at 32 by 32 device pixels
  // gets 1, and another size or picture gets 2. Asking again for the first gives 1 again, because
  // try_emplace keeps an existing entry.
  static std::map<std::tuple<const TPicture*, int, int>, int> keys;
  const auto [it, added] =
      keys.try_emplace({picture, device.width, device.height}, static_cast<int>(keys.size()) + 1);
  return it->second;
}

// These are the codes the page's text calls take: 0 left, 1 centre, 2 right.
int alignmentCode(TAlignment a) {
  return a == TAlignment::taCenter ? 1 : a == TAlignment::taRightJustify ? 2 : 0;
}

}  // namespace

CanvasPainter::CanvasPainter(std::uintptr_t form, const TRect& dirty) {
  gw_paint_begin(form, dirty.left, dirty.top, dirty.right, dirty.bottom);
}

CanvasPainter::~CanvasPainter() { gw_paint_end(); }

void CanvasPainter::SetClip(const TRect& clip) {
  gw_paint_clip(clip.left, clip.top, clip.right, clip.bottom);
}

void CanvasPainter::FillRect(const TRect& box, const TColor& colour) {
  gw_paint_rect(box.left, box.top, box.right, box.bottom, Rgb(colour));
}

int PagePicture(const TPicture& picture, TSize shown) {
  const TSize device = DeviceSize({0, 0, shown.width, shown.height}, gw_ratio());
  const int key = pictureKey(&picture, device);
  if (!gw_picture_known(key)) {
    const TMappedPicture mapped(picture, shown);
    const std::vector<std::uint8_t> rgba = DevicePixels(mapped.At(0, 0), device);
    gw_picture_store(key, device.width, device.height, rgba.data());
  }
  return key;
}

void CanvasPainter::FillPolygons(const TPolygonFill& fill) {
  const double ratio = gw_ratio();
  const TSize device = DeviceSize(fill.box, ratio);
  // A box with no device pixels draws nothing and takes no key.
  if (device.width <= 0 || device.height <= 0) return;
  const int key = pictureKey(fill.picture, device);
  if (!gw_picture_known(key)) {
    const std::vector<std::uint8_t> rgba = DevicePixels(fill, device);
    gw_picture_store(key, device.width, device.height, rgba.data());
  }
  // The stored picture is placed at the box's top-left corner in window pixels.
  gw_picture_draw(key, fill.box.left, fill.box.top);
}

void CanvasPainter::DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                             const TRect& box) {
  gw_paint_text(CString(text).c_str(), font.pixelSize(), font.Bold, Rgb(font.Color),
                alignmentCode(layout.alignment), layout.wordWrap, box.left, box.top, box.right,
                box.bottom);
}

std::uint32_t Rgb(const TColor& colour) {
  if (colour.isSystem()) {
    // The classic scheme's face and text, as the desktop builds show them.
    return colour.systemColor() == TColor::System::BtnFace ? 0xF0F0F0u : 0x000000u;
  }
  // Each channel goes into its own byte as 0xRRGGBB: red 255, green 128, blue 0 gives 0xFF8000.
  return (std::uint32_t{colour.red()} << 16) | (std::uint32_t{colour.green()} << 8) | colour.blue();
}

}  // namespace forms::web
