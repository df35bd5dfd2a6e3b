#include "forms/font_faces.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace forms {

namespace {

// Every text box of the windows was measured in Arial's metrics (the instructions wrap into
// their lines by them), so where a face is missing the first choice is a face with the same
// widths: Liberation Sans, or Arimo, made to be metric-compatible with Arial.
constexpr std::string_view kArial[] = {"Arial", "Liberation Sans", "Arimo"};
// The window font's own face is a bitmap one where it exists at all (Windows, Wine): a few
// sizes only, small or jagged at 150 % or in full screen. Backends offer no face they cannot
// draw at any size, so there its TrueType successor stands in, drawn with the same widths;
// elsewhere the Arial-compatible faces, whose widths are close to it.
constexpr std::string_view kMsSansSerif[] = {"MS Sans Serif", "Microsoft Sans Serif",
                                             "Liberation Sans", "Arimo"};

struct StandIns {
  std::string_view name;
  std::span<const std::string_view> faces;  // in order of preference, the name itself first
};
constexpr StandIns kStandIns[] = {{"MS Sans Serif", kMsSansSerif}, {"Arial", kArial}};

// Face names are matched without regard to case, as font systems do.
bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string_view ChooseFace(std::string_view name,
                            const std::function<bool(std::string_view face)>& installed) {
  const auto row = std::find_if(std::begin(kStandIns), std::end(kStandIns),
                                [name](const StandIns& r) { return sameName(r.name, name); });
  if (row == std::end(kStandIns)) return name;
  for (const std::string_view face : row->faces)
    if (installed(face)) return face;
  return name;
}

}  // namespace forms
