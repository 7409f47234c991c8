// "Druk" to the system's printer and "PDF" to one file of two pages, through the print cycle.
#include <algorithm>

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "core/scoped_value.h"
#include "cycle/Recalculate.h"
#include "drawing/drawing_engine.h"
#include "platform/PdfPrinter.h"
#include "platform/QtPrinter.h"
#include "ui/main_window.h"
#include "ui/FileDialogs.h"

namespace korvante {
namespace {

// Both sheets into one file, which appears only when it is complete.
void WritePdf(const std::string& path) {
  PdfPrinter pdf(path);
  {
    const ScopedValue<PrinterDevice*> swap(Printer, &pdf);
    Recalculate(false, true);
  }
  pdf.Finish();
}

}  // namespace

// The system's print dialog, at the system's default printer the first time and at the last
// choice after that; the sheets are its pages, so a range chooses sheets.
bool TForm1::ChoosePrinter() {
  auto* own = dynamic_cast<QtPrinter*>(Printer);
  if (own == nullptr) return true;  // a PDF or a test's printer: nothing to choose
  QPrinter choice(QPrinter::HighResolution);
  if (!lastPrinter_.isEmpty()) choice.setPrinterName(lastPrinter_);
  choice.setCopyCount(lastCopies_);
  const int sheets = int(LastSheet) + 1;
  choice.setFromTo(0, 0);
  bool go = false;
  if (AskPrintSettings) {
    go = AskPrintSettings(choice);
  } else {
    QPrintDialog dialog(&choice, this);
    dialog.setWindowTitle("Drukuj arkusze");
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, sheets);
    go = dialog.exec() == QDialog::Accepted;
  }
  if (!go) return false;
  const bool range = choice.printRange() == QPrinter::PageRange && choice.fromPage() > 0;
  printFrom_ = range ? choice.fromPage() : 0;
  printTo_ = range ? std::min(choice.toPage() > 0 ? choice.toPage() : sheets, sheets) : 0;
  lastPrinter_ = choice.printerName();
  lastCopies_ = choice.copyCount();
  own->Choose(lastPrinter_, lastCopies_);
  return true;
}

void TForm1::DrukClick() {
  if (!ChoosePrinter()) return;
  EnsureBuforCovers();
  FitWholeSheetsIfAsked();  // the preview after the print may be the sheets' first drawing
  if (printFrom_ > 0) {
    PrintSheets(printFrom_, printTo_);
  } else {
    PrintSheets();
  }
}

void TForm1::PdfClick() {
  const std::string path = AskPdfFileName ? AskPdfFileName()
                                      : AskSaveFile(this, "Zapisz arkusze do pliku PDF", "przekroj.pdf",
                                                    "Pliki PDF (*.pdf);;Wszystkie pliki (*)", "pdf");
  if (path.empty()) return;
  EnsureBuforCovers();
  FitWholeSheetsIfAsked();  // the preview after the print may be the sheets' first drawing
  // The print cycle leaves only empty frames in the preview: it is redrawn whatever happens.
  PrintThenRedraw([&] { WritePdf(path); });
}

}  // namespace korvante
