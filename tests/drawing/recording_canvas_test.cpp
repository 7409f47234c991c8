/*
 * Checks three things about a recording canvas: it logs each call with the pen and font state of
 * that moment, a LineTo continues from the last segment's end, and text width counts characters,
 * so 4 at font height 10 give 20.
 */
#include <gtest/gtest.h>

#include "drawing/RecordingCanvas.h"

namespace korvante {
namespace {

TEST(RecordingCanvas, RecordsPositionsAndTheStateOfEachCall) {
  RecordingCanvas c;
  c.SetPenColour(kRed);
  c.SetPenWidth(3);
  Segment segs[] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
  c.Lines(segs, 2);
  c.SetPenWidth(0);
  c.LineTo(9, 9);
  std::vector<RecordedLine> expected = {
      {1, 2, 3, 4, kRed, 3}, {5, 6, 7, 8, kRed, 3}, {7, 8, 9, 9, kRed, 0}};
  EXPECT_EQ(c.RecordedLines(), expected);
  EXPECT_EQ(c.Count(CallKind::MoveTo), 2u);
}

TEST(RecordingCanvas, TextWidthCountsCharactersNotBytes) {
  RecordingCanvas c;
  c.SetFontHeight(10);
  EXPECT_EQ(c.TextWidth("Żółw"), 20);
  c.TextOut(4, 5, "Żółw");
  EXPECT_EQ(c.Calls().at(0).text, "Żółw");
  EXPECT_EQ(c.Calls().at(0).state.fontHeight, 10);
}

}  // namespace
}  // namespace korvante
