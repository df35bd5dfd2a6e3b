#pragma once
// Breaking a message into lines no wider than a limit, at spaces; a word wider than the limit
// stands on a line of its own. The system's message box takes no width for its text, so the
// width the layer lays a message out at reaches it as line breaks. Measuring is left to the
// caller, so this is tested anywhere.

#include <functional>
#include <string>
#include <string_view>

namespace forms::win32 {

// `width` measures a piece of text in pixels. Existing line breaks stay; each new break
// replaces the space it falls on.
std::wstring wrapToWidth(std::wstring_view text, int limit,
                         const std::function<int(std::wstring_view)>& width);

}  // namespace forms::win32
