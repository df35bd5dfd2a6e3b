/*
 * Converts between UTF-8 and UTF-16 with the system's calls in two passes, one to size the output
 * and one to fill it, and turns each LF into CR LF.
 */
#include "forms/win32/text.h"

#include "forms/win32/windows_api.h"

namespace forms::win32 {

std::wstring toWide(std::string_view utf8) {
  // The system treats a zero input length as an error, so empty input returns early.
  if (utf8.empty()) return {};
  const int in = static_cast<int>(utf8.size());
  // The length is given explicitly, so no terminating null is counted or written, and n is the
  // exact output length.
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, out.data(), n);
  return out;
}

std::string toUtf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int in = static_cast<int>(utf16.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring withWindowsLineEnds(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size() + 8);
  for (const wchar_t c : text) {
    // For example, "a\nb" becomes "a\r\nb".
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

}  // namespace forms::win32
