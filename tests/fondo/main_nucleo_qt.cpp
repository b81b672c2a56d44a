// SPDX-License-Identifier: GPL-3.0-or-later
// The wallpaper tests start programs and wait for them inside a Qt event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
