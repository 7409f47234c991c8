// "Druk" to the system's printer and "PDF" to one file of two pages, through the print cycle.
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "core/scoped_value.h"
#include "cycle/Recalculate.h"
#include "platform/PdfPrinter.h"
#include "ui/Druk_glowny.h"

namespace korvante {
namespace {

bool ConfirmOverwrite(QWidget* parent, const QString& path) {
  QMessageBox box(QMessageBox::Question, "PDF",
                  QString("Plik „%1” już istnieje. Czy zastąpić go nowym?").arg(path),
                  QMessageBox::NoButton, parent);
  QPushButton* replace = box.addButton("Zastąp", QMessageBox::AcceptRole);
  box.addButton("Anuluj", QMessageBox::RejectRole);
  box.exec();
  return box.clickedButton() == replace;
}

std::string AskInDialog(QWidget* parent) {
  QFileDialog dialog(parent, "Zapisz arkusze do pliku PDF", "przekroj.pdf",
                     "Pliki PDF (*.pdf);;Wszystkie pliki (*)");
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("pdf");
  dialog.setLabelText(QFileDialog::LookIn, "Folder:");
  dialog.setLabelText(QFileDialog::FileName, "Nazwa pliku:");
  dialog.setLabelText(QFileDialog::FileType, "Typ pliku:");
  dialog.setLabelText(QFileDialog::Accept, "Zapisz");
  dialog.setLabelText(QFileDialog::Reject, "Anuluj");
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const QString path = dialog.selectedFiles().first();
    if (!QFileInfo::exists(path) || ConfirmOverwrite(parent, path)) return path.toStdString();
  }
  return {};
}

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
  PrintSheets();
}

void TForm1::PdfClick() {
  const std::string path = AskPdfFileName ? AskPdfFileName() : AskInDialog(this);
  if (path.empty()) return;
  EnsureBuforCovers();
  // The print cycle leaves only empty frames in the preview: it is redrawn whatever happens.
  PrintThenRedraw([&] { WritePdf(path); });
}

}  // namespace korvante
