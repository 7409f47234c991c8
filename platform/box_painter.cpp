/*
 * Paints each gathered box in order, row by row down to the image's last row, but only over the
 * spans of that row that no later box touches. The row starts as one span, and each later box
 * crossing it cuts its columns out. What remains is filled in the border colour on an outlined top
 * or bottom row, else in the inside colour, and the outlined left and right columns are set
 * wherever a span still reaches them.
 */
#include "platform/box_painter.h"

#include <algorithm>

namespace korvante {

void BoxPainter::Paint(const PixelRows& rows, int height) {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const Box& box = boxes_[i];
    for (int y = box.t; y <= std::min(box.b, height - 1); ++y) {
      // The row's span less the spans of the boxes drawn after it.
      int from[8], to[8], n = 1;
      from[0] = box.l, to[0] = box.RightIn(y);
      for (size_t j = i + 1; j < boxes_.size() && n > 0; ++j) {
        const Box& over = boxes_[j];
        if (y < over.t || y > over.b) continue;
        const int overR = over.RightIn(y);
        int kept = 0, keptFrom[8], keptTo[8];
        for (int k = 0; k < n && kept < 7; ++k) {
          // For example, a span of 10..50 under a later box of 20..30 leaves 10..19 and 31..50.
          if (overR < from[k] || over.l > to[k]) {
            keptFrom[kept] = from[k], keptTo[kept++] = to[k];
            continue;
          }
          if (from[k] < over.l) keptFrom[kept] = from[k], keptTo[kept++] = over.l - 1;
          if (to[k] > overR) keptFrom[kept] = overR + 1, keptTo[kept++] = to[k];
        }
        n = kept;
        std::copy(keptFrom, keptFrom + n, from);
        std::copy(keptTo, keptTo + n, to);
      }
      QRgb* row = rows[y];
      const bool edgeRow =
          (y == box.t && (box.sides & kTop)) || (y == box.b && (box.sides & kBottom));
      for (int k = 0; k < n; ++k) {
        FillPixels(row + from[k], to[k] - from[k] + 1, edgeRow ? box.border : box.inside);
        if (from[k] == box.l && (box.sides & kLeft)) row[box.l] = box.border;
        if (to[k] == box.r && (box.sides & kRight)) row[box.r] = box.border;
      }
    }
  }
  boxes_.clear();
}

}  // namespace korvante
