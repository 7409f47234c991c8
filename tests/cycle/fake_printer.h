#pragma once
// A printer for tests: fixed metrics, a log of what the cycle asked of it and one recording
// canvas per print document.
#include <memory>
#include <string>
#include <vector>

#include "cycle/PrinterDevice.h"
#include "drawing/RecordingCanvas.h"
#include "text/errors.h"

namespace korvante::testing {

class FakePrinter : public PrinterDevice {
 public:
  int dpi = 300;
  int widthPx = 2421, heightPx = 3366;  // 20.5 x 28.5 cm at 300 dpi
  double paperWidthCm = 21.0, paperHeightCm = 29.7;  // the A4 sheet the printable area is centred on
  bool metricsFail = false;
  int failingBegin = 0;  // the BeginDoc (1, 2, ...) that throws; 0: none
  std::vector<std::string> log;
  std::vector<std::unique_ptr<RecordingCanvas>> pages;

  int DpiX() override { return Metric(dpi); }
  int DpiY() override { return Metric(dpi); }
  int PageWidthPx() override { return Metric(widthPx); }
  int PageHeightPx() override { return Metric(heightPx); }
  void RefreshMetrics() override { log.push_back("refresh"); }
  void SetPortrait() override { log.push_back("portrait"); }
  void BeginDoc() override {
    log.push_back("begin");
    if (++begins_ == failingBegin) throw PrinterError("Drukarka nie odpowiada.");
    pages.push_back(std::make_unique<RecordingCanvas>());
  }
  void EndDoc() override { log.push_back("end"); }
  void AbortDoc() override { log.push_back("abort"); }
  Canvas& Surface() override { return *pages.back(); }

 private:
  int Metric(int value) const {
    if (metricsFail) throw PrinterError("Brak drukarki");
    return value;
  }
  int begins_ = 0;
};

}  // namespace korvante::testing
