/*
 * Drives the recalculation cycle end to end, with a TextWindow as the window, a RecordingCanvas as
 * the preview buffer and a FakePrinter, then inspects the calls each canvas recorded. The fixture
 * wires these into the globals Window, Bufor and Printer before each test and clears them, the
 * glyph tables and the title block after, so no state passes between tests. Recalculate(true,
 * false) draws the preview, while PrintSheets prints one document per sheet and then redraws the
 * preview. The tests pin sheet sizes taken from the printer's page, sheet placement, the labels on
 * each sheet, the order of printer calls, and how failures abort documents and are passed on.
 */
#include "cycle/Recalculate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text_window.h"
#include "core/window_port.h"
#include "core/section_state.h"
#include "cycle/ZoomAll.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/drawing_engine.h"
#include "tests/cycle/fake_printer.h"
#include "tests/sheets/drawn.h"
#include "text/errors.h"
#include "text/numtext.h"

namespace korvante::testing {
namespace {

class RecalculateTest : public ::testing::Test {
 protected:
  // Printer starts null, so a test gets the fallback sheet size unless it wires the fake itself;
  // the zoom box is fitted to 795 x 595, 5 px inside 800 x 600, so every test starts from the same
  // fit.
  void SetUp() override {
    StartDrawingTest();
    window = std::make_unique<TextWindow>();
    Window = window.get();
    Bufor = &preview;
    Printer = nullptr;
    FitZoomAllBox(800 - 5, 600 - 5);
  }
  // PrinterCanvas is cleared here too, although the print tests also expect printing itself to
  // leave it null.
  void TearDown() override {
    Window = nullptr;
    Bufor = nullptr;
    Printer = nullptr;
    PrinterCanvas = nullptr;
    ResetGlyphTables();
    ResetTitleBlock();
  }

  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static size_t CountOf(const std::vector<std::string>& texts, const std::string& text) {
    return size_t(std::count(texts.begin(), texts.end(), text));
  }
  // Counts recorded lines of one colour; the tests use 0xDCE6E6 for the grid and 0xB4B4B4 for the
  // preview's sheet-size drawing.
  static size_t LinesOf(const RecordingCanvas& canvas, Colour colour) {
    size_t n = 0;
    for (const RecordedLine& l : canvas.RecordedLines()) n += l.colour == colour;
    return n;
  }

