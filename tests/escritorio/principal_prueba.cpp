// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's widget tests run the real windows on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/escritorio/fuentes.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zuk::preparaFuentes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
