#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/numeric.h"
#include "core/general_method.h"
#include "core/section_shape.h"
#include "materials/coefficient_laws.h"
#include "materials/design_code.h"
#include "section_fixture.h"

namespace korvante {
namespace {

// A T in the window's texts under a code, its strengths typed, one row of tension bars at d = h - a1.
struct TeeCase {
  const DesignCode* code;
  const char *concrete, *fcd, *steel, *fyd;
  const char *h, *bw, *beff, *hf, *cnom, *fi1, *fiS, *moment;
};

class TeeTest : public SectionTest {
 protected:
  void SetTee(const TeeCase& c) {
    W().SetText(Control::ComboNorma, c.code->listName);
    W().SetText(Control::ComboBeton, c.concrete);
    W().SetText(Control::wyt_bet, c.fcd);
    W().SetText(Control::ComboStal, c.steel);
    W().SetText(Control::Wyt_stal, c.fyd);
    W().SetText(Control::ComboPrzekroj, "teowy");
    W().SetText(Control::Wysokosc, c.h);
    W().SetText(Control::Szerokosc, c.bw);
    W().SetText(Control::E_beff, c.beff);
    W().SetText(Control::E_hf, c.hf);
    W().SetText(Control::E_cnom, c.cnom);
    W().SetText(Control::ComboSrednicaD, c.fi1);
    W().SetText(Control::ComboStrzemiona, c.fiS);
    W().SetText(Control::Moment_Msd, c.moment);
    in = ReadWindow();
  }
  // The record both methods start from at the inputs' d, the general one at its own limit.
  SectionResult Started(bool general) {
    const SectionInputs in = ReadWindow();
    SectionResult s = StartSection(in);
    if (general) s.ksi_eff_lim = in.generalKsiLimit;
    return s;
  }
  // The simplified design's zone and areas at the inputs' d.
  SectionResult BlockDesign() {
    SectionResult s = Started(false);
    ComputeXeff(s);
    if (s.SingleReinforced)
      SingleReinforcementAreas(s);
    else
      DoubleReinforcementAreas(s);
    return s;
  }
  SectionResult GeneralDesignAtD() {
    SectionResult s = Started(true);
    GeneralDesign(s, *ReadWindow().code);
    return s;
  }
};

// PN-EN C25/30, B500: 120 x 10 over 30 x 50 at d = 45 cm, 250 kNm in the flange; 80 x 8 over
// 25 x 60 at d = 55 cm, 600 kNm into the web. PN-B B25, A-III: 125 x 10 at d = 40.5 cm, 69.82 kNm.
const TeeCase kEnInFlange = {&PnEn1992, "C25/30", "17,857", "B500SP", "434,78",
                             "50", "30", "120", "10", "29,5", "25", "8", "250"};
const TeeCase kEnInWeb = {&PnEn1992, "C25/30", "17,857", "B500SP", "434,78",
                          "60", "25", "80", "8", "29,5", "25", "8", "600"};
const TeeCase kPnB = {&PnB03264, "B25", "13,3", "A-III", "350", "45", "25", "125", "10", "29", "20", "6", "69,82"};

TEST_F(TeeTest, TheWorkedValuesOfBothMethods) {
  const struct {
    TeeCase tee;
    double d, xeff, As1, As1General;
    int bars;  // of the tension diameter, for the capacities
    double MRd, MRdGeneral;  // 0: not pinned
  } cases[] = {
      {kEnInFlange, 45, 2.67, 13.17, 0, 3, 27860, 0},
      {kEnInWeb, 55, 8.82, 27.13, 27.18, 6, 64540, 64450},
      {kPnB, 40.5, 1.05, 4.99, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SetTee(c.tee);
    const std::string name = std::string(c.tee.code->calcName) + " " + c.tee.moment;
    SectionResult s = BlockDesign();
    EXPECT_FLOAT_EQ(s.d, c.d) << name;
    EXPECT_NEAR(s.xeff, c.xeff, 0.005 * c.xeff) << name;
    EXPECT_NEAR(s.As1, c.As1, 0.005 * c.As1) << name;
    EXPECT_TRUE(s.SingleReinforced) << name;
    SectionResult g = GeneralDesignAtD();
    if (c.As1General > 0) {
      EXPECT_NEAR(g.As1, c.As1General, 0.005 * c.As1General) << name;
    }
    // The zone's moment about the bars is the design moment within 0.01 %.
    EXPECT_NEAR(ShapeOf(g).LawMoment(g.mx, g.d, g.fcd), g.Msd, 1e-4 * g.Msd) << name;
    if (c.bars == 0) continue;
    s.n1 = g.n1 = c.bars;
    EXPECT_NEAR(DesignCapacity(s, *c.tee.code), c.MRd, 0.005 * c.MRd) << name;
    if (c.MRdGeneral > 0) {
      EXPECT_NEAR(GeneralDesignCapacity(g, *c.tee.code), c.MRdGeneral, 0.005 * c.MRdGeneral) << name;
    }
  }
}

// Where the zone stays in the flange the T is the rectangle beff wide, to 0.1 %.
TEST_F(TeeTest, AZoneInTheFlangeIsTheRectangleOfTheFlangesWidth) {
  for (const char* moment : {"50", "150", "250", "400"}) {
    SetTee(kEnInFlange);
    W().SetText(Control::Moment_Msd, moment);
    SectionResult tee = BlockDesign();
    ASSERT_LE(tee.xeff, 10) << moment;
    W().SetText(Control::ComboPrzekroj, "prostokatny");
    W().SetText(Control::Szerokosc, "120");
    SectionResult rectangle = BlockDesign();
    EXPECT_NEAR(tee.xeff, rectangle.xeff, 1e-3 * rectangle.xeff) << moment;
    EXPECT_NEAR(tee.As1, rectangle.As1, 1e-3 * rectangle.As1) << moment;
    tee.n1 = rectangle.n1 = 4;
    const double MRd = DesignCapacity(rectangle, PnEn1992);
    EXPECT_NEAR(DesignCapacity(tee, PnEn1992), MRd, 1e-3 * MRd) << moment;
  }
}

// A T whose flange is as wide as its web is found by its own bisection: its relative moment is
// the rectangle's to 0.01 %, where the rectangle's own search stops within 0.001 of mu.
TEST_F(TeeTest, AFlangeAsWideAsTheWebIsTheRectangleByBisection) {
  for (const DesignCode* code : DesignCodes())
    for (float Msd : {3000.0f, 15000.0f, 30000.0f}) {
      SetTee(kEnInFlange);
      W().SetText(Control::ComboNorma, code->listName);
      SectionResult tee = Started(true);
      tee.Msd = Msd;
      tee.beff = tee.b;
      SectionResult rectangle = tee;
      rectangle.hf = 0;
      GeneralDesign(tee, *code);
      GeneralDesign(rectangle, *code);
      const double mu = ShapeOf(tee).RelativeMoment(Msd, tee.d, tee.fcd);
      EXPECT_NEAR(code->law->mu(tee.ksi_eff), mu, 1e-4 * mu) << code->calcName << " " << Msd;
      EXPECT_NEAR(tee.wx, code->law->omega(tee.ksi_eff), 1e-6) << code->calcName << " " << Msd;
      EXPECT_NEAR(code->law->mu(rectangle.ksi_eff), mu, 0.001) << code->calcName << " " << Msd;
    }
}

// The designed bars carry the moment by both methods, in the flange, in the web and with As2.
TEST_F(TeeTest, TheDesignedBarsCarryTheMoment) {
  const std::pair<TeeCase, std::vector<const char*>> cases[] = {
      {kEnInFlange, {"30", "300", "700"}}, {kEnInWeb, {"100", "600", "940"}}, {kPnB, {"30", "69,82", "400"}}};
  int doubly = 0;
  for (const auto& [tee, moments] : cases)
    for (const char* moment : moments) {
      SetTee(tee);
      W().SetText(Control::Moment_Msd, moment);
      const std::string name = std::string(tee.code->calcName) + " " + tee.beff + " " + moment;
      const SectionInputs in = ReadWindow();
      const SectionResult s = CalculateSimplified(in);
      EXPECT_FALSE(Shortfall(Task::Design, s, *in.code)) << name;
      const SectionResult g = CalculateGeneral(in, s);
      EXPECT_GE(GeneralDesignCapacity(g, *in.code), g.Msd - kShortfallToleranceKNcm) << name;
      // Beyond the limit the T's zone at the limit and As2 carry it together.
      if (!s.SingleReinforced) {
        ++doubly;
        EXPECT_NEAR(s.Mc + s.As2 * s.fyd * (s.d - s.a2), s.Msd, 1e-4 * s.Msd) << name;
      }
    }
  EXPECT_GT(doubly, 0);
}

// The capacity of given bars in a T: the block's force is the bars' and its moment MRd.
TEST_F(TeeTest, TheCapacityTaskOfATee) {
  SetTee(kEnInWeb);
  const float area = float(6 * BarArea(2.5f));
  const SectionInputs in = CapacityInputs(6, area);
  const SectionResult s = CalculateSimplified(in);
  const SectionShape shape = ShapeOf(s);
  EXPECT_GT(s.xeff, 8);
  EXPECT_NEAR(shape.BlockForce(s.fcd, s.xeff), area * s.fyd, 1e-4 * area * s.fyd);
  EXPECT_NEAR(s.Msd, shape.BlockMoment(s.fcd, s.xeff, s.d), 1e-4 * s.Msd);
  const SectionResult g = CalculateGeneral(in, s);
  EXPECT_NEAR(ShapeOf(g).LawForce(g.wx, g.d, g.fcd), area * g.fyd, 1e-4 * area * g.fyd);
  EXPECT_NEAR(g.xeff, g.ksi_eff * g.d, 1e-4);
}

// A rectangle reads no flange, not even under a negative moment; a T's flange goes down to its bars.
TEST_F(TeeTest, TheFlangesInputsAreReadOnlyForATee) {
  W().SetText(Control::E_beff, "abc");
  W().SetText(Control::Moment_Msd, "-50");
  const SectionInputs rectangle = ReadWindow();
  EXPECT_EQ(rectangle.hf, 0);
  EXPECT_FALSE(ShapeOf(StartSection(rectangle)).IsTee());
  // h 40 less cnom 2, stirrups 0.6, a bar 2 and its spacing 2: the deepest flange is 33.4 cm.
  W() = TextWindow();
  W().SetText(Control::ComboPrzekroj, "teowy");
  W().SetText(Control::E_hf, "33,4");
  EXPECT_FLOAT_EQ(ReadWindow().hf, 33.4f);
  EXPECT_EQ(ReadWindow().beff, 60);
  // The capacity task has no moment to refuse.
  W().SetText(Control::Moment_Msd, "-50");
  W().SetChecked(Control::RB_ObliczNosnosc, true);
  EXPECT_FLOAT_EQ(ReadWindow().hf, 33.4f);
}

}  // namespace
}  // namespace korvante
