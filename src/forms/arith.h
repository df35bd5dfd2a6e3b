#pragma once
// Integer division that rounds one way whatever the sign: places left of or above a window's
// corner are negative, and every mapping of places (the zoom, a backend's device pixels) must
// round them as it rounds the others.

namespace forms {

// floor(a / b) and ceil(a / b), for b > 0.
constexpr long long floorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
constexpr long long ceilDiv(long long a, long long b) { return -floorDiv(-a, b); }

}  // namespace forms
