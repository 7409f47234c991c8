/*
 * Checks the grade lookups: a concrete name gives its design strength as text with one decimal and
 * the global DecimalSeparator, a steel name gives a whole number, and any other name gives
 * std::nullopt. Names match regardless of letter case, but a trailing space or an unknown grade
 * does not match.
 */
#include "materials/grades.h"

#include <gtest/gtest.h>

#include "text/numtext.h"

namespace korvante {
namespace {

TEST(GradesTest, ConcreteLookup) {
  DecimalSeparator = ',';
  struct Case { const char* name; std::optional<std::string> text; };
  const Case cases[] = {
      {"B15", "8,0"}, {"B37", "20,0"}, {"b37", "20,0"}, {"B60", "33,3"}, {"B65", "36,7"}, {"b70", "40,0"},
      {"B37 ", std::nullopt}, {"B40", std::nullopt}, {"B4", std::nullopt}, {"", std::nullopt}, {"A-0", std::nullopt},
  };
  // B65 and B70 resolve although the drop-down list ends at B60, so the lookup knows more grades
  // than the list offers.
  for (const Case& c : cases) EXPECT_EQ(ConcreteStrengthText(c.name), c.text) << c.name;
  // DecimalSeparator is global, so it is set back to ',' at the end for tests that run later.
  DecimalSeparator = '.';
  EXPECT_EQ(ConcreteStrengthText("B20"), "10.6");
  DecimalSeparator = ',';
}

TEST(GradesTest, SteelLookup) {
  struct Case { const char* name; std::optional<std::string> text; };
  const Case cases[] = {
      {"A-0", "190"}, {"A-I", "210"}, {"A-II", "310"}, {"A-III", "350"}, {"A-IIIN", "420"},
      {"a-iiin", "420"}, {"A-IIII", std::nullopt}, {"A-III ", std::nullopt}, {"B37", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SteelStrengthText(c.name), c.text) << c.name;
}

TEST(GradesTest, DropDownListsAndCapitals) {
  const std::vector<std::string> concrete = ConcreteComboItems();
  ASSERT_EQ(concrete.size(), 9u);
  EXPECT_EQ(concrete.front(), "B15");
  EXPECT_EQ(concrete[4], "B37");
  EXPECT_EQ(concrete.back(), "B60");
  EXPECT_EQ(SteelComboItems(), (std::vector<std::string>{"A-0", "A-I", "A-II", "A-III", "A-IIIN"}));
  // Only ASCII letters are raised: the Polish letter stays as it is, while "a", "b" and "z" become
  // capitals.
  EXPECT_EQ(UpperAsciiLetters("a-iii b\u0105 z "), "A-III B\u0105 Z ");
}

}  // namespace
}  // namespace korvante
