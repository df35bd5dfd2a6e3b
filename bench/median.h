#pragma once
// The middle of a set of measurements: the figure a noisy machine moves least.

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T>
T median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