  // The fixture owns the window, and Window only points at it, so a test that replaces it must
  // repoint Window as well.
  std::unique_ptr<TextWindow> window;
  RecordingCanvas preview;
  FakePrinter printer;
};

// With no printer the sheets keep 20.5 x 28.5 cm, the second sheet starts at 20.5 + 2 = 22.5 cm,
// and the preview labels the size with those numbers.
TEST_F(RecalculateTest, WithoutPrinterTheSheetsAre20And5By28And5) {
  Recalculate(true, false);
  EXPECT_EQ(SheetW, 20.5);
  EXPECT_EQ(SheetH, 28.5);
  EXPECT_EQ(Sheets[1].x, 22.5f);
  EXPECT_TRUE(Drew(preview, [] {
    DrawText("Wymiary arkusza X = 20,5 ; Y = 28,5", 0xB4B4B4, 0, -0.5, 0.4, 0.3, 0.01, 0, true,
             false);
  }));
  // The white second sheet starts 2 cm right of the first.
  const auto rects = preview.CallsOf(CallKind::Rectangle);
  // The fifth recorded rectangle is taken as the second sheet's white background.
  ASSERT_GE(rects.size(), 5u);
  EXPECT_EQ(rects[4].x1, SheetToScreenX(22.5));
  EXPECT_EQ(rects[4].state.brushColour, kWhite);
}

TEST_F(RecalculateTest, PrinterPageSizesTheSheets) {
  printer.dpi = 600;
  printer.widthPx = 4800;
  printer.heightPx = 6600;
  Printer = &printer;
  Recalculate(true, false);
  // The sheet is the printable area in cm: 4800 px / 600 dpi = 8 in = 20.32 cm and 6600 / 600 = 11
  // in = 27.94 cm, so the second sheet starts at 20.32 + 2 = 22.32.
  EXPECT_DOUBLE_EQ(SheetW, 20.32);
  EXPECT_DOUBLE_EQ(SheetH, 27.94);
  EXPECT_EQ(PrinterDpiX, 600);
  EXPECT_FLOAT_EQ(Sheets[1].x, 22.32f);
  EXPECT_TRUE(printer.log.empty());  // a preview neither refreshes the metrics nor prints
}

// When reading the metrics throws, the cycle does not fail: it keeps the 20.5 cm fallback and
// leaves the last PrinterDpiX, 123 here, as it was.
TEST_F(RecalculateTest, FailingPrinterFallsBackAndKeepsTheResolution) {
  PrinterDpiX = 123;
  printer.metricsFail = true;
  Printer = &printer;
  Recalculate(true, false);
  EXPECT_EQ(SheetW, 20.5);
  EXPECT_EQ(PrinterDpiX, 123);
}

TEST_F(RecalculateTest, ScaleComesFromTheCombo) {
  // A combo text of n gives a scale of 1/n: "5" gives 0.2 and "1" gives 1.0.
  for (const auto& [text, scale] : {std::pair{"5", 0.2f}, std::pair{"1", 1.0f}}) {
    window->SetText(Control::ComboSkala, text);
    Recalculate(true, false);
    EXPECT_FLOAT_EQ(Placement.Skala, scale) << text;
  }
}

TEST_F(RecalculateTest, PreviewCycleEndsWithACopy) {
  // One preview pass copies the buffer to the window once and leaves the pen at width 1; both
  // method sheets are drawn, each with the default 50 kNm moment line, hence a count of 2.
  Recalculate(true, false);
  EXPECT_EQ(window->ShowBitmapCalls(), 1);
  EXPECT_EQ(preview.State().penWidth, 1);
  const std::vector<std::string> texts = LabelTexts(preview);
  EXPECT_TRUE(Has(texts, "METODA UPROSZCZONA wg PN-B-03264"));
  EXPECT_TRUE(Has(texts, "METODA OGÓLNA wg PN-B-03264"));
  EXPECT_EQ(CountOf(texts, "Moment zginający Msd =50,00[kNm]"), 2u);
}

// The warning stands on the first sheet above its header, in red, in the preview and on paper
// alike; no other copy of it is drawn.
TEST_F(RecalculateTest, ShortfallWarningIsOnTheFirstSheetOfEveryDevice) {
  // Collects every TextOut of the warning text on one canvas, so a stray second copy would be
  // counted.
  const auto warnings = [](const RecordingCanvas& canvas) {
    std::vector<RecordedCall> found;
    for (const RecordedCall& c : canvas.CallsOf(CallKind::TextOut))
      if (c.text == "Zbyt ma\u0142e no\u015Bno\u015Bci") found.push_back(c);
    return found;
  };
  // At 300 kNm the warning is expected and at 250 kNm it is not; the preview is cleared on each
  // pass so only that pass is counted.
  for (const auto& [moment, warns] : {std::pair{"300", true}, std::pair{"250", false}}) {
    preview.Clear();
    window->SetText(Control::Moment_Msd, moment);
    Recalculate(true, false);
    const std::vector<RecordedCall> shown = warnings(preview);
    ASSERT_EQ(shown.size(), warns ? 1u : 0u) << moment;
    if (!warns) continue;
    EXPECT_EQ(shown[0].x1, SheetToScreenX(4.0));
    EXPECT_EQ(shown[0].state.fontColour, kRed);
  }
  preview.Clear();
  window->SetText(Control::Moment_Msd, "300");
  Printer = &printer;
  PrintSheets();
  ASSERT_EQ(printer.pages.size(), 2u);
  const std::vector<RecordedCall> printed = warnings(*printer.pages[0]);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].x1, SheetToPrinterX(4.0f));
  // The printed y is the sheet's 1.3 cm converted, less 0.6 * 1.25 cm in pixels at the fake's 300
  // dpi: 225 / 2.54 = 88.58, truncated to 88.
  EXPECT_EQ(printed[0].y1, SheetToPrinterY(1.3f) - int(0.6 * 1.25 * 300 / 2.54));
  EXPECT_EQ(printed[0].state.fontColour, kRed);
  EXPECT_TRUE(warnings(*printer.pages[1]).empty());
  EXPECT_EQ(warnings(preview).size(), 1u);  // the preview drawn after printing
}

// Under the capacity task both sheets show the capacity header and the assumed 6.28 cm2 of tension
// bars, and neither shows the chosen-bars line or the moment line.
TEST_F(RecalculateTest, CapacityTaskDrawsCapacityHeaderAndResultsOnBothSheets) {
  window->SetChecked(Control::RB_ObliczNosnosc, true);
  Recalculate(true, false);
  const std::vector<std::string> texts = LabelTexts(preview);
  EXPECT_EQ(CountOf(texts, "Nośność przekroju wynosi: "), 2u);
  EXPECT_EQ(CountOf(texts, "Pole zbrojenia rozciąganego As1=6,28[cm2], założono"), 2u);
  EXPECT_FALSE(Has(texts, "Zbrojenie dołem, przyjęto: "));
  EXPECT_FALSE(Has(texts, "Moment zginający Msd =50,00[kNm]"));
}

