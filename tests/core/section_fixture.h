#pragma once
// Each test starts from program start: the main window's start texts, ',' as separator, and the
// inputs read once from that window as a value the methods' tests change.
#include <gtest/gtest.h>

#include <string>

#include "core/calculation.h"
#include "core/input_capture.h"
#include "core/simplified_method.h"
#include "core/text_window.h"
#include "core/window_port.h"
#include "core/section_state.h"
#include "materials/design_code.h"
#include "text/numtext.h"

namespace korvante {

class SectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalSeparator = ',';
    ResetSectionState();
    window_ = std::make_unique<TextWindow>();
    Window = window_.get();
    in = ReadSectionInputs(W());
  }
  void TearDown() override { Window = nullptr; }

  // The window, for the tests of its reading.
  TextWindow& W() { return *window_; }
  // The window's inputs as the one reader reads them.
  SectionInputs ReadWindow() { return ReadSectionInputs(W()); }

  // The capacity task's inputs for `count` tension bars of `area` cm2.
  SectionInputs CapacityInputs(int count, float area) const {
    SectionInputs capacity = in;
    capacity.task = Task::Capacity;
    capacity.barCount = count;
    capacity.area = area;
    return capacity;
  }
  // The simplified design of the inputs, into S as the cycle puts it.
  void Design() { S = DesignReinforcement(in, *in.code); }
  // A steel grade with what the reader derives from its name under the inputs' code.
  void SetSteel(const std::string& grade, float fyd) {
    in.steelClass.Assign(grade);
    in.fyd = fyd;
    in.simplifiedKsiLimit = in.code->simplifiedKsiLimit(grade, fyd);
    in.generalKsiLimit = in.code->generalKsiLimit(grade, fyd);
  }

  // The start window's inputs (cm, kNcm, kN/cm2).
  SectionInputs in;

 private:
  std::unique_ptr<TextWindow> window_;
};

}  // namespace korvante
