#include "materials/design_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "materials/cover_en.h"
#include "materials/limit_tables.h"
#include "text/numtext.h"

namespace korvante {
namespace {

class DesignCodeTest : public ::testing::Test {
 protected:
  void SetUp() override { DecimalSeparator = ','; }
  void TearDown() override { ResetActiveCode(); }
};

std::string TwoDecimals(double mpa) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", mpa);
  for (char* c = text; *c; ++c)
    if (*c == '.') *c = ',';
  return text;
}

TEST_F(DesignCodeTest, EnStrengthLabelsAreTheDesignValuesWithTwoDecimals) {
  ActiveCode = &PnEn1992;
  for (const GradeStrength& g : EnConcreteStrengthTable) {
    EXPECT_EQ(g.characteristic, std::stof(std::string(g.name).substr(1)));  // fck: the number before '/'
    EXPECT_EQ(ConcreteStrengthText(g.name), TwoDecimals(g.characteristic / 1.4)) << g.name;
  }
  for (const GradeStrength& g : EnSteelStrengthTable)
    EXPECT_EQ(SteelStrengthText(g.name), TwoDecimals(g.characteristic / 1.15)) << g.name;
  EXPECT_EQ(ConcreteStrengthText("c30/37"), "21,43");
  EXPECT_EQ(SteelStrengthText("b500sp"), "434,78");
  EXPECT_EQ(SteelStrengthText("B400B"), "347,83");
  EXPECT_EQ(ConcreteStrengthText("B37"), std::nullopt);
  EXPECT_EQ(SteelStrengthText("A-III"), std::nullopt);
}

TEST_F(DesignCodeTest, ListsAndStartGradesFollowTheActiveCode) {
  struct Case { const DesignCode* code; std::vector<std::string> concrete, steel; const char* start[3]; };
  const Case cases[] = {
      {&PnB03264,
       {"B15", "B20", "B25", "B30", "B37", "B45", "B50", "B55", "B60"},
       {"A-0", "A-I", "A-II", "A-III", "A-IIIN"},
       {"B37", "A-III", "A-0"}},
      {&PnEn1992,
       {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"},
       {"B500SP", "B500A", "B500B", "B500C", "B400A", "B400B", "B400C"},
       {"C30/37", "B500SP", "B500SP"}},
  };
  for (const Case& c : cases) {
    ActiveCode = c.code;
    EXPECT_EQ(ConcreteComboItems(), c.concrete);
    EXPECT_EQ(SteelComboItems(), c.steel);
    EXPECT_STREQ(c.code->startConcrete, c.start[0]);
    EXPECT_STREQ(c.code->startSteel, c.start[1]);
    EXPECT_STREQ(c.code->startStirrupSteel, c.start[2]);
    EXPECT_EQ(FindCodeByListName(c.code->listName), c.code);
    EXPECT_EQ(FindCodeByCalcName(c.code->calcName), c.code);
  }
  EXPECT_EQ(FindCodeByListName("PN-EN"), nullptr);
  EXPECT_EQ(FindCodeByCalcName("PN-EN 1992-1-1"), nullptr);
}

TEST_F(DesignCodeTest, KsiLimitsOfBothCodes) {
  struct Case { const DesignCode* code; const char* steel; float fydKNcm2; double simplified, general; };
  const Case cases[] = {
      {&PnEn1992, "B500SP", 43.478f, 0.4935, 0.6169},
      {&PnEn1992, "B500C", 43.478f, 0.4935, 0.6169},
      {&PnEn1992, "B400A", 34.783f, 0.5344, 0.6680},
      {&PnEn1992, "any", 40.0f, 0.8 * 3.5 / 5.5, 3.5 / 5.5},  // from the fyd in use, not the name
      {&PnB03264, "A-0", 19.0f, 0.63, 0.787},
      {&PnB03264, "A-IIIN", 42.0f, 0.50, 0.625},
      {&PnB03264, "B500SP", 43.478f, 0.50, 0.625},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.code->simplifiedKsiLimit(c.steel, c.fydKNcm2), c.simplified, 5e-5) << c.steel;
    EXPECT_NEAR(c.code->generalKsiLimit(c.steel, c.fydKNcm2), c.general, 5e-5) << c.steel;
  }
}

// Compression bars at a2 = 4.9 cm reach fyd: under PN-B the block needs xeff >= 2 a2; otherwise
// 3.5 per mille at the face gives fyd / Es at the bars, x = xeff / 0.8 for PN-EN's block.
TEST_F(DesignCodeTest, CompressionBarsReachTheYieldStrengthByEachCodesRule) {
  struct Case { const CompressionYieldRule* rule; double x, fyd; bool reached; };
  const Case cases[] = {
      {&PnB03264.simplifiedYield, 9.80, 35.0, true},
      {&PnB03264.simplifiedYield, 9.79, 35.0, false},
      {&PnB03264.simplifiedYield, 9.80, 43.478, true},  // the strength plays no part in PN-B's block
      // 3.5 (x - 4.9) / x = 2.1739: x = 12.93 cm
      {&PnB03264.generalYield, 12.94, 43.478, true},
      {&PnB03264.generalYield, 12.92, 43.478, false},
      {&PnB03264.generalYield, 9.81, 35.0, true},  // fyd / Es = 1.75 per mille: x = 2 a2
      {&PnEn1992.generalYield, 12.94, 43.478, true},
      {&PnEn1992.generalYield, 12.92, 43.478, false},
      {&PnEn1992.simplifiedYield, 0.8 * 12.94, 43.478, true},  // xeff about 2.11 a2 for B500
      {&PnEn1992.simplifiedYield, 0.8 * 12.92, 43.478, false},
      {&PnEn1992.simplifiedYield, 0.8 * 9.76, 34.783, true},  // B400: x = 9.74 cm
      {&PnEn1992.simplifiedYield, 0.8 * 9.72, 34.783, false},
      {&PnEn1992.generalYield, 0, 43.478, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.rule->reached(c.x, 4.9, c.fyd), c.reached) << c.x << " " << c.fyd;
  EXPECT_STREQ(PnB03264.simplifiedYield.failure, "xeff < 2\u00B7a2");
}

// The general method's capacity asks the strain plane at failure: PN-EN's face always at 3.5 per
// mille; PN-B's below xi = 0.259 pivots on 10 per mille in the steel, the face at 10 xi / (1 - xi).
TEST_F(DesignCodeTest, CompressionBarsYieldInEachCodesStrainPlane) {
  struct Case { const DesignCode* code; double ksi, d, a2, fyd; bool reached; };
  const Case cases[] = {
      {&PnEn1992, 0.2588, 50, 4.9, 43.478, true},   // x = 12.94: 3.5 x 8.04 / 12.94 = 2.175 >= 2.174
      {&PnEn1992, 0.2584, 50, 4.9, 43.478, false},  // x = 12.92: 2.173
      {&PnB03264, 0.25, 100, 4.9, 34.783, true},    // face 3.333: 3.333 x 20.1 / 25 = 2.68
      {&PnB03264, 0.25, 100, 12, 34.783, false},    // 3.333 x 13 / 25 = 1.733 < 1.739 (3.5 at the face: 1.82)
      {&PnB03264, 0.26, 100, 12, 34.783, true},     // above the pivot the face is at 3.5: 3.5 x 14 / 26 = 1.885
      {&PnB03264, 0, 100, 4.9, 34.783, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReachesYieldInPlane(c.code->strain, c.ksi, c.d, c.a2, c.fyd), c.reached) << c.ksi << " " << c.a2;
}

TEST_F(DesignCodeTest, EnCoefficientLawIsTheUltimateFaceRangeForEveryKsi) {
  for (float ksi : {0.05f, 0.167f, 0.2f, 0.259f, 0.4f, 0.6169f, 1.0f}) {
    const double x = ksi;
    EXPECT_NEAR(PnEn1992.law->omega(ksi), 17 * x / 21, 1e-6) << ksi;
    EXPECT_NEAR(PnEn1992.law->zeta(ksi), 1 - 99 * x / 238, 1e-6) << ksi;
    EXPECT_NEAR(PnEn1992.law->mu(ksi), 17 * x / 21 * (1 - 99 * x / 238), 1e-6) << ksi;
  }
  // Below 0.259 PN-B's law pivots on the steel strain and differs.
  EXPECT_GT(std::fabs(PnB03264.law->omega(0.1f) - PnEn1992.law->omega(0.1f)), 0.01);
  EXPECT_FLOAT_EQ(PnB03264.law->omega(0.4f), PnEn1992.law->omega(0.4f));
}

TEST(EnCoverTest, MinimumCoverForDurabilityByStructuralClass) {
  const char* names[] = {"X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
  const int s1[] = {10, 10, 10, 10, 15, 20, 25, 30, 20, 25, 30};
  const int s4[] = {10, 15, 25, 25, 30, 35, 40, 45, 35, 40, 45};
  const int s6[] = {20, 25, 35, 35, 40, 45, 50, 55, 45, 50, 55};
  ASSERT_EQ(EnExposureClasses().size(), 11u);
  for (int i = 0; i < 11; ++i) {
    EXPECT_STREQ(EnExposureClasses()[i].name, names[i]);
    EXPECT_EQ(EnCminDur(names[i], 1), s1[i]) << names[i];
    EXPECT_EQ(EnCminDur(names[i], 4), s4[i]) << names[i];
    EXPECT_EQ(EnCminDur(names[i], 6), s6[i]) << names[i];
  }
  EXPECT_EQ(EnCminDur("XF1", 4), -1);
}

TEST(EnCoverTest, NominalCoverToTheStirrups) {
  struct Case { const char* cls; int sClass; double stirrup, bar, dgCm, dev; int cnom; };
  const Case cases[] = {
      {"XC1", 4, 6, 20, 1.6, 10, 25},   // durability: 15 + 10 for the stirrups; bar 20 + 10 - 6 = 24
      {"XC3", 4, 8, 16, 1.6, 10, 35},   // 25 + 10
      {"X0", 1, 6, 32, 1.6, 10, 36},    // the bar governs: 32 + 10 - 6
      {"X0", 1, 12, 10, 1.6, 10, 22},   // the stirrup governs: 12 + 10
      {"X0", 4, 6, 32, 4.0, 10, 41},    // dg over 32 mm adds 5 mm to the bar's: 37 + 10 - 6
      {"X0", 4, 6, 32, 3.2, 10, 36},    // dg of exactly 32 mm adds nothing
      {"X0", 1, 12, 10, 4.0, 10, 27},   // and 5 mm to the stirrups': 12 + 5 + 10
      {"XS3", 6, 6, 20, 1.6, 5, 60},    // 55 + 5
      {"XC2", 4, 6, 20, 1.6, 7.5, 33},  // 32.5 rounded up
  };
  for (const Case& c : cases) {
    EnCoverInput in;
    in.exposureClass = c.cls, in.structuralClass = c.sClass, in.stirrupMm = c.stirrup;
    in.largestBarMm = c.bar, in.aggregateCm = c.dgCm, in.deltaCdevMm = c.dev;
    EXPECT_EQ(ComputeEnCover(in).cnom, c.cnom) << c.cls << " S" << c.sClass << " bar " << c.bar;
  }
  EnCoverInput in;
  in.exposureClass = "XC4", in.stirrupMm = 8, in.largestBarMm = 25, in.aggregateCm = 1.6;
  const EnCoverWorking w = ComputeEnCover(in);
  EXPECT_EQ(w.cminDur, 30);
  EXPECT_EQ(w.cminBStirrup, 8);
  EXPECT_EQ(w.cminBBar, 25);
  EXPECT_EQ(w.cnomStirrup, 40);
  EXPECT_EQ(w.cnomBar, 40);
  EXPECT_EQ(w.cnom, 40);
  in.structuralClass = 7;
  EXPECT_THROW(ComputeEnCover(in), std::invalid_argument);
  in.structuralClass = 4, in.exposureClass = "XA1";
  EXPECT_THROW(ComputeEnCover(in), std::invalid_argument);
}

TEST(EnCoverTest, StructuralClassFromS4) {
  struct Case { const char* cls; double fck; bool life100, slab, quality; int result; };
  const Case cases[] = {
      {"XC1", 25, false, false, false, 4},  // below C30/37: no step
      {"XC1", 30, false, false, false, 3},  // C30/37 reaches the limit of XC1
      {"XC3", 30, false, false, false, 4},  // XC3 asks for C35/45
      {"XC4", 40, true, false, false, 5},   // 100 years +2, C40/50 -1
      {"XS3", 45, false, true, true, 1},    // three steps down from S4
      {"X0", 50, false, true, true, 1},     // never below S1
      {"XD3", 35, true, false, false, 6},   // 100 years, below C45/55
  };
  for (const Case& c : cases) {
    StructuralClassInput in;
    in.exposureClass = c.cls, in.fck = c.fck, in.life100Years = c.life100, in.slab = c.slab;
    in.qualityControl = c.quality;
    EXPECT_EQ(RecommendStructuralClass(in).result, c.result) << c.cls << " fck " << c.fck;
  }
  EXPECT_EQ(StrengthClassLimitFck("XS1"), 40);
  EXPECT_EQ(StrengthClassLimitFck("XA1"), 0);
}

}  // namespace
}  // namespace korvante
