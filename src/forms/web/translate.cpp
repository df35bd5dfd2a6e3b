/*
 * Maps the page's key names, button numbers and modifier bits to the layer's values, with none for
 * any key or button that is not listed.
 */
#include "forms/web/translate.h"

#include <algorithm>
#include <iterator>

namespace forms::web {

namespace {

struct KeyName {
  std::string_view key;
  TKey tkey;
};
// Matched by exact, case-sensitive string, so both cases of q are listed to give TKey::Q with or
// without Shift; the space key's name is a single space.
constexpr KeyName kKeys[] = {
    {"Tab", TKey::Tab},
    {"Enter", TKey::Enter},
    {"Escape", TKey::Escape},
    {" ", TKey::Space},
    {"ArrowLeft", TKey::Left},
    {"ArrowUp", TKey::Up},
    {"ArrowRight", TKey::Right},
    {"ArrowDown", TKey::Down},
    {"F11", TKey::F11},
    {"q", TKey::Q},
    {"Q", TKey::Q},
};

}  // namespace

std::optional<TKey> KeyOf(std::string_view key) {
  const auto it = std::find_if(std::begin(kKeys), std::end(kKeys),
                               [key](const KeyName& k) { return k.key == key; });
  if (it == std::end(kKeys)) return std::nullopt;
  return it->tkey;
}

std::optional<TMouseButton> ButtonOf(int button) {
  switch (button) {
    case 0:
      return TMouseButton::mbLeft;
    case 1:
      return TMouseButton::mbMiddle;
    case 2:
      return TMouseButton::mbRight;
    default:
      return std::nullopt;
  }
}

// For example, keys 5 (bits 0 and 2) with buttons 2 give Shift, Ctrl and Right.
TShiftState ShiftOf(int keys, int buttons, bool doubleClick) {
  TShiftState s;
  if (keys & 1) s = s | ssShift;
  if (keys & 2) s = s | ssAlt;
  if (keys & 4) s = s | ssCtrl;
  if (buttons & 1) s = s | ssLeft;
  if (buttons & 2) s = s | ssRight;
  if (buttons & 4) s = s | ssMiddle;
  if (doubleClick) s = s | ssDouble;
  return s;
}

}  // namespace forms::web
