#pragma once
// Filled boxes with a one-pixel outline, gathered and then painted so that the parts a later box
// covers are never painted at all (a sheet lays frames and fields one over another). The
// result is the pixels of painting them in order, as the platform pixel tests check.
#include <QRgb>
#include <vector>

#include "platform/pixel_rows.h"

namespace korvante {

class BoxPainter {
 public:
  // The outline's sides; a box cut by the image's edge has none where it was cut.
  enum Side : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kAllSides = 15 };
  // Every pixel from (l, t) to (r, b) is set: the outline's sides in border, the rest in inside;
  // with cornerGap, all but (r, b).
  struct Box {
    int l, t, r, b;
    QRgb border, inside;
    unsigned sides = kAllSides;
    bool cornerGap = false;
    // The last column set in row y.
    int RightIn(int y) const { return cornerGap && y == b ? r - 1 : r; }
  };

  void Add(const Box& box) { boxes_.push_back(box); }
  bool Empty() const { return boxes_.empty(); }
  // Paints the gathered boxes into rows (height of them), each where no later one covers it,
  // and forgets them.
  void Paint(const PixelRows& rows, int height);

 private:
  std::vector<Box> boxes_;
};

}  // namespace korvante
