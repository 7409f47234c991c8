#include "core/calculation.h"

#include <gtest/gtest.h>

#include "materials/design_code.h"
#include "section_fixture.h"
#include "text/errors.h"

namespace korvante {
namespace {

using CalculationTest = SectionTest;

TEST_F(CalculationTest, ScaleFromTheComboBox) {
  EXPECT_FLOAT_EQ(ReadWindow().scale, 0.2f);
  W().SetText(Control::ComboSkala, "1");
  EXPECT_EQ(ReadWindow().scale, 1.0f);
  W().SetText(Control::ComboSkala, "0");
  EXPECT_THROW(ReadWindow(), ConversionError);
  W().SetText(Control::ComboSkala, "x");
  EXPECT_THROW(ReadWindow(), ConversionError);
  // A scale whose inverse is no float ends the reading like a result that is no number.
  W().SetText(Control::ComboSkala, "1e-300");
  EXPECT_THROW(ReadWindow(), CalculationError);
}

// The general method judges its own compression zone: the bars that the simplified pass laid out
// reach 35 kN/cm2 there but not a raised 50 kN/cm2.
TEST_F(CalculationTest, TheGeneralMethodChecksItsCompressionBarsYield) {
  in.h = 25, in.b = 25, in.cnom = 3.5f, in.fi2 = 1.6f, in.fi1 = 1.6f, in.Msd = 7000;
  SectionResult laidOut = CalculateSimplified(in);
  ASSERT_FALSE(laidOut.SingleReinforced);
  EXPECT_NO_THROW(CalculateGeneral(in, laidOut));
  laidOut.fyd = 50;
  try {
    const SectionResult general = CalculateGeneral(in, laidOut);
    ADD_FAILURE() << "xeff " << general.xeff;
  } catch (const LayoutError& e) {
    EXPECT_NE(std::string(e.what()).find("(\u03B5s2 = 3,5\u2030"), std::string::npos) << e.what();
  }
}

TEST_F(CalculationTest, ShortfallOnlyInTheDesignTask) {
  struct Case { float Msd; bool shortfall; };
  for (const Case& c : {Case{30000, true}, Case{25000, false}, Case{5000, false}}) {
    in.Msd = c.Msd;
    const SectionResult s = CalculateSimplified(in);
    EXPECT_EQ(Shortfall(Task::Design, s, PnB03264), c.shortfall) << c.Msd;
    EXPECT_FALSE(Shortfall(Task::Capacity, s, PnB03264));
  }
}

// Short only below Msd - 0.5 kNcm: finer than the sheets print, coarser than float rounding.
TEST_F(CalculationTest, ShortfallAllowsHalfAKilonewtonCentimetre) {
  in.Msd = 25000;
  SectionResult s = CalculateSimplified(in);
  const double mrd = DesignCapacity(s, PnB03264);
  for (const auto& [above, shortfall] : {std::pair{0.4, false}, {0.6, true}, {0.0, false}, {-100.0, false}}) {
    s.Msd = float(mrd + above);
    EXPECT_EQ(Shortfall(Task::Design, s, PnB03264), shortfall) << above;
  }
  // Single-reinforced: MrdC comes out as 27499.998 for 27500 kNcm, which is no shortfall.
  in.h = 85, in.b = 42, in.cnom = 3.5f, in.fiS = 1.2f, in.fi1 = 1.6f, in.fi2 = 1.8f, in.Msd = 27500;
  SetSteel("A-I", 21);
  s = CalculateSimplified(in);
  ASSERT_TRUE(s.SingleReinforced);
  EXPECT_FALSE(Shortfall(Task::Design, s, PnB03264));
}

// The capacity of the bars as laid out, from equilibrium (PN-B start section 20 x 40, B37, A-III).
// 300 kNm: 12 bars of 20 mm in d = 32.4 and 4 of 20 mm at a2 = 3.6: xeff = (37.699 - 12.566) x 35 / 40
// = 21.99 >= 2 a2, held at 0.53 x 32.4 = 17.172: MRd = 40 x 17.172 x 23.814 + 12.566 x 35 x 28.8
// = 29024 kNcm < 30000: short. 150 kNm, singly: 5 bars (15.708) give xeff = 13.744 in d = 35.6:
// MRd = 40 x 13.744 x 28.728 = 15793 kNcm, not the smaller MrdC of the design's own xeff.
TEST_F(CalculationTest, DesignCapacityOfTheBarsAsLaidOut) {
  struct Case {
    float Msd;
    double mrd;
    bool shortfall;
  };
  for (const Case& c : {Case{30000, 29024, true}, Case{15000, 15793, false}}) {
    in.Msd = c.Msd;
    const SectionResult s = CalculateSimplified(in);
    EXPECT_NEAR(DesignCapacity(s, PnB03264), c.mrd, 1) << c.Msd;
    EXPECT_EQ(Shortfall(Task::Design, s, PnB03264), c.shortfall) << c.Msd;
  }
}

// The general method's limit by the steel's name; a name in no table takes A-IIIN's, the least.
struct GeneralLimitCase { const char* steel; float lim; };
const GeneralLimitCase kGeneralLimits[] = {{"A-0", 0.787f},    {"A-I", 0.769f},    {"A-II", 0.693f}, {"A-III", 0.667f},
                                           {"A-IIIN", 0.625f}, {"a-iii", 0.625f}, {"", 0.625f}};

TEST_F(CalculationTest, GeneralLimitIsReadByTheSteelsName) {
  for (const GeneralLimitCase& c : kGeneralLimits) {
    W().SetText(Control::ComboStal, c.steel);
    EXPECT_EQ(ReadWindow().generalKsiLimit, c.lim) << c.steel;
  }
}

TEST_F(CalculationTest, GeneralLimit) {
  for (const GeneralLimitCase& c : kGeneralLimits) {
    SetSteel(c.steel, in.fyd);
    const SectionResult s = CalculateGeneral(in, CalculateSimplified(in));
    EXPECT_FALSE(s.SimplifiedPass);
    EXPECT_EQ(s.ksi_eff_lim, c.lim) << c.steel;
    EXPECT_FLOAT_EQ(s.xeff_lim, c.lim * s.d);
  }
}

TEST_F(CalculationTest, CapacityTaskReadsTheAreaLabelAndTheCount) {
  W().SetChecked(Control::RB_ObliczNosnosc, true);
  ASSERT_EQ(ChosenTask(W()), Task::Capacity);
  W().SetText(Control::E_IloscPretow, "2,5");
  EXPECT_THROW(ReadWindow(), ConversionError);
  W().SetText(Control::E_IloscPretow, "8");
  W().SetText(Control::L_PolePowierzchni, "25,13");
  const SectionInputs read = ReadWindow();
  ASSERT_EQ(read.task, Task::Capacity);
  EXPECT_EQ(read.barCount, 8);
  EXPECT_EQ(read.area, 25.13f);
}

TEST_F(CalculationTest, TheCapacityTaskTakesTheCountAndTheAreaGiven) {
  const SectionResult s = CalculateSimplified(CapacityInputs(8, 25.13f));
  EXPECT_EQ(s.n1, 8);
  EXPECT_EQ(s.As1, 25.13f);
}

TEST_F(CalculationTest, SimplifiedLimitsBySteelGrade) {
  struct Case { const char* steel; float lim; };
  for (const Case& c : {Case{"A-0", 0.63f}, Case{"A-I", 0.62f}, Case{"A-II", 0.55f}, Case{"A-III", 0.53f},
                        Case{"A-IIIN", 0.50f}, Case{"A-IIII", 0.50f}}) {
    SetSteel(c.steel, in.fyd);
    EXPECT_EQ(CalculateSimplified(in).ksi_eff_lim, c.lim) << c.steel;
  }
}

TEST_F(CalculationTest, ResultsThatAreNoNumbersEndTheCalculationWithAMessage) {
  // A zero strength divides by zero: no depth of the compression zone, or infinite areas.
  for (float SectionInputs::*strength : {&SectionInputs::fcd, &SectionInputs::fyd}) {
    SectionInputs zero = in;
    zero.*strength = 0;
    EXPECT_THROW(CalculateSimplified(zero), CalculationError);
  }
  in.fyd = 0;
  try {
    CalculateSimplified(in);
    FAIL();
  } catch (const CalculationError& e) {
    EXPECT_STREQ(e.what(), "Obliczenie nie daje wyniku liczbowego (As1): sprawd\u017A wymiary przekroju i "
                           "wytrzyma\u0142o\u015Bci materia\u0142\u00F3w");
  }
}

TEST_F(CalculationTest, InputsBeyondTheRangeOfTheirFieldsAreConversionErrors) {
  struct Case {
    Control control;
    const char* text;
  };
  // 1e39 cm exceeds a float; 1e37 kNm is 1e39 kNcm.
  for (const Case& c : {Case{Control::Wysokosc, "1e39"}, Case{Control::Moment_Msd, "-1e37"},
                        Case{Control::E_cnom, "1e300"}}) {
    SCOPED_TRACE(c.text);
    SectionTest::SetUp();
    W().SetText(c.control, c.text);
      W().SetChecked(Control::RB_ObliczNosnosc, true);
    EXPECT_THROW(ReadWindow(), ConversionError);
  }
  try {
    ReadWindow();
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "cnom [mm]: \u201E1e300\u201D \u2013 liczba poza zakresem");
  }
}

}  // namespace
}  // namespace korvante
