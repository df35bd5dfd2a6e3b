#include "forms/placement.h"

#include <algorithm>

namespace forms {

TRect CentredOn(const TRect& screen, TSize size) {
  const int left = screen.left + std::max(0, (screen.width() - size.width) / 2);
  const int top = screen.top + std::max(0, (screen.height() - size.height) / 2);
  return {left, top, left + size.width, top + size.height};
}

MessageBoxLayout LayOutMessageBox(Backend& backend, std::string_view title, std::string_view text) {
  const TRect screen = backend.PrimaryScreen();
  const int limit = screen.width() / 2;
  MessageBoxLayout box;
  box.title = title;
  box.text = text;
  box.wrapWidth = backend.MessageTextWidth(text) > limit ? limit : 0;
  box.place = [screen](TSize outer) { return CentredOn(screen, outer); };
  return box;
}

}  // namespace forms
