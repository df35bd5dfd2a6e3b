// The program's resources as Windows reads them: the icon in every size the desktop asks
// for, its 16-colour image pixel for pixel as drawn, and the version information in Italian
// and English.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "forms/headless/pixels.h"
#include "icon.xpm"
#include "icon_pixels.h"

namespace {

#pragma pack(push, 2)
struct GroupIconEntry {  // GRPICONDIRENTRY: one image of an icon resource
  BYTE width, height, colours, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
struct GroupIconHeader {  // GRPICONDIR
  WORD reserved, type, count;
  GroupIconEntry entries[1];
};
#pragma pack(pop)

struct Resource {
  const BYTE* data = nullptr;
  DWORD size = 0;
};

Resource resource(LPCWSTR name, LPCWSTR type) {
  HRSRC found = FindResourceW(nullptr, name, type);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(nullptr, found);
  return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(nullptr, found)};
}

// Side (256 is stored as 0) -> bits per pixel, for every image of MAINICON.
std::map<int, int> iconImages() {
  std::map<int, int> images;
  const Resource group = resource(L"MAINICON", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  if (!group.data) return images;
  const auto* header = reinterpret_cast<const GroupIconHeader*>(group.data);
  for (WORD i = 0; i < header->count; ++i) {
    const GroupIconEntry& e = header->entries[i];
    images[e.width == 0 ? 256 : e.width] = e.bitCount;
  }
  return images;
}

TEST(WindowsResources, IconHasEverySizeTheDesktopAsksFor) {
  const std::map<int, int> expected{{16, 32}, {32, 4}, {48, 32}, {256, 32}};
  EXPECT_EQ(iconImages(), expected);
  // Windows can make an icon of each size from them (a damaged image fails here).
  for (const int side : {16, 32, 48, 256}) {
    SCOPED_TRACE(side);
    HICON icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, side, side, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(mask.bmWidth, side);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

// The other sizes are the program's own icon drawing, filled as the program's layer fills a
// picture: the same colour at every pixel, see-through at the same pixels.
TEST(WindowsResources, DrawnSizesAreTheProgramsIconDrawingFilled) {
  for (const int side : {16, 48, 256}) {
    SCOPED_TRACE(side);
    HICON icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, side, side, 0));
    ASSERT_NE(icon, nullptr);
    const forms::win32::IconPixels shown = forms::win32::readIcon(icon);
    DestroyIcon(icon);
    ASSERT_EQ(shown.side, side);
    const forms::TMappedPicture mapped(art::kApplicationIcon.drawing, {side, side});
    const std::vector<std::optional<forms::TColor>> drawn =
        forms::headless::PixelsOf(mapped.At(0, 0));
    int differ = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const std::optional<forms::TColor>& want = drawn[static_cast<std::size_t>(y * side + x)];
        const bool same =
            want ? !shown.seeThrough(x, y) &&
                       shown.rgb(x, y) == (std::uint32_t{want->red()} << 16 |
                                           std::uint32_t{want->green()} << 8 | want->blue())
                 : shown.seeThrough(x, y);
        differ += !same;
      }
    EXPECT_EQ(differ, 0);
  }
}

// The 32 x 32 image is the 16-colour drawing itself: every pixel has the drawing's colour,
// and exactly the drawing's clear pixels are masked.
TEST(WindowsResources, SixteenColourIconIsTheDrawingPixelForPixel) {
  const Resource group = resource(L"MAINICON", MAKEINTRESOURCEW(14));
  ASSERT_NE(group.data, nullptr);
  const int id =
      LookupIconIdFromDirectoryEx(const_cast<BYTE*>(group.data), TRUE, 32, 32, LR_DEFAULTCOLOR);
  const Resource image = resource(MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3));  // RT_ICON
  ASSERT_NE(image.data, nullptr);
  BITMAPINFOHEADER header;
  std::memcpy(&header, image.data, sizeof header);
  ASSERT_EQ(header.biWidth, 32);
  ASSERT_EQ(header.biHeight, 64);  // the colours, then the mask
  ASSERT_EQ(header.biBitCount, 4);
  const BYTE* palette = image.data + header.biSize;
  const BYTE* colours = palette + 16 * 4;
  const BYTE* mask = colours + 32 * 16;  // rows of 16 bytes
  ASSERT_EQ(image.size, static_cast<DWORD>(mask + 32 * 4 - image.data));

