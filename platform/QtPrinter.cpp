/*
 * Wraps one QPrinter for the print cycle. The first metric query builds it from the chosen printer
 * or the system default and keeps its metrics, and a lookup that finds no printer is remembered so
 * that later queries throw at once. RefreshMetrics and Choose drop the printer, its metrics and
 * that memory, but only while no document is open. BeginDoc opens the canvas on the printer,
 * EndDoc or AbortDoc closes it, and the destructor aborts a document still open.
 */
#include "platform/QtPrinter.h"

#include <QPrinterInfo>

#include "cycle/Recalculate.h"
#include "text/errors.h"

namespace korvante {

QtPrinter::QtPrinter() = default;

QtPrinter::~QtPrinter() {
  if (canvas_.IsActive()) AbortDoc();
}

const QtPrinter::Metrics& QtPrinter::Read() {
  if (absent_) throw PrinterError(kNoPrinterMessage);
  if (!metrics_) {
    const QPrinterInfo info = chosen_.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(chosen_);
    if (info.isNull()) {
      absent_ = true;
      throw PrinterError(kNoPrinterMessage);
    }
    // The metrics are read only after the page size, orientation and copies are set, so they
    // describe the portrait page of the queue's default size.
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Qt keeps its own default page where the printer has it too: the queue's page it is.
    printer_->setPageSize(info.defaultPageSize());
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setCopyCount(copies_);
    metrics_ = Metrics{printer_->logicalDpiX(), printer_->logicalDpiY(), printer_->width(),
                       printer_->height()};
  }
  return *metrics_;
}

int QtPrinter::DpiX() { return Read().dpiX; }
int QtPrinter::DpiY() { return Read().dpiY; }
int QtPrinter::PageWidthPx() { return Read().widthPx; }
int QtPrinter::PageHeightPx() { return Read().heightPx; }

void QtPrinter::RefreshMetrics() {
  if (canvas_.IsActive()) return;  // never while a document is open
  metrics_.reset();
  absent_ = false;
  printer_.reset();
}

void QtPrinter::Choose(const QString& printerName, int copies) {
  if (canvas_.IsActive()) return;  // never while a document is open
  chosen_ = printerName;
  // Fewer than one copy counts as one: 0 or -3 becomes 1.
  copies_ = copies < 1 ? 1 : copies;
  RefreshMetrics();
}

void QtPrinter::SetPortrait() {
  Read();
  printer_->setPageOrientation(QPageLayout::Portrait);
}

void QtPrinter::BeginDoc() {
  Read();
  // A stopped queue would keep the job without a word; the print system tells the state afresh.
  const QString name = printer_->printerName();
  // A fresh lookup by name, not the kept printer_, gives the queue's state now.
  if (QPrinterInfo::printerInfo(name).state() == QPrinter::Error) {
    throw PrinterError("Drukarka „" + name.toStdString() +
                       "” jest zatrzymana i nie przyjmie wydruku.");
  }
  printer_->setDocName(QStringLiteral("KORVANTE"));
  if (!canvas_.Begin(printer_.get())) {
    throw PrinterError("Nie można rozpocząć wydruku na drukarce „" +
                       printer_->printerName().toStdString() + "”.");
  }
}

void QtPrinter::EndDoc() {
  if (!canvas_.IsActive()) return;
  canvas_.End();
  // The state is read after End, once the painter has handed the job over.
  if (printer_->printerState() == QPrinter::Error) {
    throw PrinterError("Drukarka „" + printer_->printerName().toStdString() +
                       "” zgłosiła błąd wydruku.");
  }
}

void QtPrinter::AbortDoc() {
  if (!canvas_.IsActive()) return;
  printer_->abort();
  canvas_.End();
}

}  // namespace korvante
