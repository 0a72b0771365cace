// SPDX-License-Identifier: Apache-2.0
#include "bar_width_reader.h"

#include <algorithm>

#include "patterns/msi.h"

namespace lintok {
namespace {

// The bars and spaces of one row between its first and last dark pixel, each
// edge placed by the coverage of the pixel it falls in.
std::vector<double> Elements(const GreyPicture& picture, int y) {
  const unsigned char* row =
      picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width);
  const auto ink_of = [&](int x) { return x < 0 ? 0.0 : (255.0 - row[x]) / 255.0; };
  std::vector<double> edges;
  bool ink = false;
  for (int x = 0; x < picture.width; ++x) {
    const bool dark = row[x] < 128;
    if (dark == ink) continue;
    // Pixels either side of the change hold part of each element: the ink
    // of the one before moves the edge back, the paper of this one forward
    // (and the other way round at the end of a bar).
    const double before = ink_of(x - 1), here = ink_of(x);
    edges.push_back(dark ? x - before + (1 - here) : x + here - (1 - before));
    ink = dark;
  }
  std::vector<double> elements;
  for (std::size_t i = 1; i < edges.size(); ++i) elements.push_back(edges[i] - edges[i - 1]);
  return elements;
}

}  // namespace

std::optional<std::string> ReadMsiElements(const std::vector<double>& elements) {
  using patterns::kMsiDigits, patterns::kMsiStart, patterns::kMsiStop;
  const std::size_t n = elements.size();
  if (n < kMsiStart.size() + kMsiDigits[0].size() + kMsiStop.size() ||
      (n - kMsiStart.size() - kMsiStop.size()) % kMsiDigits[0].size() != 0)
    return std::nullopt;
  const auto [narrowest, widest] = std::minmax_element(elements.begin(), elements.end());
  if (*narrowest <= 0 || *widest < 1.5 * *narrowest) return std::nullopt;
  // Narrow and wide as the tables write them: '1' and '2'.
  const double split = (*narrowest + *widest) / 2;
  std::string widths;
  for (double e : elements) widths.push_back(e > split ? '2' : '1');
  const std::string_view w = widths;
  if (w.substr(0, kMsiStart.size()) != kMsiStart || w.substr(n - kMsiStop.size()) != kMsiStop)
    return std::nullopt;
  std::string digits;
  for (std::size_t at = kMsiStart.size(); at + kMsiStop.size() < n; at += kMsiDigits[0].size()) {
    const auto found =
        std::find(kMsiDigits.begin(), kMsiDigits.end(), w.substr(at, kMsiDigits[0].size()));
    if (found == kMsiDigits.end()) return std::nullopt;
    digits.push_back(static_cast<char>('0' + (found - kMsiDigits.begin())));
  }
  return digits;
}

std::optional<std::string> ReadMsi(const GreyPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() <
          static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
    return std::nullopt;
  const int middle = picture.height / 2;
  for (int step = 0; step <= picture.height; ++step) {
    const int y = step % 2 == 0 ? middle + step / 2 : middle - (step + 1) / 2;
    if (y < 0 || y >= picture.height) continue;
    if (auto digits = ReadMsiElements(Elements(picture, y))) return digits;
  }
  return std::nullopt;
}

}  // namespace lintok
