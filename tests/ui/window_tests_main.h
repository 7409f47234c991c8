#pragma once
// The main function of a window test program: the fixed offscreen screen, Qt's Fusion style and
// GoogleTest, with an environment of the program's own (GoogleTest takes it over).
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "tests/ui/offscreen_screen.h"

namespace korvante {

inline int RunWindowTests(int argc, char** argv, ::testing::Environment* environment = nullptr) {
  OffscreenScreen screen;
  if (!screen.Prepare()) return 2;
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  ::testing::InitGoogleTest(&argc, argv);
  if (environment != nullptr) ::testing::AddGlobalTestEnvironment(environment);
  return RUN_ALL_TESTS();
}

}  // namespace korvante
