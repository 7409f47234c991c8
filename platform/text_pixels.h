#pragma once
// The pixels of texts drawn over a plain ground, kept to be copied the next time the same text
// is drawn so: laying out and rasterising a label is most of a sheet's cost, and over one plain
// colour a text's pixels depend only on the text, the font, the colours and the whole-pixel
// place. The platform pixel tests check that a text drawn again is what Qt draws.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <unordered_map>

#include "drawing/Canvas.h"
#include "platform/pixel_rows.h"

namespace korvante {

class TextPixelCache {
 public:
  // The key of the pixels in box of a text drawn at (x, y) in font and colour over ground.
  static std::string Key(const QString& text, const QFont& font, Colour colour, QRgb ground,
                         const QRect& box, int x, int y);
  const QImage* Find(const std::string& key) const;
  // Keeps the pixels; past its bound (a new zoom) the cache starts afresh rather than grow.
  void Store(std::string key, QImage pixels);

 private:
  std::unordered_map<std::string, QImage> texts_;
  size_t bytes_ = 0;
  static constexpr size_t kMaxBytes = size_t(16) << 20;
};

// Whether every pixel of box, which lies inside the rows, has one colour: then that is ground.
bool PlainGround(const PixelRows& rows, const QRect& box, QRgb& ground);
// Copies pixels, of box's size, into the rows at box.
void CopyPixels(const PixelRows& rows, const QRect& box, const QImage& pixels);

}  // namespace korvante
