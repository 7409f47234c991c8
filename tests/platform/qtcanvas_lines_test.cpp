// Thin lines that the canvas sets itself must be the very pixels Qt's painter draws.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <random>

#include "platform/QtCanvas.h"
#include "render_support.h"

namespace korvante::testing {
namespace {

constexpr Colour kInk = 0x2040C0;

// The same segment through the canvas and through a painter with the canvas's pen.
void ExpectSameAsQt(QtCanvas& canvas, QImage& reference, const Segment& s, int penWidth) {
  // Both images are reset to white on each call, so the previous segment's pixels cannot enter the
  // comparison.
  canvas.Painter().fillRect(canvas.Image().rect(), Qt::white);
  reference.fill(Qt::white);
  canvas.SetPenColour(kInk);
  canvas.SetPenWidth(penWidth);
  canvas.Lines(&s, 1);
  QPainter painter(&reference);
  // 0xFF000000 adds full alpha to the RGB bytes that a Colour such as kInk holds.
  QPen pen(QColor::fromRgb(0xFF000000u | kInk), penWidth);
  // The reference pen uses round caps and joins. Any other cap would change the pixels at the
  // line's ends.
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.drawLine(s.x1, s.y1, s.x2, s.y2);
  painter.end();
  ASSERT_EQ(canvas.Image(), reference)
      << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") pen " << penWidth;
}

TEST(QtCanvasLinesTest, EveryShortLineAsQtDrawsIt) {
  EnsureGuiApp();
  QtCanvas canvas(24, 24);
  QImage reference(24, 24, QImage::Format_RGB32);
  for (int pen : {0, 1}) {
    for (int a = 0; a < 81; ++a) {
      for (int b = 0; b < 81; ++b) {
        // a and b each run over 81 points of a 9×9 grid, x and y from 8 to 16 (a = 10 gives (9,
        // 9)). Every ordered pair is drawn, including zero-length segments where a equals b.
        ExpectSameAsQt(canvas, reference, {8 + a % 9, 8 + a / 9, 8 + b % 9, 8 + b / 9}, pen);
      }
    }
  }
}

TEST(QtCanvasLinesTest, LongAndEdgeLinesAsQtDrawsThem) {
  EnsureGuiApp();
  QtCanvas canvas(320, 200);
  QImage reference(320, 200, QImage::Format_RGB32);
  std::mt19937 random(7);
  // Ends reach 30 px beyond each edge of the 320×200 image, so many lines must be clipped. The
  // fixed seed replays the same 3000 segments on each run.
  std::uniform_int_distribution<int> x(-30, 350), y(-30, 230);
  for (int i = 0; i < 3000; ++i) {
    // i % 2 alternates pen widths 0 and 1.
    ExpectSameAsQt(canvas, reference, {x(random), y(random), x(random), y(random)}, i % 2);
  }
}

}  // namespace
}  // namespace korvante::testing
