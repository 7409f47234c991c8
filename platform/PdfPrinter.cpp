/*
 * Prints to a PDF through QSaveFile, QPdfWriter and a QtCanvas. The first BeginDoc opens the file
 * and sets up the centred A4 layout; each later call adds a page and draws the page note. Finish
 * ends the canvas, destroys the writer and commits the file. Discard, which the destructor also
 * calls, cancels the file so nothing partial remains.
 */
#include "platform/PdfPrinter.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include "korvante_version.h"
#include "text/errors.h"

namespace korvante {
namespace {

constexpr double kA4WidthMm = 210.0, kA4HeightMm = 297.0;

std::string Quoted(const std::string& path) { return "„" + path + "”"; }

}  // namespace

// The negated test also rejects NaN sizes, because every comparison with NaN is false.
PdfPrinter::PdfPrinter(std::string path, double areaWidthCm, double areaHeightCm, int dpi)
    : path_(std::move(path)), widthCm_(areaWidthCm), heightCm_(areaHeightCm), dpi_(dpi) {
  // An area that A4 cannot hold is replaced by the usual one.
  if (!(widthCm_ > 0 && heightCm_ > 0 && widthCm_ * 10 <= kA4WidthMm &&
        heightCm_ * 10 <= kA4HeightMm)) {
    widthCm_ = 20.5;
    heightCm_ = 28.5;
  }
}

PdfPrinter::~PdfPrinter() { Discard(); }

// The width is converted from cm to inches and then to pixels: 20.5 / 2.54 * 300 gives 2421.
int PdfPrinter::PageWidthPx() { return int(widthCm_ / 2.54 * dpi_); }
int PdfPrinter::PageHeightPx() { return int(heightCm_ / 2.54 * dpi_); }

void PdfPrinter::BeginDoc() {
  if (writer_) {
    if (!writer_->newPage())
      throw PrinterError("Nie można dodać strony do pliku PDF " + Quoted(path_) + ".");
    ++pages_;
    DrawPageNote();
    return;
  }
  // QSaveFile writes to a temporary file and gives it the real name only on commit.
  file_ = std::make_unique<QSaveFile>(QString::fromStdString(path_));
  if (!file_->open(QIODevice::WriteOnly)) {
    const std::string reason = file_->errorString().toStdString();
    // The pointer is reset so that the next BeginDoc tries to open the file again.
    file_.reset();
    throw PrinterError("Nie można utworzyć pliku PDF " + Quoted(path_) + ": " + reason);
  }
  writer_ = std::make_unique<QPdfWriter>(file_.get());
  writer_->setResolution(dpi_);
  writer_->setCreator(QStringLiteral("KORVANTE " KORVANTE_VERSION));
  writer_->setTitle(QStringLiteral("PRZEKRÓJ ZGINANY"));
  // These margins centre the area on A4; the default 20.5 x 28.5 cm area leaves 2.5 mm at each
  // side and 6 mm at top and bottom.
  const double marginX = (kA4WidthMm - widthCm_ * 10) / 2,
               marginY = (kA4HeightMm - heightCm_ * 10) / 2;
  writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(marginX, marginY, marginX, marginY),
                                     QPageLayout::Millimeter));
  if (!canvas_.Begin(writer_.get())) {
    // If the canvas cannot start, Discard cancels the save, so no empty file is left behind.
    Discard();
    throw PrinterError("Nie można pisać do pliku PDF " + Quoted(path_) + ".");
  }
  pages_ = 1;
  DrawPageNote();
}

void PdfPrinter::DrawPageNote() {
  if (note_.empty()) return;
  // 5 mm in from the top and the right, clear of the sheet's header, which starts 13 mm down.
  constexpr double kInsetCm = 0.5, kHeightCm = 0.45;
  const double pxPerCm = dpi_ / 2.54;
  // The clear brush stops TextOut from filling a box behind the note, and the caller's brush is
  // put back afterwards.
  const BrushStyle brush = canvas_.BrushStyleNow();
  canvas_.SetBrushStyle(BrushStyle::Clear);
  canvas_.SetFontFace("Tahoma");
  canvas_.SetFontHeight(int(kHeightCm * pxPerCm));
  canvas_.SetFontColour(kBlack);
  const int width = canvas_.TextWidth(note_);
  // The note's right edge sits 0.5 cm inside the area's right edge, measured in the page's pixels.
  canvas_.TextOut(int((widthCm_ - kInsetCm) * pxPerCm) - width, int(kInsetCm * pxPerCm), note_);
  canvas_.SetBrushStyle(brush);
}

void PdfPrinter::AbortDoc() { Discard(); }

void PdfPrinter::Discard() {
  // The canvas must end before the writer it paints on is destroyed.
  if (canvas_.IsActive()) canvas_.End();
  writer_.reset();
  if (file_) file_->cancelWriting();
  file_.reset();
  pages_ = 0;
}

void PdfPrinter::Finish() {
  if (!writer_) throw PrinterError("Plik PDF " + Quoted(path_) + " nie ma żadnej strony.");
  // Ending the canvas flushes any gathered drawing, and destroying the writer completes the PDF
  // before commit.
  canvas_.End();
  writer_.reset();
  const bool saved = file_->commit();
  // The error text is read before the file object is destroyed, and a failed commit sets the page
  // count back to zero.
  const std::string reason = file_->errorString().toStdString();
  file_.reset();
  pages_ = saved ? pages_ : 0;
  if (!saved) throw PrinterError("Nie można zapisać pliku PDF " + Quoted(path_) + ": " + reason);
}

}  // namespace korvante