// The conversion error is thrown before the copy, so ShowBitmap is never called, and its message
// names the text that failed.
TEST_F(RecalculateTest, UnconvertibleInputEndsTheCycle) {
  window->SetText(Control::Wysokosc, "4x");
  try {
    Recalculate(true, false);
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_NE(std::string(e.what()).find("4x"), std::string::npos) << e.what();
  }
  EXPECT_EQ(window->ShowBitmapCalls(), 0);
}

TEST_F(RecalculateTest, PrintGivesTwoDocumentsThenRedrawsThePreview) {
  window->SetChecked(Control::CB_Kratki, true);
  Printer = &printer;
  PrintSheets();
  // Print order: the metrics are refreshed and portrait is set once, then one begin/end document
  // follows per sheet.
  EXPECT_EQ(printer.log,
            (std::vector<std::string>{"refresh", "portrait", "begin", "end", "begin", "end"}));
  ASSERT_EQ(printer.pages.size(), 2u);
  EXPECT_TRUE(Has(LabelTexts(*printer.pages[0]), "METODA UPROSZCZONA wg PN-B-03264"));
  EXPECT_FALSE(Has(LabelTexts(*printer.pages[0]), "METODA OGÓLNA wg PN-B-03264"));
  // The second sheet lies at the page corner: its title at (2.0 + 1.0, 1.5 + 4.8) of the page.
  const auto second = printer.pages[1]->CallsOf(CallKind::TextOut);
  const auto title = std::find_if(second.begin(), second.end(), [](const RecordedCall& c) {
    return c.text == "METODA OGÓLNA wg PN-B-03264";
  });
  ASSERT_NE(title, second.end());
  EXPECT_EQ(title->x1, SheetToPrinterX(3.0f));
  EXPECT_EQ(title->y1, SheetToPrinterY(6.3f) - int(0.6 * 1.25 * 300 / 2.54));
  // The grid only on the first page.
  EXPECT_GT(LinesOf(*printer.pages[0], 0xDCE6E6), 0u);
  EXPECT_EQ(LinesOf(*printer.pages[1], 0xDCE6E6), 0u);
  // The preview cycle ran afterwards: both sheets with their grids.
  EXPECT_EQ(window->ShowBitmapCalls(), 2);
  EXPECT_GT(LinesOf(preview, 0xDCE6E6), 0u);
  // After the redraw the preview layout holds again, with the second sheet one sheet width plus 2
  // cm to the right.
  EXPECT_FLOAT_EQ(Sheets[1].x, float(SheetW + 2.0));
  // Printing lets go of its canvas pointer when it is done.
  EXPECT_EQ(PrinterCanvas, nullptr);
}

TEST_F(RecalculateTest, TheChecksSheetIsAThirdSheetAndAThirdPrintDocument) {
  window->SetChecked(Control::CB_Arkusz3, true);
  Printer = &printer;
  PrintSheets();
  EXPECT_EQ(printer.log, (std::vector<std::string>{"refresh", "portrait", "begin", "end", "begin", "end", "begin",
                                                   "end"}));
  ASSERT_EQ(printer.pages.size(), 3u);
  // The shear title is on its own page only, not on the general method's sheet.
  EXPECT_FALSE(Has(LabelTexts(*printer.pages[1]), "ŚCINANIE wg PN-B-03264"));
  // The third sheet lies at the page corner too: its title at (1.0, 1.3) of the page.
  const auto third = printer.pages[2]->CallsOf(CallKind::TextOut);
  const auto title = std::find_if(third.begin(), third.end(),
                                  [](const RecordedCall& c) { return c.text == "ŚCINANIE wg PN-B-03264"; });
  ASSERT_NE(title, third.end());
  EXPECT_EQ(title->x1, SheetToPrinterX(1.0f));
  // The third sheet's title is raised by 0.5 * 1.25 cm in pixels, less than the 0.6 used for the
  // second sheet's title.
  EXPECT_EQ(title->y1, SheetToPrinterY(1.3f) - int(0.5 * 1.25 * 300 / 2.54));
  // The preview: three sheets, 2 cm apart.
  ASSERT_EQ(Sheets.size(), 3u);
  EXPECT_EQ(LastSheet, 2);
  // Each sheet starts one sheet width plus 2 cm right of the one before, so the third is at 2 *
  // (SheetW + 2).
  EXPECT_FLOAT_EQ(Sheets[2].x, float(2 * (SheetW + 2.0)));
  EXPECT_TRUE(Has(LabelTexts(preview), "ŚCINANIE wg PN-B-03264"));
}

