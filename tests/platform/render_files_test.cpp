/*
 * Tests the file renderers on the fixture's window: the PNG preview is read back with QImage and
 * judged by its size and colour counts, and the PDFs are checked by pdfinfo's page count and
 * pdftotext's text per page. The tests also check that Window points at the fixture's window again
 * and that Bufor and Printer are null after rendering.
 */
#include "platform/render_files.h"

#include <QImage>
#include <cstdio>
#include <string>

#include "tests/platform/render_support.h"
#include "text/errors.h"

namespace korvante::testing {
namespace {

using RenderFilesTest = FileRenderTest;

// The alpha byte is masked off on both sides, so an opaque red pixel matches 0xFF0000.
int CountPixels(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  }
  return n;
}

TEST_F(RenderFilesTest, PreviewPngShowsBothSheetsOnGrey) {
  const std::string path = PathOf("podglad.png");
  RenderPreviewPng(path);
  const QImage image(QString::fromStdString(path));
  ASSERT_EQ(image.size(), QSize(1920, 1080));
  EXPECT_EQ(image.pixel(2, 1077) & 0xFFFFFF, 0xDCDCDCu);     // preview background in the corner
  // A third of 1920 x 1080 is 691200 pixels, more than one sheet alone would give.
  EXPECT_GT(CountPixels(image, 0xFFFFFF), 1920 * 1080 / 3);  // two white sheets
  EXPECT_GT(CountPixels(image, 0xFF0000), 100);              // the tension bars
  EXPECT_EQ(Window, window.get());                           // the caller's window is back
  EXPECT_EQ(Bufor, nullptr);
}

TEST_F(RenderFilesTest, PdfHasTwoPages) {
  const std::string path = PathOf("arkusze.pdf");
  RenderPdf(path);
  EXPECT_EQ(PdfPages(path), 2);
  EXPECT_EQ(Printer, nullptr);
}

// The text of one page as pdftotext reads it back.
std::string PdfPageText(const std::string& path, int page) {
  const std::string n = std::to_string(page);
  // Giving the same page as first and last extracts only that page, and "-" sends the text to the
  // pipe.
  FILE* pipe = popen(("pdftotext -f " + n + " -l " + n + " '" + path + "' - 2>/dev/null").c_str(), "r");
  std::string text;
  char chunk[4096];
  // Reads until fread returns 0; if popen failed, the text stays empty.
  for (size_t got; pipe != nullptr && (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, got);
  if (pipe != nullptr) pclose(pipe);
  return text;
}

TEST_F(RenderFilesTest, PdfWithTheChecksHasAPageForEachWithItsVerdicts) {
  window->SetText(Control::ComboNorma, "PN-EN 1992-1-1");
  window->SetText(Control::ComboBeton, "C30/37");
  window->SetText(Control::wyt_bet, "21,43");
  window->SetText(Control::ComboStal, "B500SP");
  window->SetText(Control::Wyt_stal, "434,78");
  window->SetText(Control::ComboStalStrzemiona, "B500SP");
  window->SetText(Control::Wyt_StalStrzemiona, "434,78");
  window->SetChecked(Control::CB_Arkusz3, true);
  window->SetChecked(Control::CB_Sgu, true);
  const std::string path = PathOf("arkusze.pdf");
  RenderPdf(path);
  // Ticking CB_Arkusz3 and CB_Sgu adds a shear page and a serviceability page to the two sheets,
  // which makes four pages.
  EXPECT_EQ(PdfPages(path), 4);
  const std::string third = PdfPageText(path, 3), fourth = PdfPageText(path, 4);
  EXPECT_NE(third.find("ŚCINANIE wg PN-EN 1992-1-1"), std::string::npos) << third;
  EXPECT_NE(third.find("Warunek nośności na ścinanie – spełniony"), std::string::npos) << third;
  EXPECT_NE(fourth.find("SGU wg PN-EN 1992-1-1"), std::string::npos) << fourth;
  EXPECT_NE(fourth.find("≤ wmax = 0,4 mm (7.3.4(1)) – spełniony"), std::string::npos) << fourth;
  // The shear title must stay on its own page, not on the second sheet.
  EXPECT_EQ(PdfPageText(path, 2).find("ŚCINANIE"), std::string::npos);
}

TEST_F(RenderFilesTest, UnwritablePngIsAnInputOutputError) {
  // No "brak" folder exists in the scratch folder, so the file cannot be written.
  EXPECT_THROW(RenderPreviewPng(PathOf("brak/podglad.png")), IoError);
}

}  // namespace
}  // namespace korvante::testing
