#include "sheets/title_block.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/sheets/sheet_fixture.h"

namespace korvante::testing {
namespace {

class TitleBlockTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    SheetW = 20.5;
    SheetH = 28.5;
  }
};

size_t Chars(const std::string& utf8) {
  return size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Each field's text, cut with "…" where it would run into the next field (at 45 % of the font's
// height a character, as the sheets' narrowed font writes it at the most).
TEST_F(TitleBlockTest, FieldsKeepToTheirCellsAndLongTextsAreCut) {
  const std::string longName(200, 'W'), polish = "Hala magazynowa \u017Ar\u00F3d\u0142o \u0141\u00F3d\u017A";
  std::string longPolish;
  for (int i = 0; i < 20; ++i) longPolish += "\u017C\u00F3\u0142w ";
  const struct {
    std::string given, shownStart;
    bool cut;
  } cases[] = {{"", "Projekt:", false},
               {polish, "Projekt: " + polish, false},
               {longName, "Projekt: WWWW", true},
               {longPolish, "Projekt: \u017C\u00F3\u0142w", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    screen.Clear();
    DrawTitleBlock({c.given, longPolish, longName, "15.12.2026"}, 2, 3, true, false, 22.5, 0);
    const std::vector<RecordedCall> texts = screen.CallsOf(CallKind::TextOut);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[3].text, "Data: 15.12.2026");
    EXPECT_EQ(texts[4].text, "Arkusz 2/3");
    const std::string& shown = texts[0].text;
    EXPECT_EQ(shown.rfind(c.shownStart, 0), 0u) << shown;
    EXPECT_EQ(shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "\u2026") == 0, c.cut) << shown;
    // The projekt's and element's fields end at the first rule across the frame, the projektant's at
    // the frame's right side.
    const SheetBox box = TitleBlockBox(22.5, 0);
    const int right = SheetToScreenX(box.right);
    int rule = right;
    for (const RecordedLine& l : screen.RecordedLines())
      if (l.x1 == l.x2 && l.x1 > SheetToScreenX(box.left)) rule = std::min(rule, l.x1);
    for (const auto& [t, end] : {std::pair{texts[0], rule}, std::pair{texts[2], rule}, std::pair{texts[1], right}})
      EXPECT_LT(t.x1 + int(Chars(t.text) * t.state.fontHeight * 45 / 100), end) << t.text;
  }
}

// The cut follows the widths of the device that draws it: on paper the printer's, whose narrower
// characters keep more of a long name.
TEST_F(TitleBlockTest, TheDrawingDeviceMeasuresTheCut) {
  const std::string name(200, 'W');
  RecordingCanvas narrow(25);
  PrinterCanvas = &narrow;
  PrinterDpiX = PrinterDpiY = 300;
  PrinterPxPerCmX = PrinterPxPerCmY = 300 / 2.54;
  DrawTitleBlock({name, "", "", ""}, 1, 2, true, true, 0, 0);
  const std::string onScreen = screen.CallsOf(CallKind::TextOut).at(0).text;
  const std::string onPaper = narrow.CallsOf(CallKind::TextOut).at(0).text;
  EXPECT_EQ(onScreen, onPaper);  // one cut for both devices of one drawing
  screen.Clear();
  DrawTitleBlock({name, "", "", ""}, 1, 2, true, false, 0, 0);
  const std::string screenOnly = screen.CallsOf(CallKind::TextOut).at(0).text;
  EXPECT_GT(Chars(onPaper), Chars(screenOnly) * 3 / 2) << onPaper << "\n" << screenOnly;
}

TEST(TodayTextTest, IsDayMonthYear) {
  EXPECT_THAT(TodayText(), ::testing::MatchesRegex("[0-3][0-9]\\.[01][0-9]\\.2[0-9][0-9][0-9]"));
}

}  // namespace
}  // namespace korvante::testing
