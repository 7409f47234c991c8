#pragma once
// The printer as the cycle sees it: the system's default printer, a PDF file or a test fake.
#include "drawing/Canvas.h"

namespace korvante {

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // Metrics; each may throw PrinterError when there is no printer.
  virtual int DpiX() = 0;
  virtual int DpiY() = 0;
  virtual int PageWidthPx() = 0;   // printable width in device pixels
  virtual int PageHeightPx() = 0;  // printable height in device pixels
  // Called at the start of every print cycle: read the metrics afresh.
  virtual void RefreshMetrics() {}
  virtual void SetPortrait() = 0;
  virtual void BeginDoc() = 0;  // may throw PrinterError
  virtual void EndDoc() = 0;
  virtual void AbortDoc() = 0;  // ends an open document without printing it
  virtual Canvas& Surface() = 0;  // valid between BeginDoc and EndDoc
};

}  // namespace korvante
