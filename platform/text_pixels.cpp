/*
 * Keeps drawn texts' pixels and label images in one cache bounded by kMaxBytes. The keys spell out
 * the text, the font and the drawing details. Find moves a hit to the front, and Store drops
 * entries from the back, the least recently used, until the new one fits. The two free functions
 * let the canvas check that a box of its image is one plain colour and copy kept pixels into it.
 */
#include "platform/text_pixels.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace korvante {

namespace {

void AppendFont(std::string& key, const QFont& font, std::initializer_list<int> values) {
  for (int value : {font.pixelSize(), font.stretch()}) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  for (int value : values) key.append(reinterpret_cast<const char*>(&value), sizeof value);
  key += font.family().toStdString();
}

}  // namespace

std::string TextPixelCache::Key(const QString& text, const QFont& font, Colour colour,
                                QRgb ground, const QRect& box, int x, int y) {
  std::string key = "t" + text.toStdString();
  // The origin's offset inside the box and the ground colour are part of the key, so the same text
  // drawn elsewhere over the same ground reuses its pixels. A box at (100, 50) with origin (102,
  // 60) and a box at (300, 200) with origin (302, 210) both give offsets 2 and 10.
  AppendFont(key, font, {int(colour), int(ground), box.width(), box.height(), x - box.left(),
                         y - box.top()});
  return key;
}

std::string TextPixelCache::LabelKey(const QString& text, const QFont& font, Colour colour) {
  std::string key = "L" + text.toStdString();
  AppendFont(key, font, {int(colour)});
  return key;
}

const QImage* TextPixelCache::Find(const std::string& key) {
  auto known = index_.find(key);
  if (known == index_.end()) return nullptr;
  used_.splice(used_.begin(), used_, known->second);
  return &known->second->second;
}

const QImage& TextPixelCache::Store(std::string key, QImage pixels) {
  if (auto known = index_.find(key); known != index_.end()) {
    bytes_ -= size_t(known->second->second.sizeInBytes());
    used_.erase(known->second);
    index_.erase(known);
  }
  const size_t size = size_t(pixels.sizeInBytes());
  // An image larger than kMaxBytes empties the cache and is still stored.
  while (!used_.empty() && bytes_ + size > kMaxBytes) {
    bytes_ -= size_t(used_.back().second.sizeInBytes());
    index_.erase(used_.back().first);
    used_.pop_back();
  }
  used_.emplace_front(key, std::move(pixels));
  index_.emplace(std::move(key), used_.begin());
  bytes_ += size;
  return used_.front().second;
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
