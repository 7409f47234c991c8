#pragma once
// The 2-D surface every drawing operation paints on, in device pixels.
// It keeps the current pen, brush and font as state; operations set them and leave them.
#include <cstddef>
#include <cstdint>
#include <string>

namespace korvante {

using Colour = uint32_t;  // 0xRRGGBB
constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x008000,
                 kBlue = 0x0000FF;

enum class BrushStyle { Solid, Clear };

// One independent straight segment in device pixels.
struct Segment {
  int x1, y1, x2, y2;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetPenColour(Colour c) = 0;
  virtual void SetPenWidth(int w) = 0;  // 0 draws one device pixel
  virtual void SetBrushColour(Colour c) = 0;
  virtual void SetBrushStyle(BrushStyle s) = 0;
  virtual void SetFontFace(const std::string& face) = 0;  // "" is the device's default sans face
  virtual void SetFontHeight(int cellHeightPx) = 0;       // height of the whole text cell
  virtual void SetFontColour(Colour c) = 0;

  virtual Colour PenColour() const = 0;
  virtual int PenWidth() const = 0;
  virtual Colour BrushColour() const = 0;
  virtual BrushStyle BrushStyleNow() const = 0;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;  // from the current position; it becomes (x, y)
  // Outline with the pen, fill with the brush; the right and bottom edges are x2 - 1, y2 - 1.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // Text with the top left of its cell at (x, y), over the brush when it is solid.
  virtual void TextOut(int x, int y, const std::string& utf8) = 0;
  virtual int TextWidth(const std::string& utf8) = 0;
  virtual void DrawFocusRect(int x1, int y1, int x2, int y2) = 0;  // dotted, inverting

  // Each segment as MoveTo(x1, y1), LineTo(x2, y2); a device may draw the batch in one go.
  virtual void Lines(const Segment* segments, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      MoveTo(segments[i].x1, segments[i].y1);
      LineTo(segments[i].x2, segments[i].y2);
    }
  }

  // The ink box of a stroke text just drawn in Lines; only a recording device keeps it.
  virtual void NoteStrokeText(const std::string& /*utf8*/, const Segment& /*inkBox*/) {}
};

}  // namespace korvante
