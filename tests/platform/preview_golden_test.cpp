// The preview bitmap of a few fixed cases, pixel for pixel as it was before the drawing path was
// made faster: any change to a stroke, a label or a fill shows here as a different checksum.
#include <QImage>
#include <cinttypes>
#include <cstdio>

#include "cycle/ZoomAll.h"
#include "platform/QtCanvas.h"
#include "render_support.h"

namespace korvante::testing {
namespace {

// FNV-1a over the visible pixels, row by row (the padding of a row is left out).
std::string Checksum(const QImage& image) {
  uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int i = 0; i < image.width() * 4; ++i) h = (h ^ row[i]) * 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, h);
  return text;
}

struct GoldenCase {
  const char* name;
  bool capacity;
  const char* moment;
  bool grid;
  double zoomIn;  // 1: "Wszystko"; otherwise that many times closer on the first section
  int width, height;
  const char* checksum;
};


class PreviewGoldenTest : public FileRenderTest, public ::testing::WithParamInterface<GoldenCase> {
 protected:
  void SetUp() override {
    FileRenderTest::SetUp();
    LoadStrokeFonts();
    SetTitleBlock({"", "", "", "15.12.2026"});  // a fixed date, not today's
  }
  void TearDown() override {
    ResetTitleBlock();
    ResetGlyphTables();
    FileRenderTest::TearDown();
  }
  // The preview of a case, its large labels blended in from their images or filled by Qt.
  QImage Render(const GoldenCase& c, bool labelImages = true) {
    ResetSectionState();
    ResetDrawingState();
    window = std::make_unique<TextWindow>();
    Window = window.get();
    if (c.capacity) {
      window->SetChecked(Control::RB_ObliczNosnosc, true);
      window->SetText(Control::E_IloscPretow, "8");
      window->SetText(Control::L_PolePowierzchni, "25,13");
    }
    window->SetText(Control::Moment_Msd, c.moment);
    window->SetChecked(Control::CB_Kratki, c.grid);
    window->SetPreviewSize(c.width, c.height);
    FitZoomAllBox(c.width - 5, c.height - 5);
    if (c.zoomIn != 1) {
      ViewZoom /= c.zoomIn;
      ViewCenterX = 6.0;
      ViewCenterY = -9.0;
    }
    QtCanvas canvas(c.width, c.height);
    canvas.SetLabelImages(labelImages);
    Bufor = &canvas;
    Recalculate(true, false);
    Bufor = nullptr;
    return canvas.Image().copy();
  }
};

TEST_P(PreviewGoldenTest, BitmapIsUnchanged) {
  EXPECT_EQ(Checksum(Render(GetParam())), GetParam().checksum) << GetParam().name;
}

// What the preview keeps from one cycle to the next (at the same zoom) must not change a pixel.
TEST_F(PreviewGoldenTest, RedrawAfterAPanIsTheSameBitmap) {
  window->SetPreviewSize(900, 600);
  FitZoomAllBox(895, 595);
  QtCanvas canvas(900, 600);
  Bufor = &canvas;
  Recalculate(true, false);
  const QImage first = canvas.Image().copy();
  const double centreX = ViewCenterX;
  for (double shift : {0.37, -1.91, 0.0}) {
    ViewCenterX = centreX + shift;
    Recalculate(true, false);
  }
  EXPECT_EQ(canvas.Image(), first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewGoldenTest,
    ::testing::Values(
        GoldenCase{"design", false, "50", false, 1, 1280, 800, "e1ff27bdcb2ec0b9"},
        GoldenCase{"capacity", true, "50", false, 1, 1280, 800, "0085687238d1921e"},
        GoldenCase{"design250grid", false, "250", true, 1, 1920, 1080, "26e89118b4858e10"},
        GoldenCase{"zoom4", false, "150", false, 4, 1920, 1080, "a01be440e951327c"},
        GoldenCase{"capacityZoom12", true, "50", false, 12, 1000, 700, "520fc16d0e5b807b"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

// Zoomed in, the sheet titles are larger than the text cache's glyphs and are blended in from
// their images: without the images the bitmap is the one Qt fills them into (its checksum from
// before they were kept, where one is given), and with them it differs only at a few antialiased
// edge pixels. (After Qt has filled a title, its later fills of that size may differ by a few
// levels, so these run after the goldens.)
class ZoomedLabelsTest : public PreviewGoldenTest {};

TEST_P(ZoomedLabelsTest, FromImagesAsQtFillsThem) {
  const GoldenCase& c = GetParam();
  const QImage filled = Render(c, false);
  if (*c.checksum != 0) {
    EXPECT_EQ(Checksum(filled), c.checksum) << c.name;
  }
  EXPECT_TRUE(NearlySame(Render(c), filled, 24)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomedLabelsTest,
    ::testing::Values(GoldenCase{"zoom4", false, "150", false, 4, 1920, 1080, "c14c559cfdaafb87"},
                      GoldenCase{"zoom4k", false, "150", false, 4, 3840, 2160, ""},
                      GoldenCase{"capacityZoom2", true, "50", false, 2, 1280, 800, ""}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvante::testing
