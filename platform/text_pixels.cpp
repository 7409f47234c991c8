#include "platform/text_pixels.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace korvante {

std::string TextPixelCache::Key(const QString& text, const QFont& font, Colour colour,
                                QRgb ground, const QRect& box, int x, int y) {
  std::string key = text.toStdString();
  for (int value : {font.pixelSize(), font.stretch(), int(colour), int(ground), box.width(),
                    box.height(), x - box.left(), y - box.top()}) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  key += font.family().toStdString();
  return key;
}

const QImage* TextPixelCache::Find(const std::string& key) const {
  auto known = texts_.find(key);
  return known == texts_.end() ? nullptr : &known->second;
}

void TextPixelCache::Store(std::string key, QImage pixels) {
  bytes_ += size_t(pixels.sizeInBytes());
  if (bytes_ > kMaxBytes) {
    texts_.clear();
    bytes_ = size_t(pixels.sizeInBytes());
  }
  texts_.emplace(std::move(key), std::move(pixels));
}

bool PlainGround(const PixelRows& rows, const QRect& box, QRgb& ground) {
  ground = rows[box.top()][box.left()];
  for (int row = box.top(); row <= box.bottom(); ++row) {
    const QRgb* line = rows[row] + box.left();
    const QRgb g = ground;
    if (std::find_if(line, line + box.width(), [g](QRgb p) { return p != g; }) !=
        line + box.width()) {
      return false;
    }
  }
  return true;
}

void CopyPixels(const PixelRows& rows, const QRect& box, const QImage& pixels) {
  for (int row = 0; row < box.height(); ++row) {
    std::memcpy(rows[box.top() + row] + box.left(), pixels.constScanLine(row),
                size_t(box.width()) * sizeof(QRgb));
  }
}

}  // namespace korvante
