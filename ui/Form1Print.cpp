// "Druk" to the system's printer and "PDF" to one file of two pages, through the print cycle.
#include <QPushButton>

#include "core/scoped_value.h"
#include "cycle/Recalculate.h"
#include "platform/PdfPrinter.h"
#include "ui/Druk_glowny.h"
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

void TForm1::DrukClick() {
  EnsureBuforCovers();
  FitWholeSheetsIfAsked();  // the preview after the print may be the sheets' first drawing
  PrintSheets();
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
