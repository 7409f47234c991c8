#pragma once
// Each test starts from program start with the main window's start texts and ',' as separator.
#include <gtest/gtest.h>

#include "core/calculation.h"
#include "core/input_capture.h"
#include "core/simplified_method.h"
#include "core/text_window.h"
#include "core/window_port.h"
#include "core/section_state.h"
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

  // The window's inputs as the one reader reads them.
  SectionInputs Inputs() { return ReadSectionInputs(W()); }
  // The capacity task's inputs for `count` tension bars of `area` cm2.
  SectionInputs CapacityInputs(int count, float area) {
    SectionInputs in = Inputs();
    in.task = Task::Capacity;
    in.barCount = count;
    in.area = area;
    return in;
  }
  // The simplified design of the window's inputs, into S as the cycle puts it.
  void Design() {
    const SectionInputs in = Inputs();
    S = DesignReinforcement(in, *in.code);
  }

 private:
  std::unique_ptr<TextWindow> window_;
};

}  // namespace korvante
