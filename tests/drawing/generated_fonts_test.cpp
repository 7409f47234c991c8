// The font files that the build generates beside the program.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/drawing_engine.h"
#include "text/numtext.h"

namespace korvante {
namespace {

class GeneratedFontsTest : public ::testing::Test {
 protected:
  // Loaded once for the whole suite from the font files beside the program. The tables are reset
  // first so earlier tests leave nothing behind.
  static void SetUpTestSuite() {
    ResetGlyphTables();
    LoadStrokeFonts();
  }
  static void TearDownTestSuite() { ResetGlyphTables(); }

  static const GlyphRecord& Latin(const std::string& utf8) {
    // Maps a UTF-8 letter to its CP1250 byte, which indexes the table; an empty conversion throws
    // from at(0).
    return RomansGlyphs[static_cast<unsigned char>(Utf8ToCp1250(utf8).at(0))];
  }
  static int Top(const GlyphRecord& g) {
    int top = 0;
    // Highest y over both ends of every stroke; a glyph with no strokes gives 0.
    for (int k = 0; k < g.StrokeCount; ++k) top = std::max({top, int(g.Y1[k]), int(g.Y2[k])});
    return top;
  }
  static int Bottom(const GlyphRecord& g) {
    int bottom = 255;
    // Lowest y, starting at 255 so that any stroke lowers it; a glyph with no strokes gives 255.
    for (int k = 0; k < g.StrokeCount; ++k) bottom = std::min({bottom, int(g.Y1[k]), int(g.Y2[k])});
    return bottom;
  }
};

TEST_F(GeneratedFontsTest, EverySheetCharacterHasAGlyphAndAnAdvance) {
  const std::string chars =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789=*().,-_[]/%:;+"
      "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
  // Iterates over CP1250 bytes, so each Polish letter is checked as one code.
  for (unsigned char code : Utf8ToCp1250(chars)) {
    SCOPED_TRACE(int(code));
    EXPECT_GT(RomansGlyphs[code].StrokeCount, 0);
    EXPECT_LE(RomansGlyphs[code].StrokeCount, 150);
    EXPECT_GT(RomansGlyphs[code].Advance, 20.0f);
    EXPECT_LT(RomansGlyphs[code].Advance, 160.0f);
    EXPECT_GT(GreeksGlyphs[code].StrokeCount, 0);
  }
  // A space draws nothing, yet still advances the pen.
  EXPECT_EQ(RomansGlyphs[' '].StrokeCount, 0);
  EXPECT_GT(RomansGlyphs[' '].Advance, 20.0f);
}

TEST_F(GeneratedFontsTest, GlyphCellIsAbout100UnitsWithCapitalsOnACommonBaseline) {
  // H's lowest point is the baseline the other characters are compared with.
  const int baseline = Bottom(Latin("H"));
  for (const char* c : {"H", "E", "M", "1", "4", "x", "k"}) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(Bottom(Latin(c)), baseline, 1);
  }
  EXPECT_NEAR(Top(Latin("H")) - baseline, 66, 2);
  // Ż's accent reaches the top of the cell, about 100 units up.
  EXPECT_NEAR(Top(Latin("Ż")), 100, 4);
  // Descenders stay inside the record: the baseline is raised above them.
  EXPECT_EQ(Bottom(Latin("g")), 0);
  EXPECT_LT(Bottom(Latin("ą")), baseline);
  // Accents stand above the letters they belong to.
  EXPECT_GT(Top(Latin("Ó")), Top(Latin("O")));
  EXPECT_GT(Top(Latin("ż")), Top(Latin("z")));
  // Ł's bar adds strokes to L.
  EXPECT_GT(Latin("Ł").StrokeCount, Latin("L").StrokeCount);
}

TEST_F(GeneratedFontsTest, GreekFileCarriesGreekLettersAndTheLatinSigns) {
  for (char c : std::string("0123456789=(),.-")) {
    EXPECT_EQ(GreeksGlyphs[int(c)].StrokeCount, RomansGlyphs[int(c)].StrokeCount) << c;
  }
  // Phi, xi, omega, zeta and mu differ from the Latin letters they stand on.
  for (char c : std::string("Fxwzm")) {
    const GlyphRecord &g = GreeksGlyphs[int(c)], &l = RomansGlyphs[int(c)];
    EXPECT_GT(g.StrokeCount, 0) << c;
    // A Greek glyph counts as different when its stroke count or its X1 ends differ from the Latin
    // glyph at the same code.
    EXPECT_FALSE(g.StrokeCount == l.StrokeCount && std::equal(g.X1, g.X1 + g.StrokeCount, l.X1))
        << c;
  }
}

}  // namespace
}  // namespace korvante
