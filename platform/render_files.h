#pragma once
// The sheets as files, for korvante-calc and the main window. Both read the inputs through the
// current Window, need a QGuiApplication, and load the stroke fonts when none are loaded yet.
#include <memory>
#include <string>

namespace korvante {

constexpr int kPngWidth = 1920, kPngHeight = 1080;

// The sheets as the preview shows them after "Wszystko" in a preview of 1920 x 1080 pixels.
// Throws IoError when the file cannot be written.
void RenderPreviewPng(const std::string& path);

// The print cycle into a PDF file: page 1 the simplified sheet, page 2 the general sheet, then the
// check sheets the window asks for. The
// printable area is the default printer's where one is installed, else 20.5 x 28.5 cm.
// Throws PrinterError; no file is left when it fails.
void RenderPdf(const std::string& path);

class PdfPrinter;

// Many cases into one PDF file: each case's sheets as the next pages, every page headed with the
// case's number. Nothing is left when it fails or is not finished.
class PdfReport {
 public:
  explicit PdfReport(std::string path);
  ~PdfReport();
  // The sheets of the case the current Window shows; throws PrinterError, also for every case
  // after one that failed.
  void Add(int caseNumber);
  // Throws PrinterError when no page was written or the file cannot be saved.
  void Finish();

 private:
  [[noreturn]] void ThrowBroken() const;
  std::string path_;
  std::unique_ptr<PdfPrinter> pdf_;
  int failedCase_ = 0;
};

}  // namespace korvante
