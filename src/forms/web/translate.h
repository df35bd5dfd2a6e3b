#pragma once
// The page's input values in the layer's terms.

#include <optional>
#include <string_view>

#include "forms/types.h"

namespace forms::web {

// KeyboardEvent.key for the keys the windows know; none for the others, which stay the
// browser's.
std::optional<TKey> KeyOf(std::string_view key);

// PointerEvent.button: 0 left, 1 middle, 2 right; none for the others (back, forward, a pen's
// eraser).
std::optional<TMouseButton> ButtonOf(int button);

// The keys held (shiftKey, altKey, ctrlKey as bits 0, 1, 2), PointerEvent.buttons (1 left,
// 2 right, 4 middle) and a second press in a double click.
TShiftState ShiftOf(int keys, int buttons, bool doubleClick);

}  // namespace forms::web
