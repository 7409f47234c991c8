#include <gtest/gtest.h>

#include <memory>

#include "core/text_window.h"
#include "core/window_port.h"
#include "cycle/Recalculate.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/drawing_engine.h"
#include "tests/cycle/fake_printer.h"
#include "tests/sheets/drawn.h"

namespace korvante::testing {
namespace {

// The pages printed for a moment, with the checks' sheet.
std::vector<std::unique_ptr<RecordingCanvas>> PrintedPages(const char* moment) {
  StartDrawingTest();
  TextWindow window;
  window.SetText(Control::Moment_Msd, moment);
  window.SetChecked(Control::CB_Arkusz3, true);
  FakePrinter printer;
  Window = &window;
  Printer = &printer;
  Recalculate(false, true);
  Window = nullptr;
  Printer = nullptr;
  PrinterCanvas = nullptr;
  ResetGlyphTables();
  return std::move(printer.pages);
}

// The first sheet turns a hogging section over; the checks' sheet draws it as its working reads it,
// tension face down, the same as for the sagging moment of the same size.
TEST(HoggingCycleTest, TheChecksSheetOfAHoggingMomentIsThatOfItsMagnitude) {
  const auto sagging = PrintedPages("180"), hogging = PrintedPages("-180");
  ASSERT_EQ(hogging.size(), 3u);
  ASSERT_EQ(sagging.size(), 3u);
  EXPECT_NE(hogging[0]->Calls(), sagging[0]->Calls());
  EXPECT_EQ(hogging[2]->Calls(), sagging[2]->Calls());
}

}  // namespace
}  // namespace korvante::testing
