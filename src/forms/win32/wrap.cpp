#include "forms/win32/wrap.h"

#include <algorithm>

namespace forms::win32 {

std::wstring wrapToWidth(std::wstring_view text, int limit,
                         const std::function<int(std::wstring_view)>& width) {
  std::wstring out;
  out.reserve(text.size());
  std::size_t lineStart = 0;
  while (lineStart <= text.size()) {
    const std::size_t lineEnd = std::min(text.find(L'\n', lineStart), text.size());
    const std::wstring_view line = text.substr(lineStart, lineEnd - lineStart);
    // Each output line grows a word at a time while it fits.
    std::size_t start = 0;
    while (start < line.size()) {
      std::size_t end = line.find(L' ', start);
      if (end == std::wstring_view::npos) end = line.size();
      std::size_t fits = end;  // at least one word, however wide
      while (end < line.size()) {
        std::size_t next = line.find(L' ', end + 1);
        if (next == std::wstring_view::npos) next = line.size();
        if (width(line.substr(start, next - start)) > limit) break;
        fits = end = next;
      }
      out.append(line.substr(start, fits - start));
      start = fits;
      if (start < line.size()) {
        out += L'\n';
        ++start;  // the space the break replaces
      }
    }
    if (lineEnd >= text.size()) break;
    out += L'\n';
    lineStart = lineEnd + 1;
  }
  return out;
}

}  // namespace forms::win32
