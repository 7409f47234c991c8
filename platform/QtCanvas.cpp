#include "platform/QtCanvas.h"

#include <QPaintEngine>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/thin_line.h"

namespace korvante {

namespace {

QColor ToQColor(Colour c) { return QColor::fromRgb(QRgb(0xFF000000u | c)); }

// Qt's rasteriser works in fixed point; coordinates beyond this are cut or clamped first.
constexpr int kSafe = 1 << 20;

int Clamp(int v) { return std::clamp(v, -kSafe, kSafe); }

bool Safe(int v) { return v > -kSafe && v < kSafe; }

// The rectangle of GDI's Rectangle(x1, y1, x2, y2): corners in any order, right and bottom excluded.
std::optional<QRect> GdiRect(int x1, int y1, int x2, int y2) {
  int l = Clamp(std::min(x1, x2)), r = Clamp(std::max(x1, x2));
  int t = Clamp(std::min(y1, y2)), b = Clamp(std::max(y1, y2));
  if (l == r || t == b) return std::nullopt;
  return QRect(l, t, r - l - 1, b - t - 1);
}

}  // namespace

QtCanvas::QtCanvas() = default;

QtCanvas::QtCanvas(int widthPx, int heightPx)
    : image_(std::max(widthPx, 1), std::max(heightPx, 1), QImage::Format_RGB32) {
  image_.fill(Qt::white);
  Begin(&image_);
}

QtCanvas::~QtCanvas() { End(); }

bool QtCanvas::Begin(QPaintDevice* device) {
  End();
  if (!painter_.begin(device)) return false;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  penDirty_ = brushDirty_ = fontDirty_ = true;
  painterHasLinePen_ = false;
  return true;
}

void QtCanvas::End() {
  Flush();
  if (painter_.isActive()) painter_.end();
  fonts_.clear();
  font_ = nullptr;
  fontDirty_ = true;
}

constexpr int kLabelStretch = 80;
constexpr int kLargestCachedText = 60;  // pixels; Qt caches glyph images below 64
// A label's image may take a quarter of the text cache; a larger one is drawn each time.
constexpr qint64 kLargestLabelBytes = qint64(TextPixelCache::kMaxBytes / 4);

QString QtCanvas::FamilyFor(const std::string& face) {
  static const char* const kWindowsFaces[] = {"", "Tahoma", "Arial", "MS Sans Serif", "Verdana",
                                              "Microsoft Sans Serif", "Segoe UI"};
  for (const char* f : kWindowsFaces) {
    if (face == f) return QStringLiteral("DejaVu Sans");
  }
  return QString::fromStdString(face);
}

void QtCanvas::SetPenColour(Colour c) {
  if (c != penColour_) penColour_ = c, penDirty_ = true;
}
void QtCanvas::SetPenWidth(int w) {
  if (w != penWidth_) penWidth_ = w, penDirty_ = true;
}
void QtCanvas::SetBrushColour(Colour c) {
  if (c != brushColour_) brushColour_ = c, brushDirty_ = true;
}
void QtCanvas::SetBrushStyle(BrushStyle s) {
  if (s != brushStyle_) brushStyle_ = s, brushDirty_ = true;
}
void QtCanvas::SetFontFace(const std::string& face) {
  if (face != fontFace_) fontFace_ = face, fontDirty_ = true;
}
void QtCanvas::SetFontHeight(int h) {
  if (h != fontHeight_) fontHeight_ = h, fontDirty_ = true;
}
void QtCanvas::SetFontColour(Colour c) { fontColour_ = c; }

bool QtCanvas::PlainPainterOnOwnImage() const {
  return painter_.device() == &image_ && image_.isDetached() &&
         image_.format() == QImage::Format_RGB32 &&
         painter_.compositionMode() == QPainter::CompositionMode_SourceOver &&
         !painter_.hasClipping() && painter_.transform().isIdentity();
}

bool QtCanvas::ThinPenOnOwnImage() const {
  const QPen& pen = painter_.pen();
  return PlainPainterOnOwnImage() && pen.widthF() <= 1 && pen.style() == Qt::SolidLine &&
         pen.color().alpha() == 255 && !painter_.testRenderHint(QPainter::Antialiasing);
}

bool QtCanvas::ThinRectangle(const QRect& r) {
  if (r.width() < 1 || r.height() < 1 || !ThinPenOnOwnImage()) return false;
  const int l = r.left(), t = r.top(), rt = l + r.width(), b = t + r.height();
  const int w = image_.width(), h = image_.height();
  if (rt < 0 || b < 0 || l >= w || t >= h) return true;
  // Cut to the image, with the outline only on the sides in view. Qt leaves the bottom right
  // corner of an outline whose left side lies two or more pixels out of view unpainted.
  BoxPainter::Box box{std::max(l, 0), std::max(t, 0), std::min(rt, w - 1), std::min(b, h - 1),
                      painter_.pen().color().rgba(), ToQColor(brushColour_).rgba()};
  box.sides = (l >= 0 ? BoxPainter::kLeft : 0u) | (t >= 0 ? BoxPainter::kTop : 0u) |
              (rt < w ? BoxPainter::kRight : 0u) | (b < h ? BoxPainter::kBottom : 0u);
  box.cornerGap = l < -1 && rt < w && b < h;
  if (brushStyle_ == BrushStyle::Solid) {
    // Every pixel of the box is set: it waits, so that boxes drawn over it leave it unpainted.
    boxes_.Add(box);
    return true;
  }
  PaintBoxes();
  const PixelRows rows = RowsOf(image_);
  if (box.sides & BoxPainter::kTop) FillPixels(rows[box.t] + box.l, box.r - box.l + 1, box.border);
  if (box.sides & BoxPainter::kBottom) {
    FillPixels(rows[box.b] + box.l, box.RightIn(box.b) - box.l + 1, box.border);
  }
  for (int y = box.t; y <= box.b; ++y) {
    if (box.sides & BoxPainter::kLeft) rows[y][box.l] = box.border;
    if ((box.sides & BoxPainter::kRight) && box.RightIn(y) == box.r) rows[y][box.r] = box.border;
  }
  return true;
}

void QtCanvas::PaintBoxes() const { boxes_.Paint(RowsOf(image_), image_.height()); }

void QtCanvas::Flush() const {
  FlushLines();
  if (!boxes_.Empty()) PaintBoxes();
}

void QtCanvas::FlushLines() const {
  if (pendingLines_.empty()) return;
  if (!boxes_.Empty()) PaintBoxes();
  if (painter_.isActive()) {
    // Thin lines well inside the canvas's own image are set pixel by pixel, as Qt would set
    // them; the rest (wide pens, printers, lines near or past an edge) are Qt's.
    size_t kept = 0;
    if (ThinPenOnOwnImage()) {
      const QRgb colour = painter_.pen().color().rgba();
      const int maxX = image_.width() - 2, maxY = image_.height() - 2;
      const PixelRows rows = RowsOf(image_);
      auto plot = [&](int x, int y) { rows[y][x] = colour; };
      auto inside = [&](int x, int y) { return x >= 2 && y >= 2 && x < maxX && y < maxY; };
      for (const QLine& l : pendingLines_) {
        if (inside(l.x1(), l.y1()) && inside(l.x2(), l.y2())) {
          StrokeThinLine(l.x1(), l.y1(), l.x2(), l.y2(), plot);
        } else {
          pendingLines_[kept++] = l;
        }
      }
    } else {
      kept = pendingLines_.size();
    }
    if (kept > 0) painter_.drawLines(pendingLines_.data(), int(kept));
  }
  pendingLines_.clear();
}

void QtCanvas::ApplyPen() {
  if (!penDirty_ && painterHasLinePen_) return;
  FlushLines();
  painterHasLinePen_ = true;
  // Width 0 is Qt's cosmetic pen: one device pixel, as the engine expects.
  QPen pen(ToQColor(penColour_), std::max(penWidth_, 0));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(pen);
  penDirty_ = false;
}

void QtCanvas::ApplyBrush() {
  if (!brushDirty_) return;
  painter_.setBrush(brushStyle_ == BrushStyle::Solid ? QBrush(ToQColor(brushColour_))
                                                     : QBrush(Qt::NoBrush));
  brushDirty_ = false;
}

void QtCanvas::ApplyFont() {
  if (!fontDirty_ && font_) return;
  const int cell = std::max(fontHeight_, 1);
  const auto key = std::make_pair(fontFace_, cell);
  auto known = fonts_.find(key);
  if (known == fonts_.end()) {
    QFont font(FamilyFor(fontFace_));
    font.setStyleHint(QFont::SansSerif);
    // DejaVu Sans is wider than the Windows faces the sheet layout was made for; narrowed to 80 %
    // its labels keep to the room the layout gives them (the next text starts where they end).
    if (font.family() == QStringLiteral("DejaVu Sans")) font.setStretch(kLabelStretch);
    QPaintDevice* device = painter_.isActive() ? painter_.device() : nullptr;
    auto measure = [&] { return device ? QFontMetrics(font, device) : QFontMetrics(font); };
    // The canvas's height is the whole cell (ascent + descent), Qt's pixel size the em.
    font.setPixelSize(cell);
    const int height = measure().height();
    font.setPixelSize(height > 0 ? std::max(1, int(std::lround(double(cell) * cell / height)))
                                 : cell);
    known = fonts_.emplace(key, SizedFont{font, measure(), {}, {}}).first;
  }
  font_ = &known->second;
  if (painter_.isActive()) painter_.setFont(font_->font);
  fontDirty_ = false;
}

const QFontMetrics& QtCanvas::Metrics() {
  ApplyFont();
  return font_->metrics;
}

std::optional<QLine> QtCanvas::Clipped(int x1, int y1, int x2, int y2) const {
  if (Safe(x1) && Safe(y1) && Safe(x2) && Safe(y2)) return QLine(x1, y1, x2, y2);
  // Liang-Barsky against the device grown by a margin that covers any pen.
  const double m = 64 + std::max(penWidth_, 0);
  const QPaintDevice* d = painter_.device();
  const double lo[2] = {-m, -m}, hi[2] = {d->width() + m, d->height() + m};
  const double p0[2] = {double(x1), double(y1)}, dp[2] = {double(x2) - x1, double(y2) - y1};
  double t0 = 0, t1 = 1;
  for (int a = 0; a < 2; ++a) {
    if (dp[a] == 0) {
      if (p0[a] < lo[a] || p0[a] > hi[a]) return std::nullopt;
      continue;
    }
    double ta = (lo[a] - p0[a]) / dp[a], tb = (hi[a] - p0[a]) / dp[a];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return std::nullopt;
  }
  auto at = [&](double t, int a) { return int(std::lround(p0[a] + t * dp[a])); };
  return QLine(at(t0, 0), at(t0, 1), at(t1, 0), at(t1, 1));
}

void QtCanvas::MoveTo(int x, int y) {
  posX_ = x;
  posY_ = y;
}

void QtCanvas::LineTo(int x, int y) {
  if (painter_.isActive()) {
    ApplyPen();
    if (auto line = Clipped(posX_, posY_, x, y)) pendingLines_.push_back(*line);
  }
  posX_ = x;
  posY_ = y;
}

void QtCanvas::Lines(const Segment* segments, size_t count) {
  if (count == 0) return;
  if (painter_.isActive()) {
    ApplyPen();
    for (size_t i = 0; i < count; ++i) {
      const Segment& s = segments[i];
      if (auto line = Clipped(s.x1, s.y1, s.x2, s.y2)) pendingLines_.push_back(*line);
    }
  }
  posX_ = segments[count - 1].x2;
  posY_ = segments[count - 1].y2;
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  DrawShape(x1, y1, x2, y2, [this](const QRect& r) {
    if (ThinRectangle(r)) return;
    Flush();
    painter_.drawRect(r);
  });
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  DrawShape(x1, y1, x2, y2, [this](const QRect& r) {
    Flush();
    painter_.drawEllipse(r);
  });
}

template <typename Draw>
void QtCanvas::DrawShape(int x1, int y1, int x2, int y2, Draw draw) {
  if (!painter_.isActive()) return;
  if (auto r = GdiRect(x1, y1, x2, y2)) {
    ApplyPen();
    FlushLines();
    ApplyBrush();
    draw(*r);
  }
}

void QtCanvas::TextOut(int x, int y, const std::string& utf8) {
  // A text placed this far off reaches no device, and Qt's integer boxes would overflow there.
  constexpr int kFarOff = 1 << 24;
  if (!painter_.isActive() || x < -kFarOff || x > kFarOff || y < -kFarOff || y > kFarOff) return;
  const QString text = QString::fromStdString(utf8);
  const QFontMetrics& m = Metrics();
  Flush();
  if (brushStyle_ == BrushStyle::Solid) {
    painter_.fillRect(QRect(x, y, m.horizontalAdvance(text), m.height()), ToQColor(brushColour_));
  }
  painter_.setPen(ToQColor(fontColour_));
  painterHasLinePen_ = false;
  if (!DrawKnownText(x, y, text, m)) painter_.drawText(x, y + m.ascent(), text);
}

bool QtCanvas::DrawKnownText(int x, int y, const QString& text, const QFontMetrics& m) {
  if (!PlainPainterOnOwnImage()) return false;
  const bool large = font_->font.pixelSize() >= kLargestCachedText;
  if (large && !labelImages_) return false;
  // Every pixel the text may touch, with room for antialiasing, around its baseline's start.
  const int margin = 4 + m.height() / 8;
  auto bound = font_->bounds.constFind(text);
  if (bound == font_->bounds.constEnd()) {
    if (font_->bounds.size() > 4096) font_->bounds.clear();
    bound = font_->bounds.insert(text, m.boundingRect(text));
  }
  const QRect around = bound->adjusted(-margin, -margin, margin, margin);
  // Larger text Qt fills as outlines, whose pixels change with the place: it is kept whole.
  if (large) return DrawLabelImage(QPoint(x, y + m.ascent()), text, around);
  // The box must lie inside the image (the edge of the image would cut the text differently at
  // another place).
  const QRect box = around.translated(x, y + m.ascent());
  if (!image_.rect().contains(box)) return false;
  // Over one plain colour, the text's pixels are drawn once and copied after.
  const PixelRows rows = RowsOf(image_);
  QRgb ground;
  if (!PlainGround(rows, box, ground)) return false;
  std::string key = TextPixelCache::Key(text, font_->font, fontColour_, ground, box, x, y);
  if (const QImage* drawn = texts_.Find(key)) {
    CopyPixels(rows, box, *drawn);
    return true;
  }
  painter_.drawText(x, y + m.ascent(), text);
  texts_.Store(std::move(key), image_.copy(box));
  return true;
}

bool QtCanvas::DrawLabelImage(QPoint baseline, const QString& text, const QRect& around) {
  const QRect placed = around.translated(baseline);
  const QRect visible = placed & image_.rect();
  if (visible.isEmpty()) return true;  // no pixel of it reaches the image
  if (qint64(around.width()) * around.height() * 4 > kLargestLabelBytes) return false;
  std::string key = TextPixelCache::LabelKey(text, font_->font, fontColour_);
  const QImage* label = texts_.Find(key);
  if (label == nullptr) {
    QImage drawn(around.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setFont(font_->font);
    painter.setPen(ToQColor(fontColour_));
    painter.drawText(-around.topLeft(), text);
    painter.end();
    label = &texts_.Store(std::move(key), std::move(drawn));
  }
  painter_.drawImage(visible.topLeft(), *label, visible.translated(-placed.topLeft()));
  return true;
}

int QtCanvas::TextWidth(const std::string& utf8) {
  // Every cycle measures the same labels again; a long session's typing may not grow the memo without end.
  constexpr size_t kMostWidths = 4096;
  const QFontMetrics& metrics = Metrics();
  auto& widths = font_->widths;
  if (const auto known = widths.find(utf8); known != widths.end()) return known->second;
  if (widths.size() >= kMostWidths) widths.clear();
  return widths.emplace(utf8, metrics.horizontalAdvance(QString::fromStdString(utf8))).first->second;
}

void QtCanvas::DrawFocusRect(int x1, int y1, int x2, int y2) {
  if (!painter_.isActive()) return;
  auto r = GdiRect(x1, y1, x2, y2);
  if (!r) return;
  Flush();
  painter_.save();
  QPen pen(Qt::white, 0);
  pen.setDashPattern({1, 1});
  // Inverting (XOR with white) only where the device supports raster operations.
  if (painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  } else {
    pen.setColor(Qt::black);
  }
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(*r);
  painter_.restore();
}

}  // namespace korvante
