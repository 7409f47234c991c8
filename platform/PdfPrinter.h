#pragma once
// A PDF file as the printer: one A4 portrait page per print document, the printable area centred.
// The file is written under a temporary name and appears only when Finish succeeds.
#include <QPdfWriter>
#include <QSaveFile>
#include <memory>
#include <string>

#include "cycle/PrinterDevice.h"
#include "platform/QtCanvas.h"

namespace korvante {

class PdfPrinter : public PrinterDevice {
 public:
  // 300 dpi keeps the stroke texts at their preview size (their printed size is fixed in dots).
  explicit PdfPrinter(std::string path, double areaWidthCm = 20.5, double areaHeightCm = 28.5,
                      int dpi = 300);
  ~PdfPrinter() override;  // an unfinished file is discarded

  int DpiX() override { return dpi_; }
  int DpiY() override { return dpi_; }
  int PageWidthPx() override;
  int PageHeightPx() override;
  void SetPortrait() override {}
  // The first document opens the file, each further one starts a new page.
  void BeginDoc() override;
  // The page's gathered lines are drawn on it before the next document turns the page.
  void EndDoc() override { canvas_.Flush(); }
  // Discards the whole file: nothing half-written stays.
  void AbortDoc() override;
  Canvas& Surface() override { return canvas_; }

  // A line at the top right of every page begun from now on (a report's case number); "" for none.
  void SetPageNote(std::string note) { note_ = std::move(note); }

  // Closes the file and gives it its name; throws PrinterError when it cannot be written.
  void Finish();
  int Pages() const { return pages_; }

 private:
  void Discard();
  void DrawPageNote();

  std::string path_;
  double widthCm_, heightCm_;
  int dpi_;
  int pages_ = 0;
  std::string note_;
  std::unique_ptr<QSaveFile> file_;
  std::unique_ptr<QPdfWriter> writer_;
  QtCanvas canvas_;
};

}  // namespace korvante
