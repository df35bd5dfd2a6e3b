#pragma once
// Text crosses into Windows as UTF-16: the layer holds UTF-8, every Win32 call takes the
// wide (W) form.

#include <string>
#include <string_view>

namespace forms::win32 {

// Invalid UTF-8 (which the game never holds) comes out with U+FFFD in its place.
std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

// A caption whose lines end in '\n' as the static text control wants them: CR LF.
std::wstring withWindowsLineEnds(std::wstring_view text);

}  // namespace forms::win32
