#pragma once
// The Canvas on a QPainter: over its own QImage (the preview bitmap) or over another
// paint device (a printer page). The pen, brush and font are kept as state and handed to
// the painter only when they change; lines are gathered and drawn together in one call until
// anything else is drawn, the pen changes or the image is read, and filled rectangles wait so
// that the parts later ones cover are never painted. Its fast paths on its own image live
// beside it: thin_line.h (Qt's thin line, pixel for pixel), box_painter.h (the waiting boxes)
// and text_pixels.h (the pixels of texts drawn before).
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <map>
#include <unordered_map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/Canvas.h"
#include "platform/box_painter.h"
#include "platform/text_pixels.h"

namespace korvante {

class QtCanvas : public Canvas {
 public:
  // A white RGB32 image of this size, painted on for the canvas's life.
  QtCanvas(int widthPx, int heightPx);
  // Not painting until Begin.
  QtCanvas();
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  // Paints on device (a QPrinter begins its document here) with the current canvas state.
  bool Begin(QPaintDevice* device);
  void End();
  bool IsActive() const { return painter_.isActive(); }
  // Read the image through this (const) while the canvas paints on it; gathered lines are drawn first.
  const QImage& Image() const {
    Flush();
    return image_;
  }
  QPainter& Painter() {
    Flush();
    return painter_;
  }
  // Draws everything that waits (before a page is turned, so that nothing lands on the next).
  void Flush() const;

  void SetPenColour(Colour c) override;
  void SetPenWidth(int w) override;
  void SetBrushColour(Colour c) override;
  void SetBrushStyle(BrushStyle s) override;
  void SetFontFace(const std::string& face) override;
  void SetFontHeight(int cellHeightPx) override;
  void SetFontColour(Colour c) override;

  Colour PenColour() const override { return penColour_; }
  int PenWidth() const override { return penWidth_; }
  Colour BrushColour() const override { return brushColour_; }
  BrushStyle BrushStyleNow() const override { return brushStyle_; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& utf8) override;
  int TextWidth(const std::string& utf8) override;
  void DrawFocusRect(int x1, int y1, int x2, int y2) override;
  void Lines(const Segment* segments, size_t count) override;

  // Large labels are kept as images and blended in (the default), or filled by Qt each time they
  // are drawn (to compare the two).
  void SetLabelImages(bool on) { labelImages_ = on; }

  // The family that a face name stands for here: Windows faces become the system sans font.
  static QString FamilyFor(const std::string& face);

 private:
  void ApplyPen();
  // Draws the gathered lines with the pen they were gathered under (and the boxes before them).
  void FlushLines() const;
  // Paints the waiting boxes, each where no later one covers it.
  void PaintBoxes() const;
  // Whether the painter paints plainly (no clip, transform or blend mode) on the canvas's own
  // image, so that the canvas may write its pixels.
  bool PlainPainterOnOwnImage() const;
  // Whether the painter would draw its pen as single pixels on the canvas's own image, so that
  // the canvas may set those pixels itself.
  bool ThinPenOnOwnImage() const;
  // The one-pixel outline and the brush of a rectangle inside the image, set here (a filled one
  // waits as a box); false when it is Qt's to draw.
  bool ThinRectangle(const QRect& r);
  void ApplyBrush();
  void ApplyFont();
  const QFontMetrics& Metrics();
  // Draws a text from the pixels it had the last time it was drawn so (a small one over a plain
  // ground); false when it is Qt's to draw.
  bool DrawKnownText(int x, int y, const QString& text, const QFontMetrics& m);
  // Blends in the part in view of a label's image, around its baseline's start, drawing the
  // image first if it is not kept; false when the image would be too large to keep.
  bool DrawLabelImage(QPoint baseline, const QString& text, const QRect& around);
  // A closed shape in the GDI box with the current pen and brush.
  template <typename Draw>
  void DrawShape(int x1, int y1, int x2, int y2, Draw draw);
  // The segment cut to the area around the device, or nothing when it lies outside.
  std::optional<QLine> Clipped(int x1, int y1, int x2, int y2) const;

  QImage image_;
  mutable QPainter painter_;
  mutable std::vector<QLine> pendingLines_;
  mutable BoxPainter boxes_;
  // Whether the painter holds the canvas's line pen (a text sets its own colour pen).
  bool painterHasLinePen_ = false;
  Colour penColour_ = kBlack, brushColour_ = kWhite, fontColour_ = kBlack;
  int penWidth_ = 1;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  std::string fontFace_;
  int fontHeight_ = 12;
  bool penDirty_ = true, brushDirty_ = true, fontDirty_ = true;
  // A face at one cell height on this device, with its metrics, made once.
  struct SizedFont {
    QFont font;
    QFontMetrics metrics;
    mutable QHash<QString, QRect> bounds;  // of the texts drawn in it: laying a text out is dear
    mutable std::unordered_map<std::string, int> widths;  // of the texts measured in it, as dear
  };
  std::map<std::pair<std::string, int>, SizedFont> fonts_;  // by (face, cell height)
  const SizedFont* font_ = nullptr;
  TextPixelCache texts_;
  bool labelImages_ = true;
  int posX_ = 0, posY_ = 0;
};

}  // namespace korvante
