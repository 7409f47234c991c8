/*
 * Checks the strength tables, the fallbacks for unknown grade names and the exposure-class rules
 * against fixed expected values under both codes.
 */
#include "materials/check_rules.h"

#include <gtest/gtest.h>

#include "materials/cover_en.h"
#include "materials/design_code.h"
#include "materials/grades.h"

namespace korvante {
namespace {

// Every PN-B class: fck and fctd from the code's table; B65 and B70 from round(0.21 fck^(2/3), 1) / 1.5.
TEST(CheckRulesTest, PnBConcreteStrengths) {
  struct Row {
    const char* name;
    float fck;
    double fctd;
  };
  // B65 gives round(0.21 * 55^(2/3), 1) = 3.0, then 3.0 / 1.5 = 2.00; B70 gives round(3.22, 1) =
  // 3.2, kept as 3.2 / 1.5.
  const Row rows[] = {{"B15", 12, 0.73}, {"B20", 16, 0.87}, {"B25", 20, 1.00}, {"B30", 25, 1.20},
                      {"B37", 30, 1.33}, {"B45", 35, 1.47}, {"B50", 40, 1.67}, {"B55", 45, 1.80},
                      {"B60", 50, 1.93}, {"B65", 55, 2.00}, {"B70", 60, 3.2 / 1.5}};
  ASSERT_EQ(ConcreteStrengthTable.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(ConcreteStrengthTable[i].characteristic, rows[i].fck) << rows[i].name;
    EXPECT_NEAR(PnBFctd(rows[i].name, rows[i].fck), rows[i].fctd, 1e-12) << rows[i].name;
  }
  EXPECT_NEAR(PnBFctd("b20", 16), 0.87, 1e-12);  // looked up as the grade lists are
}

TEST(CheckRulesTest, SteelCharacteristicStrengthsAndTheFallbacks) {
  const std::pair<const char*, float> pnb[] = {{"A-0", 220}, {"A-I", 240}, {"A-II", 355}, {"A-III", 410}, {"A-IIIN", 490}};
  for (const auto& [name, fyk] : pnb) EXPECT_EQ(FindGrade(SteelStrengthTable, name)->characteristic, fyk) << name;
  // An unknown name falls back to the given value: 300 stays 300 under PN-B, becomes 300 * 1.15 =
  // 345 under EN, and the concrete 20 becomes 30.
  EXPECT_EQ(CharacteristicStrength(SteelStrengthTable, "X", 300, PnB03264.shear->stirrupSteelFactor), 300);
  EXPECT_NEAR(CharacteristicStrength(EnSteelStrengthTable, "X", 300, PnEn1992.shear->stirrupSteelFactor), 345, 1e-9);
  EXPECT_NEAR(CharacteristicStrength(ConcreteStrengthTable, "B99", 20, PnB03264.concreteFactor), 30, 1e-9);
}

TEST(CheckRulesTest, CrackLimitsAndChloridesByExposureClass) {
  for (const EnExposureClass& e : EnExposureClasses()) {
    const std::string name = e.name;
    // Only X0 and XC1 allow 0.4 mm; every other class expects 0.3.
    EXPECT_EQ(e.wmaxMm, name == "X0" || name == "XC1" ? 0.4 : 0.3) << name;
    // Chloride classes are those whose second letter is D or S.
    EXPECT_EQ(e.chlorides, name[1] == 'D' || name[1] == 'S') << name;
  }
  EXPECT_EQ(FindExposureClass("XC5"), nullptr);
  EXPECT_EQ(PnB03264.service, nullptr);  // no crack rules under PN-B
}

}  // namespace
}  // namespace korvante
