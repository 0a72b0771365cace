// SPDX-License-Identifier: Apache-2.0
#include "libb/upce.h"

namespace lintok {
namespace {

bool AllZero(const UpcANumber& number, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    if (number[i] != '0') return false;
  return true;
}

}  // namespace

UpcANumber ExpandUpcE(const UpcENumber& e) {
  const unsigned char ns = e[0], x1 = e[1], x2 = e[2], x3 = e[3], x4 = e[4], x5 = e[5];
  const unsigned char x6 = e[6];
  switch (x6) {
    case '0':
    case '1':
    case '2':
      return {ns, x1, x2, x6, '0', '0', '0', '0', x3, x4, x5};
    case '3':
      return {ns, x1, x2, x3, '0', '0', '0', '0', '0', x4, x5};
    case '4':
      return {ns, x1, x2, x3, x4, '0', '0', '0', '0', '0', x5};
    default:
      return {ns, x1, x2, x3, x4, x5, '0', '0', '0', '0', x6};
  }
}

bool CompressUpcE(const UpcANumber& a, UpcENumber& e) {
  // a[0] number system, a[1..5] M1-M5, a[6..10] P1-P5.
  const unsigned char ns = a[0], m1 = a[1], m2 = a[2], m3 = a[3], m4 = a[4], m5 = a[5];
  const unsigned char p3 = a[8], p4 = a[9], p5 = a[10];
  if (m4 == '0' && m5 == '0' && m3 <= '2') {
    // Manufacturer x0000-x2000 with product 000-999: X6 carries M3.
    if (!AllZero(a, 6, 8)) return false;
    e = {ns, m1, m2, p3, p4, p5, m3};
  } else if (m4 == '0' && m5 == '0') {
    // Manufacturer x300-x900 with product 00-99.
    if (!AllZero(a, 6, 9)) return false;
    e = {ns, m1, m2, m3, p4, p5, '3'};
  } else if (m5 == '0') {
    // Manufacturer xx10-xx90 with product 0-9.
    if (!AllZero(a, 6, 10)) return false;
    e = {ns, m1, m2, m3, m4, p5, '4'};
  } else {
    // Any other manufacturer with product 5-9: X6 carries P5.
    if (!AllZero(a, 6, 10) || p5 < '5') return false;
    e = {ns, m1, m2, m3, m4, m5, p5};
  }
  return true;
}

}  // namespace lintok
