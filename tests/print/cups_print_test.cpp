// "Druk" of the real window through a real print system: a private CUPS server whose default
// printer is a cups-pdf queue.
#include <unistd.h>

#include <QCheckBox>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/scoped_value.h"
#include "drawing/RecordingCanvas.h"
#include "platform/PdfPrinter.h"
#include "tests/print/private_cups.h"
#include "tests/sheets/drawn.h"
#include "tests/ui/form_fixture.h"

namespace korvante::testing {

PrivateCups& Cups();

namespace {

constexpr int kPrintMs = 120000;  // a bound on the print system's work, not a speed check

QString PdfInfo(const QString& path) {
  QProcess info;
  info.start("pdfinfo", {path});
  info.waitForFinished(30000);
  return QString::fromLocal8Bit(info.readAllStandardOutput());
}

// The pages of a PDF file as grey images at 40 dpi.
std::vector<QImage> RenderPages(const QString& pdf, const QString& folder) {
  static int rendered = 0;
  const QString prefix = folder + "/" + QString::number(++rendered);
  QProcess render;
  render.start("pdftoppm", {"-r", "40", "-gray", pdf, prefix});
  render.waitForFinished(60000);
  std::vector<QImage> pages;
  for (int page = 1;; ++page) {
    const QImage image(prefix + "-" + QString::number(page) + ".pgm");
    if (image.isNull()) break;
    pages.push_back(image.convertToFormat(QImage::Format_Grayscale8));
  }
  return pages;
}

// The mean grey difference (0 to 1) of two pages seen coarsely, in blocks of 4 x 4 pixels: the
// print system draws the labels with glyphs of its own, a little unlike Qt's, and places the page
// a fraction of a point off; the drawings, bars and texts must be where they are.
double Difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1.0;
  constexpr int kBlock = 4;
  double sum = 0;
  int blocks = 0;
  for (int y = 0; y + kBlock <= a.height(); y += kBlock) {
    for (int x = 0; x + kBlock <= a.width(); x += kBlock) {
      int greyA = 0, greyB = 0;
      for (int dy = 0; dy < kBlock; ++dy) {
        for (int dx = 0; dx < kBlock; ++dx) {
          greyA += a.constScanLine(y + dy)[x + dx];
          greyB += b.constScanLine(y + dy)[x + dx];
        }
      }
      sum += std::abs(greyA - greyB) / (255.0 * kBlock * kBlock);
      ++blocks;
    }
  }
  return sum / blocks;
}

class CupsPrintTest : public FormTest {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "cups-pdf prints only for a server run by root";
    ASSERT_TRUE(Cups().Ready()) << Cups().Problem().toStdString();
    realPrinter = true;
    FormTest::SetUp();
  }

  void AddQueue(const char* pageSize) {
    ASSERT_TRUE(Cups().AddQueue(pageSize)) << Cups().Problem().toStdString();
  }

  QStringList PrintedFiles(int count) {
    const QStringList files = Cups().WaitForPdfs(count, kPrintMs);
    EXPECT_EQ(files.size(), count) << Cups().Problem().toStdString();
    return files;
  }

  // Ink inside the first sheet of the preview: its contents, not an empty frame.
  int FirstSheetInk() const {
    return InkPixels(SheetToScreenX(0) + 2, SheetToScreenY(0) + 2, SheetToScreenX(SheetW) - 2,
                     SheetToScreenY(-SheetH) - 2);
  }
};

struct PageCase {
  const char* name;
  const char* sizeText;  // the queue's printable area in cm
  const char* pdfPage;   // pdfinfo's page size in points
  friend void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }
};

class CupsPageTest : public CupsPrintTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(CupsPageTest, ThePreviewTakesTheQueuesPageAndDrukPrintsTwoPagesOfIt) {
  const PageCase& page = GetParam();
  AddQueue(page.name);
  RecordingCanvas preview;
  {
    form->Wszystko1->trigger();  // the size text above the first sheet in sight
    const ScopedValue<Canvas*> lend(Bufor, &preview);
    form->Button1->click();
  }
  EXPECT_TRUE(Drew(
      preview, [&] { DrawText(page.sizeText, 0xB4B4B4, 0, -0.5, 0.4, 0.3, 0.01, 0, true, false); }))
      << SheetW << " x " << SheetH;

  form->Druk->click();
  ASSERT_TRUE(messages.empty()) << messages[0];
  for (const QString& file : PrintedFiles(2)) {
    const QString info = PdfInfo(file);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QString("Page size:\\s+") + page.pdfPage)))
        << info.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CupsPageTest,
    ::testing::Values(PageCase{"A4", "Wymiary arkusza X = 20,28 ; Y = 29", "595 x 842 pts"},
                      PageCase{"Letter", "Wymiary arkusza X = 20,88 ; Y = 27,23", "612 x 792 pts"}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST_F(CupsPrintTest, WithTheChecksSheetDrukPrintsThreeOnePageJobs) {
  AddQueue("A4");
  form->CB_Arkusz3->click();
  form->Druk->click();
  ASSERT_TRUE(messages.empty()) << messages[0];
  for (const QString& file : PrintedFiles(3)) {
    const QString info = PdfInfo(file);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  }
}

// The print system turns the labels into glyphs no text tool reads back: the pages are compared
// as pictures with the same sheets written by PdfPrinter on the same printable area.
TEST_F(CupsPrintTest, ThePrintedPagesAreTheFirstAndTheSecondSheet) {
  AddQueue("A4");
  form->SB_Msd->setValue(80);  // 250 kNm: both sheets full, the compression bars too
  form->Druk->click();
  ASSERT_TRUE(messages.empty()) << messages[0];
  const QStringList printed = PrintedFiles(2);
  ASSERT_EQ(printed.size(), 2);

  QTemporaryDir dir;
  const QString reference = dir.filePath("arkusze.pdf");
  {
    PdfPrinter pdf(reference.toStdString(), SheetW, SheetH, Printer->DpiX());
    const ScopedValue<PrinterDevice*> swap(Printer, &pdf);
    Recalculate(false, true);
    pdf.Finish();
  }
  const std::vector<QImage> sheets = RenderPages(reference, dir.path());
  ASSERT_EQ(sheets.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const std::vector<QImage> page = RenderPages(printed[i], dir.path());
    ASSERT_EQ(page.size(), 1u) << printed[i].toStdString();
    const double same = Difference(page[0], sheets[i]), other = Difference(page[0], sheets[1 - i]);
    // Measured: about 0.004 to its own sheet, 0.035 to the other one.
    EXPECT_LT(same, 0.008) << "page " << i + 1;
    EXPECT_GT(other, 4 * same) << "page " << i + 1;
  }
}

TEST_F(CupsPrintTest, AQueueStoppedOrRemovedAfterTheStartGivesThePrinterMessage) {
  const struct {
    bool (PrivateCups::*change)();
    const char* message;
  } cases[] = {{&PrivateCups::StopQueue, "Drukarka „KORVANTE-PDF” jest zatrzymana"},
               {&PrivateCups::RemoveQueue, "Brak drukarki"}};
  for (const auto& c : cases) {
    AddQueue("A4");
    form->Button1->click();
    ASSERT_TRUE((Cups().*c.change)()) << Cups().Problem().toStdString();
    messages.clear();
    form->Druk->click();
    ASSERT_EQ(messages.size(), 1u) << c.message;
    EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
    EXPECT_GT(FirstSheetInk(), 1000) << c.message;
    EXPECT_EQ(FocusWidget(), form->Button3);
  }
}

}  // namespace
}  // namespace korvante::testing
