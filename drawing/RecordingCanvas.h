#pragma once
// A canvas for tests: records every drawing call with its device coordinates and the pen,
// brush and font current at that moment, as values that compare with ==.
#include <string>
#include <utility>
#include <vector>

#include "drawing/Canvas.h"

namespace korvante {

enum class CallKind { MoveTo, LineTo, Rectangle, Ellipse, TextOut, FocusRect };

struct CanvasState {
  Colour penColour = kBlack;
  int penWidth = 1;
  Colour brushColour = kWhite;
  BrushStyle brushStyle = BrushStyle::Solid;
  std::string fontFace;
  int fontHeight = 12;
  Colour fontColour = kBlack;
  bool operator==(const CanvasState&) const = default;
};

// LineTo: (x1, y1) is the position it starts from, (x2, y2) where it ends.
// MoveTo and TextOut: (x1, y1) only. Rectangle, Ellipse, FocusRect: the two corners.
struct RecordedCall {
  CallKind kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  CanvasState state;
  bool operator==(const RecordedCall&) const = default;
};

// A drawn line with its pen.
struct RecordedLine {
  int x1, y1, x2, y2;
  Colour colour;
  int width;
  bool operator==(const RecordedLine&) const = default;
};

class RecordingCanvas : public Canvas {
 public:
  // TextWidth counts charWidthPercent / 100 of the font height for each character.
  explicit RecordingCanvas(int charWidthPercent = 50) : charWidthPercent_(charWidthPercent) {}

  void SetPenColour(Colour c) override { state_.penColour = c; }
  void SetPenWidth(int w) override { state_.penWidth = w; }
  void SetBrushColour(Colour c) override { state_.brushColour = c; }
  void SetBrushStyle(BrushStyle s) override { state_.brushStyle = s; }
  void SetFontFace(const std::string& face) override { state_.fontFace = face; }
  void SetFontHeight(int h) override { state_.fontHeight = h; }
  void SetFontColour(Colour c) override { state_.fontColour = c; }

  Colour PenColour() const override { return state_.penColour; }
  int PenWidth() const override { return state_.penWidth; }
  Colour BrushColour() const override { return state_.brushColour; }
  BrushStyle BrushStyleNow() const override { return state_.brushStyle; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& utf8) override;
  int TextWidth(const std::string& utf8) override;
  void DrawFocusRect(int x1, int y1, int x2, int y2) override;

  void NoteStrokeText(const std::string& utf8, const Segment& inkBox) override {
    strokeTexts_.push_back({utf8, inkBox});
  }

  const std::vector<RecordedCall>& Calls() const { return calls_; }
  // The stroke texts drawn, each with its ink box (x1, y1 top left; x2, y2 bottom right).
  const std::vector<std::pair<std::string, Segment>>& StrokeTexts() const { return strokeTexts_; }
  const CanvasState& State() const { return state_; }
  // Every LineTo as a line from the position it started at.
  std::vector<RecordedLine> RecordedLines() const;
  std::vector<RecordedCall> CallsOf(CallKind kind) const;
  size_t Count(CallKind kind) const;
  void Clear() {
    calls_.clear();
    strokeTexts_.clear();
  }

 private:
  void Record(CallKind kind, int x1, int y1, int x2, int y2, const std::string& text = {});

  int charWidthPercent_;
  CanvasState state_;
  int posX_ = 0, posY_ = 0;
  std::vector<RecordedCall> calls_;
  std::vector<std::pair<std::string, Segment>> strokeTexts_;
};

}  // namespace korvante
