#pragma once
// Direct writes into the rows of an RGB32 image: the canvas's own fast paths set pixels here.
#include <QImage>
#include <cwchar>

namespace korvante {

struct PixelRows {
  uchar* bits;
  qsizetype stride;
  QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
};

// The rows of an image whose painter holds the only reference to it, so that writing to them
// does not detach it.
inline PixelRows RowsOf(const QImage& image) {
  return PixelRows{const_cast<uchar*>(image.constBits()), image.bytesPerLine()};
}

// Sets count pixels to one colour with the C library's vectorised fill of 32-bit units.
inline void FillPixels(QRgb* pixels, int count, QRgb colour) {
  static_assert(sizeof(wchar_t) == sizeof(QRgb));
  if (count > 0) std::wmemset(reinterpret_cast<wchar_t*>(pixels), wchar_t(colour), size_t(count));
}

}  // namespace korvante
