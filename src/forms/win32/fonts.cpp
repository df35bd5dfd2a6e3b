#include "forms/win32/fonts.h"

#include <utility>

#include "forms/font_faces.h"
#include "forms/win32/dpi.h"
#include "forms/win32/text.h"

namespace forms::win32 {

COLORREF toColorRef(const TColor& colour) {
  switch (colour.systemColor()) {
    case TColor::System::BtnFace:
      return GetSysColor(COLOR_BTNFACE);
    case TColor::System::WindowText:
      return GetSysColor(COLOR_WINDOWTEXT);
    case TColor::System::None:
      break;
  }
  return RGB(colour.red(), colour.green(), colour.blue());
}

bool scalableFaceInstalled(std::string_view face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, toWide(face).c_str(), LF_FACESIZE);
  HDC dc = GetDC(nullptr);
  bool found = false;
  EnumFontFamiliesExW(
      dc, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found) -> int {
        // A bitmap face has a few sizes only: at 150 % or in full screen its text would come
        // out small or jagged, so it counts as absent and a face that scales stands in.
        if (type & RASTER_FONTTYPE) return 1;
        *reinterpret_cast<bool*>(found) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

std::wstring faceFor(const std::string& layoutFace) {
  // Decided once per name: asking GDI which faces are installed is slow.
  static std::map<std::string, std::wstring, std::less<>> decided;
  if (auto it = decided.find(layoutFace); it != decided.end()) return it->second;
  const std::wstring face = toWide(ChooseFace(layoutFace, scalableFaceInstalled));
  decided.emplace(layoutFace, face);
  return face;
}

FontCache::~FontCache() {
  for (const auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::get(const TFont& font, int dpi) {
  const auto key = std::make_tuple(font.Name, font.pixelSize(), font.Bold, dpi);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  LOGFONTW lf{};
  // Negative: the character height without internal leading, as the layout gives it.
  lf.lfHeight = -Scale(dpi).lengthToDevice(font.pixelSize());
  lf.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfOutPrecision = OUT_TT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpynW(lf.lfFaceName, faceFor(font.Name).c_str(), LF_FACESIZE);
  HFONT made = CreateFontIndirectW(&lf);
  if (!made) made = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_.emplace(key, made);
  return made;
}

HBRUSH brushFor(COLORREF colour) {
  static std::map<COLORREF, HBRUSH> brushes;
  if (auto it = brushes.find(colour); it != brushes.end()) return it->second;
  HBRUSH brush = CreateSolidBrush(colour);
  brushes.emplace(colour, brush);
  return brush;
}

}  // namespace forms::win32
