// Thin lines and rectangle outlines that the canvas sets itself must be the very pixels Qt's
// painter draws.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <random>
#include <string>
#include <vector>

#include "platform/QtCanvas.h"
#include "render_support.h"

namespace korvante::testing {
namespace {

constexpr Colour kInk = 0x2040C0;

// The same segment through the canvas and through a painter with the canvas's pen.
void ExpectSameAsQt(QtCanvas& canvas, QImage& reference, const Segment& s, int penWidth) {
  canvas.Painter().fillRect(canvas.Image().rect(), Qt::white);
  reference.fill(Qt::white);
  canvas.SetPenColour(kInk);
  canvas.SetPenWidth(penWidth);
  canvas.Lines(&s, 1);
  QPainter painter(&reference);
  QPen pen(QColor::fromRgb(0xFF000000u | kInk), penWidth);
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
  std::uniform_int_distribution<int> x(-30, 350), y(-30, 230);
  for (int i = 0; i < 3000; ++i) {
    ExpectSameAsQt(canvas, reference, {x(random), y(random), x(random), y(random)}, i % 2);
  }
}

// A GDI rectangle through the canvas and through a painter's drawRect of the same box.
void ExpectSameRectAsQt(QtCanvas& canvas, QImage& reference, QRect box, int penWidth,
                        bool solid) {
  canvas.Painter().fillRect(canvas.Image().rect(), Qt::white);
  reference.fill(Qt::white);
  canvas.SetPenColour(kInk);
  canvas.SetPenWidth(penWidth);
  canvas.SetBrushColour(0xDCDCDC);
  canvas.SetBrushStyle(solid ? BrushStyle::Solid : BrushStyle::Clear);
  canvas.Rectangle(box.left(), box.top(), box.right() + 2, box.bottom() + 2);
  QPainter painter(&reference);
  painter.setPen(QPen(QColor::fromRgb(0xFF000000u | kInk), penWidth));
  painter.setBrush(solid ? QBrush(QColor::fromRgb(0xFFDCDCDC)) : QBrush(Qt::NoBrush));
  painter.drawRect(QRect(box.left(), box.top(), box.width(), box.height()));
  painter.end();
  ASSERT_EQ(canvas.Image(), reference) << box.x() << "," << box.y() << " " << box.width() << "x"
                                       << box.height() << " pen " << penWidth;
}

TEST(QtCanvasRectanglesTest, OutlinesAndFillsAsQtDrawsThem) {
  EnsureGuiApp();
  QtCanvas canvas(60, 40);
  QImage reference(60, 40, QImage::Format_RGB32);
  // QRect(x, y, w, h) outlined by Qt from x to x + w: inside, on each edge, across, beyond, tiny.
  const QRect boxes[] = {{5, 5, 20, 10},  {0, 0, 59, 39},   {-5, 3, 20, 10}, {50, 3, 20, 10},
                         {5, -4, 20, 10}, {5, 35, 20, 10},  {-9, -9, 80, 60}, {70, 5, 5, 5},
                         {5, 5, 1, 1},    {5, 5, 1, 8},     {5, 5, 2, 2},     {59, 39, 3, 3},
                         {0, 0, 60, 40},  {-100, -100, 50, 50}, {5, 30, 20, 10},
                         {5, 39, 20, 10}, {5, 40, 20, 10},  {0, 0, 59, 40}};
  for (int pen : {0, 1}) {
    for (bool solid : {true, false}) {
      for (const QRect& box : boxes) ExpectSameRectAsQt(canvas, reference, box, pen, solid);
    }
  }
  std::mt19937 random(11);
  std::uniform_int_distribution<int> at(-8, 62), size(1, 45);
  for (int i = 0; i < 5000; ++i) {
    ExpectSameRectAsQt(canvas, reference, QRect(at(random), at(random), size(random), size(random)),
                       i % 2, i % 3 != 0);
  }
}

// Filled rectangles wait so that what later ones cover is never painted: the image must be as if
// each had been painted at once, whatever overlaps and whatever is drawn in between.
TEST(QtCanvasRectanglesTest, OverlappingRectanglesAsQtDrawsThemInOrder) {
  EnsureGuiApp();
  QtCanvas canvas(80, 60);
  QImage reference(80, 60, QImage::Format_RGB32);
  std::mt19937 random(5);
  std::uniform_int_distribution<int> at(-10, 85), size(1, 60), pick(0, 9);
  const Colour colours[] = {kInk, 0xDCDCDC, kWhite, kBlack, 0x808080};
  for (int round = 0; round < 300; ++round) {
    canvas.Painter().fillRect(canvas.Image().rect(), Qt::white);
    reference.fill(Qt::white);
    QPainter painter(&reference);
    for (int shape = 0; shape < 6; ++shape) {
      const QRect box(at(random), at(random), size(random), size(random));
      const Colour pen = colours[pick(random) % 5], brush = colours[pick(random) % 5];
      const int kind = pick(random);
      QPen qtPen(QColor::fromRgb(0xFF000000u | pen), kind % 2);
      qtPen.setCapStyle(Qt::RoundCap);
      qtPen.setJoinStyle(Qt::RoundJoin);
      painter.setPen(qtPen);
      canvas.SetPenColour(pen);
      canvas.SetPenWidth(kind % 2);
      if (kind == 9) {  // a line in between
        canvas.MoveTo(box.left(), box.top());
        canvas.LineTo(box.right(), box.bottom());
        painter.drawLine(box.left(), box.top(), box.right(), box.bottom());
        continue;
      }
      const bool solid = kind < 7;
      canvas.SetBrushColour(brush);
      canvas.SetBrushStyle(solid ? BrushStyle::Solid : BrushStyle::Clear);
      painter.setBrush(solid ? QBrush(QColor::fromRgb(0xFF000000u | brush)) : QBrush(Qt::NoBrush));
      canvas.Rectangle(box.left(), box.top(), box.right() + 2, box.bottom() + 2);
      painter.drawRect(box);
    }
    painter.end();
    ASSERT_EQ(canvas.Image(), reference) << "round " << round;
  }
}

// The pixels of an image as rows of characters: '#' ink, 'o' grey, '.' white.
std::vector<std::string> Picture(const QImage& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y) & 0xFFFFFF;
      row += p == kInk ? '#' : p == 0xDCDCDC ? 'o' : p == kWhite ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// A rectangle cut by the image's edges keeps its outline only on the sides in view; with its
// left side two pixels or more out of view Qt leaves the bottom right corner unpainted.
TEST(QtCanvasRectanglesTest, CutRectangleHasOnlyItsSidesInView) {
  EnsureGuiApp();
  struct Case {
    int x1, y1, x2, y2;
    bool solid;
    std::vector<std::string> picture;
  };
  const Case cases[] = {
      {-5, -3, 8, 6, true,
       {"ooooooo#....", "ooooooo#....", "ooooooo#....", "ooooooo#....", "ooooooo#....",
        "#######.....", "............", "............"}},
      {-5, -3, 8, 6, false,
       {".......#....", ".......#....", ".......#....", ".......#....", ".......#....",
        "#######.....", "............", "............"}},
      {-1, 2, 20, 12, true,
       {"............", "............", "############", "oooooooooooo", "oooooooooooo",
        "oooooooooooo", "oooooooooooo", "oooooooooooo"}},
      {3, 2, 20, 12, true,
       {"............", "............", "...#########", "...#oooooooo", "...#oooooooo",
        "...#oooooooo", "...#oooooooo", "...#oooooooo"}},
      {-9, -9, 30, 30, true, std::vector<std::string>(8, "oooooooooooo")}};
  for (const Case& c : cases) {
    QtCanvas canvas(12, 8);
    canvas.SetPenColour(kInk);
    canvas.SetPenWidth(1);
    canvas.SetBrushColour(0xDCDCDC);
    canvas.SetBrushStyle(c.solid ? BrushStyle::Solid : BrushStyle::Clear);
    canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Picture(canvas.Image()), c.picture) << c.x1 << "," << c.y1 << " " << c.solid;
  }
}

// A text over a plain ground is copied from its drawing on that ground: it must be what Qt draws
// there directly, at any colour, ground and place, also where an edge of the image cuts it. A
// large label (Qt fills it as outlines, its edges changing a little with the place) is blended in
// from its own image: nearly what Qt draws.
TEST(QtCanvasTextTest, TextDrawnAgainIsWhatQtDraws) {
  EnsureGuiApp();
  struct Case {
    const char* text;
    int cell;
    Colour ground, ink;
  };
  const Case cases[] = {{"Mrd = 150,3 kNm", 14, kWhite, kBlack},
                        {"METODA UPROSZCZONA wg PN-B", 90, kWhite, kBlack},
                        {"żółć ŁĄKA ξ", 23, 0xDCDCDC, kRed},
                        {"b=20cm", 9, kWhite, kBlue},
                        {"METODA UPROSZCZONA wg PN-B-03264", 130, kWhite, kBlack},
                        {"Wymiary arkusza X = 20,5 ; Y = 28,5", 61, kWhite, 0xB4B4B4},
                        {"ŻÓŁW gją", 217, 0xDCDCDC, kRed},
                        {"Arkusz 1", 300, kWhite, kBlue}};
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (int cell = 8; cell <= 80; cell += 3) {
    all.push_back({"Zbrojenie ŁÓŻ 0,361 Wyk", cell, kWhite, kBlack});
  }
  for (const Case& c : all) {
    // Inside the image, and cut by each of its edges.
    for (QPoint second : {QPoint(31, 77), QPoint(2, 5), QPoint(200, 3), QPoint(-37, 60),
                          QPoint(2550, 90), QPoint(40, -30), QPoint(90, 385), QPoint(513, 201)}) {
      QtCanvas twice(2600, 400), once(2600, 400);
      for (QtCanvas* canvas : {&twice, &once}) {
        canvas->Painter().fillRect(canvas->Image().rect(), QColor::fromRgb(0xFF000000u | c.ground));
        canvas->SetFontFace("Tahoma");
        canvas->SetFontHeight(c.cell);
        canvas->SetFontColour(c.ink);
        canvas->SetBrushStyle(BrushStyle::Clear);
      }
      twice.TextOut(-23, 250, c.text);  // cut by the edges: the label is kept whole
      twice.Painter().fillRect(twice.Image().rect(), QColor::fromRgb(0xFF000000u | c.ground));
      twice.TextOut(second.x(), second.y(), c.text);
      // Directly by Qt, in the font the canvas chose for the cell.
      once.TextWidth(c.text);
      QPainter& qt = once.Painter();
      qt.setPen(QColor::fromRgb(0xFF000000u | c.ink));
      qt.drawText(second.x(), second.y() + qt.fontMetrics().ascent(), QString::fromUtf8(c.text));
      const bool large = qt.font().pixelSize() >= 60;
      if (large) {
        EXPECT_TRUE(NearlySame(twice.Image(), once.Image(), 24))
            << c.text << " " << c.cell << " at " << second.x() << "," << second.y();
      } else {
        ASSERT_EQ(twice.Image(), once.Image())
            << c.text << " at " << second.x() << "," << second.y();
      }
    }
  }
}

}  // namespace
}  // namespace korvante::testing
