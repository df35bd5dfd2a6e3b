#pragma once
// Text and colours as the page takes them.

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/graphics.h"

namespace forms::web {

// A NUL-terminated copy for the page, which reads C strings.
inline std::string CString(std::string_view s) { return std::string(s); }

// 0xRRGGBB; the desktop scheme's colours as the page shows them.
std::uint32_t Rgb(const TColor& colour);

}  // namespace forms::web
