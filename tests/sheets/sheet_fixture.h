#pragma once
// Every sheet test starts from the program-start state, a Polish decimal comma, the test glyphs
// and a preview canvas; the section is a 30 x 50 cm beam drawn at 1:5 from (5, 7.5).
#include <gtest/gtest.h>

#include "core/section_state.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/drawing_engine.h"
#include "sheets/SheetContents.h"
#include "tests/sheets/drawn.h"
#include "text/numtext.h"

namespace korvante::testing {

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartDrawingTest();
    SetTestView();
    Bufor = &screen;
    Placement.X0 = 5.0f;
    Placement.Y0 = 7.5f;
    Placement.Skala = 0.2f;
    S.h = 50;
    S.b = 30;
    S.cnom = 2.5f;
    S.fiS = 0.6f;
    S.fi1 = 1.6f;
    S.fi2 = 1.6f;
    S.a1 = 3.9f;
    S.a2 = 3.9f;
    S.d = 46.1f;
    S.n1 = 4;
    S.SingleReinforced = true;
    S.SimplifiedPass = true;
  }
  void TearDown() override {
    Bufor = nullptr;
    PrinterCanvas = nullptr;
    ResetGlyphTables();
  }

  // Sheet y of a depth below the top face of the drawn section.
  static double Y(double depth) { return double(Placement.Y0) + depth * double(Placement.Skala); }
  static double XR() { return double(Placement.X0) + double(S.b) * double(Placement.Skala); }

  RecordingCanvas screen;
};

}  // namespace korvante::testing
