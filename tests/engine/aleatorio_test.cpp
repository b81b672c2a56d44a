// SPDX-License-Identifier: GPL-3.0-or-later
// The one random generator: a fixed seed repeats a run; draws stay in range.
#include "engine/aleatorio.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuk {
namespace {

std::vector<int> serie(Aleatorio& a) {
  std::vector<int> v;
  for (int i = 0; i < 50; ++i) {
    v.push_back(a.sorteo(1000));
    a.resiembra();  // a fixed seed is never re-seeded from the clock
  }
  return v;
}

TEST(Aleatorio, AFixedSeedRepeatsExactly) {
  Aleatorio a(42), b(42), c(43);
  const auto sa = serie(a);
  EXPECT_EQ(sa, serie(b));
  EXPECT_NE(sa, serie(c));
}

TEST(Aleatorio, DrawsCoverTheirRangeOnly) {
  Aleatorio a(1);
  std::vector<int> vistos(5, 0);
  for (int i = 0; i < 5000; ++i) {
    const int x = a.sorteo(5);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 5);
    ++vistos[static_cast<std::size_t>(x)];
  }
  for (int v : vistos) EXPECT_NEAR(v, 1000, 150);
  EXPECT_EQ(a.sorteo(1), 0);
}

}  // namespace
}  // namespace zuk
