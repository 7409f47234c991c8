#include "platform/render_files.h"

#include <QImage>

#include "tests/platform/render_support.h"
#include "text/errors.h"

namespace korvante::testing {
namespace {

using RenderFilesTest = FileRenderTest;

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

TEST_F(RenderFilesTest, UnwritablePngIsAnInputOutputError) {
  EXPECT_THROW(RenderPreviewPng(PathOf("brak/podglad.png")), IoError);
}

}  // namespace
}  // namespace korvante::testing
