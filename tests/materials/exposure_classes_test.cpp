/*
 * Checks the exposure-class table from ExposureClasses(): eleven entries in a fixed order, each
 * with its minimum cover in millimetres, a cover allowance of 5 mm and description lines whose
 * last line names the recommended concrete grade. The second test compares the lines of single
 * entries character for character, so empty lines and trailing spaces are part of the data a
 * change must keep.
 */
#include "materials/MinimalnaGruboscOtulenia.h"

#include <gtest/gtest.h>

namespace korvante {
namespace {

TEST(ExposureClassesTest, ElevenClassesWithCoverAndRecommendedConcrete) {
  struct Row { const char* name; int cmin; const char* concrete; };
  const Row rows[] = {
      {"X0", 10, "B15"},  {"XC1", 15, "B20"}, {"XC2", 20, "B20"}, {"XC3", 20, "B25"},
      {"XC4", 25, "B30"}, {"XD1", 40, "B37"}, {"XD2", 40, "B37"}, {"XD3", 40, "B45"},
      {"XS1", 40, "B37"}, {"XS2", 40, "B45"}, {"XS3", 40, "B45"},
  };
  const auto& classes = ExposureClasses();
  // Asserting the size first stops the loop from reading past rows when the table grows or
  // shrinks.
  ASSERT_EQ(classes.size(), std::size(rows));
  for (size_t i = 0; i < classes.size(); ++i) {
    EXPECT_EQ(classes[i].name, rows[i].name);
    EXPECT_EQ(classes[i].cminMm, rows[i].cmin) << rows[i].name;
    EXPECT_EQ(classes[i].deltaCMm, 5) << rows[i].name;
    EXPECT_EQ(classes[i].lines.back(), std::string("Zalecana minimalna klasa betonu : ") + rows[i].concrete);
  }
}

TEST(ExposureClassesTest, LinesFollowThePatternWithTrailingBlanksKept) {
  // Index 1 is XC1 in the order the first test checks.
  const auto& xc1 = ExposureClasses()[1];
  const std::vector<std::string> expected = {
      "Rodzaj korozji : korozja wywo\u0142ana karbonatyzacj\u0105",
      "",
      "Opis \u015Brodowiska : ",
      "Suche lub stale mokre.",
      "",
      "Przyk\u0142ad wyst\u0119powania klas ekspozycji :",
      "Beton wewn\u0105trz budynk\u00F3w o niskiej wilgotno\u015Bci powietrza.",
      "Beton stale zanurzony w wodzie.",
      "",
      "Zalecana minimalna klasa betonu : B20",
  };
  EXPECT_EQ(xc1.lines, expected);
  const auto& xd3 = ExposureClasses()[7];
  // The trailing space after "morskiej" belongs to the stored text and must stay.
  EXPECT_EQ(xd3.lines[0], "Rodzaj korozji : korozja wywo\u0142ana chlorkami nie pochodz\u0105cymi z wody morskiej ");
  EXPECT_EQ(xd3.lines[7], "Nawierzchnie dr\u00F3g ");
  EXPECT_EQ(ExposureClasses()[9].lines[3], "Sta\u0142e zanu\u017Cenie");
  // X0 has 15 lines and XS1 (index 8) has 10, so the entries are not padded to one length.
  EXPECT_EQ(ExposureClasses()[0].lines.size(), 15u);
  EXPECT_EQ(ExposureClasses()[8].lines.size(), 10u);
}

}  // namespace
}  // namespace korvante
