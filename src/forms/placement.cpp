/*
 * Turns sizes and screen areas into rectangles for windows and message boxes. All of it is plain
 * arithmetic on rectangles, except for LayOutMessageBox. That one asks the backend how wide the
 * text runs, and leaves the box's final place to a function of its outer size, which is known only
 * once the box is built.
 */
#include "forms/placement.h"

#include <algorithm>

namespace forms {

TRect CentredOn(const TRect& screen, TSize size) {
  // Screen 1000 wide at left 0 and a box 1200 wide: (1000 - 1200) / 2 = -100, held at 0, so the
  // left edge is 0.
  const int left = screen.left + std::max(0, (screen.width() - size.width) / 2);
  const int top = screen.top + std::max(0, (screen.height() - size.height) / 2);
  return {left, top, left + size.width, top + size.height};
}

TRect PlaceFrame(const TRect& box, TSize outer, const TRect& workArea) {
  int left = box.left + (box.width() - outer.width) / 2;
  int top = box.top + (box.height() - outer.height) / 2;
  // Clamped only when the box itself starts inside the work area, so a window set partly off it on
  // purpose stays where it was put.
  if (box.left >= workArea.left) left = std::max(left, workArea.left);
  if (box.top >= workArea.top) top = std::max(top, workArea.top);
  return {left, top, left + outer.width, top + outer.height};
}

TRect MonitorOf(const std::vector<TRect>& monitors, const TRect& window, const TRect& fallback) {
  TRect best = fallback;
  // Starting at zero means a monitor with no overlap never replaces the fallback, and the strict
  // comparison keeps the first of equal areas.
  long long bestArea = 0;
  for (const TRect& m : monitors) {
    const TRect part = m.intersected(window);
    const long long area = static_cast<long long>(part.width()) * part.height();
    if (area > bestArea) {
      bestArea = area;
      best = m;
    }
  }
  return best;
}

MessageBoxLayout LayOutMessageBox(Backend& backend, const TRect& screen, std::string_view title,
                                  std::string_view text) {
  const int limit = screen.width() / 2;
  MessageBoxLayout box;
  box.title = title;
  box.text = text;
  // A width of 0 means one line. On a 1920-wide screen, text wider than 960 wraps at 960.
  box.wrapWidth = backend.MessageTextWidth(text) > limit ? limit : 0;
  box.place = [screen](TSize outer) { return CentredOn(screen, outer); };
  return box;
}

}  // namespace forms
