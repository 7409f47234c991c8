#pragma once
// Test helpers for sheet contents: what a drawing operation leaves on a recording canvas, and
// whether a recording holds that run of calls, alone or in a given order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/section_state.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/drawing_engine.h"
#include "text/numtext.h"

namespace korvante::testing {

// A recorded call reduced to what shows on the page: the state that paints it, not leftovers.
struct Mark {
  CallKind kind;
  int x1, y1, x2, y2;
  std::string text;
  Colour colour;  // pen colour, or font colour of a text
  int width;      // pen width, or font height of a text
  Colour brush;   // fill of a filled shape, else 0
  bool operator==(const Mark&) const = default;
};

inline std::vector<Mark> Marks(const std::vector<RecordedCall>& calls) {
  std::vector<Mark> marks;
  for (const RecordedCall& c : calls) {
    const bool text = c.kind == CallKind::TextOut;
    const bool filled = (c.kind == CallKind::Rectangle || c.kind == CallKind::Ellipse) &&
                        c.state.brushStyle == BrushStyle::Solid;
    marks.push_back(
        {c.kind, c.x1, c.y1, c.x2, c.y2, c.text, text ? c.state.fontColour : c.state.penColour,
         text ? c.state.fontHeight : c.state.penWidth, filled ? c.state.brushColour : 0});
  }
  return marks;
}

// The marks that draw() leaves on the preview; Bufor is lent to a fresh canvas for the call.
inline std::vector<Mark> Rendered(const std::function<void()>& draw) {
  RecordingCanvas fresh;
  Canvas* const saved = Bufor;
  Bufor = &fresh;
  draw();
  Bufor = saved;
  return Marks(fresh.Calls());
}

// Index just past the first run of `part` in `all` that starts at or after `from`; npos if none.
inline size_t FindRun(const std::vector<Mark>& all, const std::vector<Mark>& part,
                      size_t from = 0) {
  if (part.empty()) return from;
  for (size_t i = from; i + part.size() <= all.size(); ++i) {
    if (std::equal(part.begin(), part.end(), all.begin() + i)) return i + part.size();
  }
  return std::string::npos;
}

// Whether the canvas holds what each operation draws, in the order given.
inline ::testing::AssertionResult DrewInOrder(const RecordingCanvas& canvas,
                                              std::initializer_list<std::function<void()>> ops) {
  const std::vector<Mark> all = Marks(canvas.Calls());
  size_t at = 0;
  int n = 0;
  for (const auto& op : ops) {
    const std::vector<Mark> part = Rendered(op);
    if (part.empty()) return ::testing::AssertionFailure() << "operation " << n << " draws nothing";
    at = FindRun(all, part, at);
    if (at == std::string::npos) {
      return ::testing::AssertionFailure() << "operation " << n << " not found in order";
    }
    ++n;
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Drew(const RecordingCanvas& canvas,
                                       const std::function<void()>& op) {
  return DrewInOrder(canvas, {op});
}

// All texts written with the system font, in order.
inline std::vector<std::string> LabelTexts(const RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const RecordedCall& c : canvas.CallsOf(CallKind::TextOut)) texts.push_back(c.text);
  return texts;
}

// A stroke font in which every code draws one stroke of its own, so texts differ on the canvas.
inline void InstallTestGlyphs() {
  for (int c = 0; c < 256; ++c) {
    for (GlyphRecord* table : {&RomansGlyphs[c], &GreeksGlyphs[c]}) {
      *table = GlyphRecord{};
      table->StrokeCount = 1;
      table->Advance = 100;
      table->X1[0] = uint8_t((c % 16) * 8);
      table->Y1[0] = uint8_t((c / 16) * 8);
      table->X2[0] = uint8_t(table == &GreeksGlyphs[c] ? 130 : 125);
      table->Y2[0] = 0;
    }
  }
}

// Program-start state of the section and the engine, a Polish decimal comma and the test glyphs.
inline void StartDrawingTest() {
  ResetSectionState();
  ResetDrawingState();
  DecimalSeparator = ',';
  InstallTestGlyphs();
}

// A preview of 200 pixels per cm that shows the sheet plane from x -5 to 45 cm; the centre is
// off the round numbers so that sheet positions do not fall on pixel boundaries.
inline void SetTestView() {
  ViewZoom = 5;
  ViewCenterX = 20.00123;
  ViewCenterY = -15.00177;
  ScreenHalfW = 5000;
  ScreenHalfH = 4000;
  PodgladWidth = 10000;
}

}  // namespace korvante::testing
