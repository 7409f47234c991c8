/*
 * Checks the PDF printer from end to end. A print cycle runs through Recalculate with Printer
 * pointing at a PdfPrinter, and the page size comes from the sheet's dimensions. The tests also
 * cover a document that fails midway, a folder that cannot be written, and the Qt printer's errors
 * when no printer is installed. The file appears only at Finish, so pages are counted and the
 * folder is listed after that call.
 */
#include <QFile>
#include <QPrinterInfo>

#include "platform/PdfPrinter.h"
#include "platform/QtPrinter.h"
#include "tests/platform/render_support.h"
#include "text/errors.h"

namespace korvante::testing {
namespace {

using PdfPrinterTest = FileRenderTest;

TEST_F(PdfPrinterTest, PrintCycleWritesOnePagePerDocument) {
  const std::string path = PathOf("arkusze.pdf");
  PdfPrinter pdf(path);
  Printer = &pdf;
  Recalculate(false, true);
  // Two pages are counted before Finish while no file exists yet, so the count and the file are
  // checked separately.
  EXPECT_EQ(pdf.Pages(), 2);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));  // not before Finish
  pdf.Finish();
  EXPECT_EQ(PdfPages(path), 2);
  EXPECT_EQ(Files(), QStringList{"arkusze.pdf"});
}

TEST_F(PdfPrinterTest, PrintableAreaIsTheSheetCentredOnA4) {
  PdfPrinter pdf(PathOf("a.pdf"), 20.5, 28.5, 300);
  EXPECT_EQ(pdf.DpiX(), 300);
  // 20.5 / 2.54 × 300 = 2421.26 gives 2421, and 28.5 / 2.54 × 300 = 3366.14 gives 3366.
  EXPECT_EQ(pdf.PageWidthPx(), 2421);  // 20.5 cm at 300 dpi
  EXPECT_EQ(pdf.PageHeightPx(), 3366);
  PdfPrinter tooLarge(PathOf("b.pdf"), 30, 40, 300);  // more than A4 holds
  // A 30 cm request gives the same 2421 px width as 20.5 cm, so an oversize sheet does not widen
  // the page.
  EXPECT_EQ(tooLarge.PageWidthPx(), 2421);
}

TEST_F(PdfPrinterTest, FailedPrintLeavesNoFileAndKeepsAnOldOne) {
  const std::string path = PathOf("stary.pdf");
  {
    QFile old(QString::fromStdString(path));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  PdfPrinter pdf(path);
  Printer = &pdf;
  window->SetText(Control::MaxKruszywo, "x");  // fails inside the first document
  // The conversion error leaves Recalculate uncaught. Afterwards the folder still holds only the
  // old file, with its old bytes.
  EXPECT_THROW(Recalculate(false, true), ConversionError);
  EXPECT_EQ(Files(), QStringList{"stary.pdf"});
  QFile old(QString::fromStdString(path));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old"));
}

TEST_F(PdfPrinterTest, UnwritableFolderGivesAPolishPrinterError) {
  PdfPrinter pdf(PathOf("brak/arkusze.pdf"));
  try {
    pdf.BeginDoc();
    FAIL() << "no error";
  } catch (const PrinterError& e) {
    // rfind with position 0 only matches at the start, so the message must begin with the Polish
    // text, whatever detail follows it.
    EXPECT_EQ(std::string(e.what()).rfind("Nie można utworzyć pliku PDF", 0), 0u) << e.what();
  }
  // Finish after a failed BeginDoc throws too.
  EXPECT_THROW(pdf.Finish(), PrinterError);
}

TEST(QtPrinterTest, NoPrinterInstalledFailsEveryQueryInPolish) {
  EnsureGuiApp();
  // The no-printer path can only be exercised where no default printer exists.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed here";
  QtPrinter printer;
  for (int round = 0; round < 2; ++round) {  // also after the remembered failure
    try {
      printer.DpiX();
      FAIL() << "no error";
    } catch (const PrinterError& e) {
      EXPECT_STREQ(e.what(), kNoPrinterMessage);
    }
  }
  // Refreshing the metrics does not clear the failure: later queries and BeginDoc still throw.
  printer.RefreshMetrics();
  EXPECT_THROW(printer.PageWidthPx(), PrinterError);
  EXPECT_THROW(printer.BeginDoc(), PrinterError);
}

}  // namespace
}  // namespace korvante::testing
