#pragma once
// Which face shows a font the windows name, on a system that may lack that face.

#include <functional>
#include <string_view>

namespace forms {

// The first of the faces that may stand for `name` that `installed` says the system has; the
// name itself is always the first of them. When none is there, the name itself: the font
// system then falls back as it will. A backend asks this once per name and font system, and
// `installed` says yes only for a face it can draw at any size: a bitmap face that cannot
// scale counts as absent, since every text is shown scaled on a fine screen or in full screen.
std::string_view ChooseFace(std::string_view name,
                            const std::function<bool(std::string_view face)>& installed);

}  // namespace forms