// A page range prints only its sheets, each still a whole document; the next print has every sheet.
TEST_F(RecalculateTest, APageRangePrintsOnlyItsSheets) {
  window->SetChecked(Control::CB_Arkusz3, true);
  Printer = &printer;
  // Sheets are numbered from 1, so (2, 3) prints the general method's sheet and the shear sheet;
  // refresh and portrait still run once.
  PrintSheets(2, 3);
  EXPECT_EQ(printer.log, (std::vector<std::string>{"refresh", "portrait", "begin", "end", "begin", "end"}));
  ASSERT_EQ(printer.pages.size(), 2u);
  EXPECT_TRUE(Has(LabelTexts(*printer.pages[0]), "METODA OGÓLNA wg PN-B-03264"));
  EXPECT_FALSE(Has(LabelTexts(*printer.pages[0]), "METODA UPROSZCZONA wg PN-B-03264"));
  EXPECT_TRUE(Has(LabelTexts(*printer.pages[1]), "ŚCINANIE wg PN-B-03264"));
  // The preview redrawn afterwards still has every sheet, the first included.
  EXPECT_TRUE(Has(LabelTexts(preview), "METODA UPROSZCZONA wg PN-B-03264"));
  // After the pages are cleared, a print with no range gives three pages again, so the range does
  // not carry over.
  printer.pages.clear();
  PrintSheets();
  EXPECT_EQ(printer.pages.size(), 3u);
}

// Each box adds its own sheet and page after the two of bending, shear before SGU; SGU only where
// the code has its rules.
TEST_F(RecalculateTest, EachCheckBoxAddsItsOwnSheetInOrder) {
  const std::string shear = "ŚCINANIE wg PN-EN 1992-1-1", service = "SGU wg PN-EN 1992-1-1";
  const struct {
    const char* code;
    bool shear, service;
    std::vector<std::string> titles;  // of the pages after the second
  } cases[] = {
      {"PN-EN 1992-1-1", true, false, {shear}},
      {"PN-EN 1992-1-1", false, true, {service}},
      {"PN-EN 1992-1-1", true, true, {shear, service}},
      {"PN-B-03264", false, true, {}},
      {"PN-B-03264", true, true, {"ŚCINANIE wg PN-B-03264"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.shear ? " ścinanie" : "") + (c.service ? " sgu" : ""));
    window->SetText(Control::ComboNorma, c.code);
    window->SetChecked(Control::CB_Arkusz3, c.shear);
    window->SetChecked(Control::CB_Sgu, c.service);
    // A fresh printer for each case so its page count starts at zero.
    FakePrinter pages;
    Printer = &pages;
    PrintSheets();
    // Under PN-B-03264 the service box adds no sheet, so with both boxes checked only the shear
    // sheet follows the two bending sheets.
    ASSERT_EQ(pages.pages.size(), 2 + c.titles.size());
    EXPECT_EQ(Sheets.size(), 2 + c.titles.size());
    for (size_t i = 0; i < c.titles.size(); ++i) {
      const std::vector<std::string> texts = LabelTexts(*pages.pages[2 + i]);
      // Each extra page carries its own title and none of the others, which also fixes their
      // order.
      for (size_t j = 0; j < c.titles.size(); ++j) EXPECT_EQ(Has(texts, c.titles[j]), i == j) << c.titles[j];
    }
    Printer = nullptr;
  }
}

// The title block the window sets is on every sheet from the next recalculation on, each sheet
// numbered among those laid out; a reset brings back empty texts and today's date.
TEST_F(RecalculateTest, TheTitleBlockSetIsOnEverySheetOfThePreview) {
  SetTestView();
  SetTitleBlock({"Hala", "B-1", "Jan", "15.12.2026"});
  for (const bool third : {false, true}) {
    preview.Clear();
    window->SetChecked(Control::CB_Arkusz3, third);
    Recalculate(true, false);
    const std::vector<std::string> texts = LabelTexts(preview);
    const size_t sheets = third ? 3 : 2;
    for (const char* field : {"Projekt: Hala", "Element: B-1", "Projektant: Jan", "Data: 15.12.2026"})
      EXPECT_EQ(CountOf(texts, field), sheets) << field;
    for (size_t n = 1; n <= sheets; ++n)
      EXPECT_EQ(CountOf(texts, "Arkusz " + std::to_string(n) + "/" + std::to_string(sheets)), 1u) << n;
  }
  ResetTitleBlock();
  // A reset empties the three texts and puts back the date TodayText gives.
  EXPECT_EQ(CurrentTitleBlock(), (TitleBlock{"", "", "", TodayText()}));
}

