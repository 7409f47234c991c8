/*
 * Renders the sheets into a PNG or a PDF by lending the drawing code other devices. BorrowedState
 * saves the global canvas, printer, window and view on entry and puts them back when it goes out
 * of scope, thrown or not. FileWindow hands on the caller's inputs while reporting a fixed preview
 * size and showing nothing. Recalculate then draws with Bufor on a QtCanvas for the PNG, or with
 * Printer on a PdfPrinter for a PDF. PdfReport keeps one PdfPrinter across many cases, so their
 * pages share a file.
 */
#include "platform/render_files.h"

#include <QString>

#include "core/window_port.h"
#include "cycle/Recalculate.h"
#include "cycle/ZoomAll.h"
#include "drawing/drawing_engine.h"
#include "platform/PdfPrinter.h"
#include "platform/QtCanvas.h"
#include "platform/QtPrinter.h"
#include "text/errors.h"

namespace korvante {
namespace {

// The caller's inputs seen through a preview of a fixed size that nobody looks at.
class FileWindow : public WindowPort {
 public:
  FileWindow(WindowPort& inputs, int width, int height)
      : inputs_(inputs), width_(width), height_(height) {}
  std::string Text(Control c) const override { return inputs_.Text(c); }
  bool Checked(Control c) const override { return inputs_.Checked(c); }
  std::string UnheldText(std::string_view name) const override { return inputs_.UnheldText(name); }
  int PreviewWidth() const override { return width_; }
  int PreviewHeight() const override { return height_; }
  void ShowBitmap() override {}

 private:
  WindowPort& inputs_;
  int width_, height_;
};

// Puts back the devices, the window and the view that a file render borrows.
class BorrowedState {
 public:
  BorrowedState()
      : bufor_(Bufor),
        printer_(Printer),
        window_(Window),
        podgladWidth_(PodgladWidth),
        zoom_(ViewZoom),
        centerX_(ViewCenterX),
        centerY_(ViewCenterY),
        halfW_(ScreenHalfW),
        halfH_(ScreenHalfH) {}
  // PrinterCanvas is cleared here, not put back to a saved value.
  ~BorrowedState() {
    Bufor = bufor_;
    Printer = printer_;
    Window = window_;
    PrinterCanvas = nullptr;
    PodgladWidth = podgladWidth_;
    ViewZoom = zoom_;
    ViewCenterX = centerX_;
    ViewCenterY = centerY_;
    ScreenHalfW = halfW_;
    ScreenHalfH = halfH_;
  }
  BorrowedState(const BorrowedState&) = delete;
  BorrowedState& operator=(const BorrowedState&) = delete;

 private:
  Canvas* bufor_;
  PrinterDevice* printer_;
  WindowPort* window_;
  int32_t podgladWidth_;
  double zoom_, centerX_, centerY_, halfW_, halfH_;
};

void EnsureStrokeFonts() {
  // A zero stroke count for the glyph of '0' is taken to mean that no stroke font is loaded yet.
  if (RomansGlyphs[int('0')].StrokeCount == 0) LoadStrokeFonts();
}

WindowPort& Inputs() {
  if (Window == nullptr) throw Error("Brak danych wejściowych do rysowania arkuszy.");
  return *Window;
}

// The printable area of the default printer in cm, or nothing usable (0, 0).
std::pair<double, double> DefaultPrinterArea() {
  try {
    QtPrinter printer;
    // Pixels over dots per inch, times 2.54, give centimetres: 4800 px at 600 dpi is 8 in, or
    // 20.32 cm.
    const double w = printer.PageWidthPx() * 2.54 / printer.DpiX();
    const double h = printer.PageHeightPx() * 2.54 / printer.DpiY();
    return {w, h};
  } catch (const PrinterError&) {
    return {0, 0};
  }
}

}  // namespace

void RenderPreviewPng(const std::string& path) {
  EnsureStrokeFonts();
  BorrowedState borrowed;
  // Inputs() is read before Window is replaced, so the FileWindow wraps the caller's window and
  // not itself.
  FileWindow window(Inputs(), kPngWidth, kPngHeight);
  QtCanvas canvas(kPngWidth, kPngHeight);
  Window = &window;
  Bufor = &canvas;
  // The zoom is fitted 5 px inside the image each way, to 1915 x 1075.
  FitZoomAllBox(kPngWidth - 5, kPngHeight - 5);
  Recalculate(true, false);
  canvas.End();
  if (!canvas.Image().save(QString::fromStdString(path), "PNG")) {
    throw IoError("Nie można zapisać pliku „" + path + "”.");
  }
}

PdfReport::PdfReport(std::string path) : path_(std::move(path)) {}

PdfReport::~PdfReport() = default;

void PdfReport::Add(int caseNumber) {
  // After one failure every later Add throws, naming the case that failed.
  if (failedCase_ != 0) ThrowBroken();
  EnsureStrokeFonts();
  BorrowedState borrowed;
  FileWindow window(Inputs(), kPngWidth, kPngHeight);
  // The PdfPrinter, and the printer lookup behind its page size, are made on the first Add only.
  if (!pdf_) {
    const auto [widthCm, heightCm] = DefaultPrinterArea();
    pdf_ = std::make_unique<PdfPrinter>(path_, widthCm, heightCm);
  }
  pdf_->SetPageNote("Przypadek " + std::to_string(caseNumber));
  Window = &window;
  Bufor = nullptr;
  Printer = pdf_.get();
  try {
    Recalculate(false, true);
  } catch (...) {
    // A failed print discards the file, so the pages of the cases before are gone too.
    failedCase_ = caseNumber;
    pdf_.reset();
    throw;
  }
}

void PdfReport::ThrowBroken() const {
  throw PrinterError("Plik PDF \u201E" + path_ + "\u201D nie powstanie: przerwany przy przypadku " +
                     std::to_string(failedCase_) + ".");
}

void PdfReport::Finish() {
  if (failedCase_ != 0) ThrowBroken();
  // Finish resets pdf_, so finishing twice reports a file with no page.
  if (!pdf_) throw PrinterError("Plik PDF \u201E" + path_ + "\u201D nie ma \u017Cadnej strony.");
  pdf_->Finish();
  pdf_.reset();
}

void RenderPdf(const std::string& path) {
  EnsureStrokeFonts();
  BorrowedState borrowed;
  FileWindow window(Inputs(), kPngWidth, kPngHeight);
  const auto [widthCm, heightCm] = DefaultPrinterArea();
  PdfPrinter pdf(path, widthCm, heightCm);
  Window = &window;
  Bufor = nullptr;
  Printer = &pdf;
  Recalculate(false, true);
  pdf.Finish();
}

}  // namespace korvante
