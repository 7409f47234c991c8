#pragma once
// The pixels of texts drawn before, kept to be copied the next time the same text is drawn:
// laying out and rasterising a label is most of a sheet's cost. Over one plain colour a small
// text's pixels depend only on the text, the font, the colours and the whole-pixel place; a large
// label (which Qt fills as outlines, glyph cache or not) is kept whole on a transparent ground
// and blended in. The platform pixel tests check both against what Qt draws.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "drawing/Canvas.h"
#include "platform/pixel_rows.h"

namespace korvante {

class TextPixelCache {
 public:
  // The key of the pixels in box of a text drawn at (x, y) in font and colour over ground.
  static std::string Key(const QString& text, const QFont& font, Colour colour, QRgb ground,
                         const QRect& box, int x, int y);
  // The key of a whole label in font and colour on a transparent ground, wherever it is drawn.
  static std::string LabelKey(const QString& text, const QFont& font, Colour colour);
  // The pixels kept under key, now the most recently used; null when none are.
  const QImage* Find(const std::string& key);
  // Keeps the pixels, dropping the least recently used ones past the memory bound.
  const QImage& Store(std::string key, QImage pixels);
  size_t Bytes() const { return bytes_; }

  static constexpr size_t kMaxBytes = size_t(16) << 20;

 private:
  using Entry = std::pair<std::string, QImage>;
  std::list<Entry> used_;  // the most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  size_t bytes_ = 0;
};

// Whether every pixel of box, which lies inside the rows, has one colour: then that is ground.
bool PlainGround(const PixelRows& rows, const QRect& box, QRgb& ground);
// Copies pixels, of box's size, into the rows at box.
void CopyPixels(const PixelRows& rows, const QRect& box, const QImage& pixels);

}  // namespace korvante