// Adding the checks sheet must not move the first two sheets or touch the bending results:
// placement origin, scale and S's zone and pass flag match the two-sheet run.
TEST_F(RecalculateTest, TheChecksSheetLeavesTheGeneralMethodsState) {
  Recalculate(true, false);
  const TSectionState twoSheets = S;
  const SheetPlacement twoSheetsAt = Placement;
  window->SetChecked(Control::CB_Arkusz3, true);
  Recalculate(true, false);
  EXPECT_EQ(Placement.X0, twoSheetsAt.X0);
  EXPECT_EQ(Placement.Skala, twoSheetsAt.Skala);
  EXPECT_EQ(S.xeff, twoSheets.xeff);
  EXPECT_EQ(S.SimplifiedPass, twoSheets.SimplifiedPass);
}

TEST_F(RecalculateTest, ABadCheckInputCountsOnlyWithTheBoxAndFailsBeforeDrawing) {
  // E_VEd is read only when the checks sheet is wanted: unchecked, bad text there is ignored, and
  // once checked its conversion throws before anything is drawn.
  window->SetText(Control::E_VEd, "abc");
  EXPECT_NO_THROW(Recalculate(true, false));
  window->SetChecked(Control::CB_Arkusz3, true);
  preview.Clear();
  EXPECT_THROW(Recalculate(true, false), ConversionError);
  EXPECT_FALSE(Has(LabelTexts(preview), "METODA UPROSZCZONA wg PN-B-03262"));
}

// With no printer PrintSheets throws the fixed message, yet the preview is still redrawn, once.
TEST_F(RecalculateTest, PrintWithoutPrinterFailsInPolishAndRedrawsThePreview) {
  try {
    PrintSheets();
    FAIL() << "no error";
  } catch (const PrinterError& e) {
    EXPECT_STREQ(e.what(), kNoPrinterMessage);
  }
  EXPECT_EQ(window->ShowBitmapCalls(), 1);
  EXPECT_TRUE(Has(LabelTexts(preview), "METODA OGÓLNA wg PN-B-03264"));
}

// The 0xB4B4B4 sheet-size drawing goes to the preview only, with more than 20 lines there and none
// on any printed page.
TEST_F(RecalculateTest, TheSheetSizeIsDrawnInThePreviewOnly) {
  Printer = &printer;
  PrintSheets();
  ASSERT_EQ(printer.pages.size(), 2u);
  for (const auto& page : printer.pages) EXPECT_EQ(LinesOf(*page, 0xB4B4B4), 0u);
  EXPECT_GT(LinesOf(preview, 0xB4B4B4), 20u);
}

// The first document fails to begin and the bad height fails the preview; PrintAndPreviewError
// carries the two as separate exception pointers, the print error first.
TEST_F(RecalculateTest, WhenPrintAndPreviewFailBothErrorsArePassedOnInThatOrder) {
  printer.failingBegin = 1;
  Printer = &printer;
  window->SetText(Control::Wysokosc, "4x");
  try {
    PrintSheets();
    FAIL() << "no error";
  } catch (const PrintAndPreviewError& e) {
    EXPECT_THROW(std::rethrow_exception(e.print), PrinterError);
    EXPECT_THROW(std::rethrow_exception(e.preview), ConversionError);
  }
  EXPECT_EQ(PrinterCanvas, nullptr);
}

TEST_F(RecalculateTest, FailingPrintAbortsItsOpenDocument) {
  struct Case {
    int failingBegin;
    const char* badInput;
    std::vector<std::string> log;
  };
  // When the second document fails to begin, the first has already ended and nothing is aborted,
  // since the failing one never opened; a bad input fails inside the first document, which is then
  // aborted.
  const Case cases[] = {
      {2, nullptr, {"refresh", "portrait", "begin", "end", "begin"}},
      {0, "abc", {"refresh", "portrait", "begin", "abort"}},
  };
  for (const Case& c : cases) {
    FakePrinter failing;
    failing.failingBegin = c.failingBegin;
    Printer = &failing;
    // A fresh window for each case so the first case's inputs do not reach the second.
    window = std::make_unique<TextWindow>();
    Window = window.get();
    if (c.badInput) window->SetText(Control::MaxKruszywo, c.badInput);
    // With (false, true) the cycle prints; PrinterError and ConversionError are both caught here
    // as Error.
    EXPECT_THROW(Recalculate(false, true), Error);
    EXPECT_EQ(failing.log, c.log);
    EXPECT_EQ(PrinterCanvas, nullptr);
  }
}

}  // namespace
}  // namespace korvante::testing
