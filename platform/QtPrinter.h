#pragma once
// The system's default printer. Asking the print system can take seconds, so the metrics are read
// once, on the first query, and kept until the next print cycle asks for them afresh.
#include <QPrinter>
#include <memory>
#include <optional>

#include "cycle/PrinterDevice.h"
#include "platform/QtCanvas.h"

namespace korvante {

class QtPrinter : public PrinterDevice {
 public:
  QtPrinter();
  ~QtPrinter() override;

  // Each throws PrinterError when no printer is installed.
  int DpiX() override;
  int DpiY() override;
  int PageWidthPx() override;
  int PageHeightPx() override;
  void RefreshMetrics() override;
  void SetPortrait() override;
  void BeginDoc() override;
  void EndDoc() override;
  void AbortDoc() override;
  Canvas& Surface() override { return canvas_; }
  // The print dialog's choice for the prints that follow: a printer by name (empty: the system's
  // default) and the number of copies.
  void Choose(const QString& printerName, int copies);

 private:
  struct Metrics {
    int dpiX, dpiY, widthPx, heightPx;
  };
  const Metrics& Read();

  std::unique_ptr<QPrinter> printer_;
  std::optional<Metrics> metrics_;
  bool absent_ = false;  // the last look found no printer
  QString chosen_;
  int copies_ = 1;
  QtCanvas canvas_;
};

}  // namespace korvante