  // The drawing's key of each colour: "K c #RRGGBB" or "K c None".
  std::map<char, std::string> key;
  int columns = 0, rows = 0, count = 0, perPixel = 0;
  ASSERT_EQ(std::sscanf(icon[0], "%d %d %d %d", &columns, &rows, &count, &perPixel), 4);
  ASSERT_EQ(columns, 32);
  ASSERT_EQ(rows, 32);
  for (int i = 1; i <= count; ++i) key[icon[i][0]] = std::string(icon[i] + 4);

  int clear = 0;
  for (int y = 0; y < 32; ++y) {
    const int row = 31 - y;  // bottom-up
    for (int x = 0; x < 32; ++x) {
      SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
      const std::string& drawn = key.at(icon[1 + count + y][x]);
      const bool masked = mask[row * 4 + x / 8] & (0x80 >> (x % 8));
      const BYTE index = (colours[row * 16 + x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
      const BYTE* rgb = palette + 4 * index;  // blue, green, red, unused
      char shown[8];
      std::snprintf(shown, sizeof shown, "#%02X%02X%02X", rgb[2], rgb[1], rgb[0]);
      if (drawn == "None") {
        ++clear;
        EXPECT_TRUE(masked);
      } else {
        EXPECT_FALSE(masked);
        EXPECT_EQ(shown, drawn);
      }
    }
  }
  EXPECT_GT(clear, 0);
}

std::wstring versionValue(const std::vector<BYTE>& block, const std::wstring& path) {
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return {};
  return static_cast<const wchar_t*>(value);
}

std::vector<BYTE> ownVersionBlock() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::vector<BYTE> block(GetFileVersionInfoSizeW(path, nullptr));
  if (block.empty() ||
      !GetFileVersionInfoW(path, 0, static_cast<DWORD>(block.size()), block.data()))
    return {};
  return block;
}

// What Explorer's properties and the installed-apps list show, in both languages; the
// copyright sign shows whether the texts were read as UTF-8.
TEST(WindowsResources, VersionInformationInItalianAndEnglish) {
  const std::vector<BYTE> block = ownVersionBlock();
  ASSERT_FALSE(block.empty());
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(GOMBLO_VERSION_MINOR, GOMBLO_VERSION_MAJOR));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

  const WORD* translations = nullptr;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(const_cast<WORD**>(&translations)), &length));
  std::vector<std::wstring> languages;
  for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2) {
    wchar_t code[16];
    std::swprintf(code, 16, L"%04X%04X", translations[i], translations[i + 1]);
    languages.emplace_back(code);
  }
  const std::vector<std::wstring> expected{L"041004B0", L"040904B0"};  // Italian, English
  ASSERT_EQ(languages, expected);

  const wchar_t* version = L"" GOMBLO_VERSION;
  const std::map<std::wstring, std::wstring> described{
      {L"041004B0", L"Gomblo, un gioco di palloncini per bambini"},
      {L"040904B0", L"Gomblo, a balloon game for young children"}};
  for (const std::wstring& language : languages) {
    SCOPED_TRACE(std::string(language.begin(), language.end()));
    const std::wstring strings = L"\\StringFileInfo\\" + language + L"\\";
    EXPECT_EQ(versionValue(block, strings + L"ProductName"), L"Gomblo");
    EXPECT_EQ(versionValue(block, strings + L"ProductVersion"), version);
    EXPECT_EQ(versionValue(block, strings + L"FileVersion"), version);
    EXPECT_EQ(versionValue(block, strings + L"FileDescription"), described.at(language));
    EXPECT_EQ(versionValue(block, strings + L"CompanyName"), L"Gomblo developers");
    EXPECT_EQ(versionValue(block, strings + L"LegalCopyright").substr(0, 2), L"\u00A9 ");
  }
}

}  // namespace
