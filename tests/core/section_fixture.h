#pragma once
// Each test starts from program start with the main window's start texts and ',' as separator.
#include <gtest/gtest.h>

#include "core/text_window.h"
#include "core/window_port.h"
#include "core/zmienne.h"
#include "text/numtext.h"

namespace korvante {

class SectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalSeparator = ',';
    ResetSectionState();
    window_ = std::make_unique<TextWindow>();
    Window = window_.get();
  }
  void TearDown() override { Window = nullptr; }

  TextWindow& W() { return *window_; }

 private:
  std::unique_ptr<TextWindow> window_;
};

}  // namespace korvante
