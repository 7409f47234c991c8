/*
 * Records each drawing call as a RecordedCall holding a snapshot of the pen, brush and font state
 * at that moment, so tests can compare calls with ==. MoveTo and LineTo keep a current position,
 * so each LineTo is stored with the point it starts from. The query methods only filter the
 * recorded list, and TextWidth estimates a width without recording anything.
 */
#include "drawing/RecordingCanvas.h"

#include <algorithm>

namespace korvante {

void RecordingCanvas::Record(CallKind kind, int x1, int y1, int x2, int y2,
                             const std::string& text) {
  // The state is copied into the call, so later Set calls leave calls already recorded unchanged.
  calls_.push_back(RecordedCall{kind, x1, y1, x2, y2, text, state_});
}

void RecordingCanvas::MoveTo(int x, int y) {
  Record(CallKind::MoveTo, x, y, 0, 0);
  posX_ = x;
  posY_ = y;
}

void RecordingCanvas::LineTo(int x, int y) {
  // The start is the position left by the last MoveTo or LineTo, or (0, 0) before either.
  Record(CallKind::LineTo, posX_, posY_, x, y);
  posX_ = x;
  posY_ = y;
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Record(CallKind::Rectangle, x1, y1, x2, y2);
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Record(CallKind::Ellipse, x1, y1, x2, y2);
}

void RecordingCanvas::TextOut(int x, int y, const std::string& utf8) {
  Record(CallKind::TextOut, x, y, 0, 0, utf8);
}

int RecordingCanvas::TextWidth(const std::string& utf8) {
  // Characters, not bytes: UTF-8 continuation bytes do not count.
  long chars = std::count_if(utf8.begin(), utf8.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  // For example, "ab" at font height 12 with 50 % gives 2 * 12 * 50 / 100 = 12; integer division
  // truncates.
  return int(chars * state_.fontHeight * charWidthPercent_ / 100);
}

void RecordingCanvas::DrawFocusRect(int x1, int y1, int x2, int y2) {
  Record(CallKind::FocusRect, x1, y1, x2, y2);
}

std::vector<RecordedLine> RecordingCanvas::RecordedLines() const {
  std::vector<RecordedLine> lines;
  for (const RecordedCall& c : calls_) {
    // Only LineTo makes a line; the default Lines produces one LineTo per segment.
    if (c.kind == CallKind::LineTo) {
      lines.push_back({c.x1, c.y1, c.x2, c.y2, c.state.penColour, c.state.penWidth});
    }
  }
  return lines;
}

std::vector<RecordedCall> RecordingCanvas::CallsOf(CallKind kind) const {
  std::vector<RecordedCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
               [kind](const RecordedCall& c) { return c.kind == kind; });
  return out;
}

size_t RecordingCanvas::Count(CallKind kind) const {
  return size_t(std::count_if(calls_.begin(), calls_.end(),
                              [kind](const RecordedCall& c) { return c.kind == kind; }));
}

}  // namespace korvante
