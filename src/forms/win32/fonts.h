#pragma once
// The layer's fonts and colours as GDI objects.

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "forms/graphics.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

// A fixed colour as is; clBtnFace and clWindowText from the desktop's colour scheme.
COLORREF toColorRef(const TColor& colour);

// Whether GDI lists a font family of this name that it draws at any size (TrueType, OpenType
// or vector); a bitmap (raster) family counts as absent.
bool scalableFaceInstalled(std::string_view face);

// The face GDI is asked for in place of a face of the layout: the one the layer chooses
// (ChooseFace) among those installed that scale, asked once per name.
std::wstring faceFor(const std::string& layoutFace);

// Every font the program draws with, made once per face, height, weight and resolution, and
// freed with the cache.
class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();
  HFONT get(const TFont& font, int dpi);

 private:
  std::map<std::tuple<std::string, int, bool, int>, HFONT> fonts_;
};

// A solid brush per colour, kept for the life of the program (the game has a handful).
HBRUSH brushFor(COLORREF colour);

}  // namespace forms::win32
