/*
 * Builds flat coloured polygon sets for a fixed list of picture names. A name finds its row in a
 * table. The row's kind picks a fixed arrangement of ellipses and boxes on the 0..1000 grid,
 * coloured partly by the row and partly by fixed colours, and the row's size answers
 * placeholderSize. An unknown name gives no shapes and a 0 x 0 size.
 */
#include "forms/win32/placeholder_pictures.h"

#include <array>
#include <cmath>
#include <numbers>

namespace forms::win32 {

namespace {

struct Row {
  std::string_view name;
  enum Kind { Balloon, Basket, Trophy } kind;
  unsigned char red, green, blue;
  TSize size;
};

// Looked up by linear search on the exact name; the size is the picture's pixel size at 96 dpi.
constexpr std::array<Row, 9> kRows{{
    {"balloon.red", Row::Balloon, 0xDC, 0x33, 0x46, {69, 89}},
    {"balloon.yellow", Row::Balloon, 0xF5, 0xDF, 0x0C, {67, 81}},
    {"balloon.lightblue", Row::Balloon, 0x78, 0xC4, 0xC6, {63, 89}},
    {"balloon.blue", Row::Balloon, 0x53, 0x65, 0xA4, {65, 78}},
    {"basket.lightblue", Row::Basket, 0x05, 0x9B, 0xCD, {159, 157}},
    {"basket.red", Row::Basket, 0xD9, 0x05, 0x05, {287, 284}},
    {"basket.yellow", Row::Basket, 0xFF, 0xCD, 0x05, {159, 157}},
    {"basket.blue", Row::Basket, 0x05, 0x37, 0x9B, {287, 284}},
    {"trophy", Row::Trophy, 0xFF, 0x9E, 0x3D, {333, 497}},
}};

const Row* rowOf(std::string_view name) {
  for (const Row& row : kRows)
    if (row.name == name) return &row;
  return nullptr;
}

// Evenly spaced points, each rounded to the nearest integer: for ellipse(500, 400, 500, 400), i =
// 0 gives (1000, 400) and i = 8 (a quarter turn) gives (500, 800).
std::vector<TSize> ellipse(int cx, int cy, int rx, int ry) {
  std::vector<TSize> out;
  constexpr int kSteps = 32;
  for (int i = 0; i < kSteps; ++i) {
    const double a = 2 * std::numbers::pi * i / kSteps;
    out.push_back({cx + static_cast<int>(std::lround(rx * std::cos(a))),
                   cy + static_cast<int>(std::lround(ry * std::sin(a)))});
  }
  return out;
}

// Four corners in order (l,t), (r,t), (r,b), (l,b).
std::vector<TSize> box(int l, int t, int r, int b) { return {{l, t}, {r, t}, {r, b}, {l, b}}; }

}  // namespace

std::vector<PlaceholderShape> placeholderShapes(std::string_view name) {
  const Row* row = rowOf(name);
  if (!row) return {};
  const auto [n, kind, r, g, b, size] = *row;
  switch (kind) {
    case Row::Balloon:
      // The ellipse spans x 0..1000 and y 0..800, and the thin box runs from 790 to 1000 just
      // under it.
      return {{{ellipse(500, 400, 500, 400)}, r, g, b},
              {{box(480, 790, 520, 1000)}, 0x79, 0x84, 0xBA}};
    case Row::Basket:
      // Both rings are filled as one shape under even-odd, so the inner box 370..630 x 130..420 is
      // a hole in the outer 300..700 x 60..420. They share the bottom edge 420, so the hole is
      // open at the bottom.
      return {{{box(300, 60, 700, 420), box(370, 130, 630, 420)}, r, g, b},
              {{ellipse(485, 450, 415, 150)}, 0xF4, 0xF4, 0xF4},
              {{box(60, 520, 930, 930)}, r, g, b}};
    case Row::Trophy:
      return {{{box(310, 290, 680, 550)}, r, g, b},
              {{box(430, 560, 570, 660)}, 0xFF, 0xFF, 0xC2},
              {{box(220, 690, 750, 890)}, 0xFF, 0x66, 0x0F},
              {{box(170, 840, 780, 980)}, 0x91, 0x00, 0x91}};
  }
  return {};
}

TSize placeholderSize(std::string_view name) {
  const Row* row = rowOf(name);
  return row ? row->size : TSize{};
}

}  // namespace forms::win32
