#include <gtest/gtest.h>

#include <string>

#include "core/numeric.h"
#include "core/deflection.h"
#include "core/scoped_value.h"
#include "core/section_checks.h"
#include "materials/deflection_rule.h"
#include "materials/design_code.h"
#include "text/errors.h"
#include "text/numtext.h"

namespace korvante {
namespace {

// b 30, h 50, d 45 cm, 3 bars 20 mm in one row (9.4248 cm2), no top bars; C30/37, B500SP.
CheckedSection Beam(double h = 50) {
  CheckedSection s;
  s.b = 30, s.h = h, s.d = h - 5, s.a2 = 5;
  s.As1 = s.As1_sheet = 3 * BarArea(2);
  s.fck = 30, s.fyk = 500;
  return s;
}

DeflectionInput Loads(double MEqp, double MEk) {
  DeflectionInput in;
  in.phi = 2.5, in.epsCs = 0.40, in.alphaK = 5.0 / 48, in.leff = 6;
  in.MEqp = MEqp, in.MEk = MEk;
  return in;
}

DeflectionCheck Check(const CheckedSection& s, const DeflectionInput& in) {
  return CheckDeflection(s, in, PnEn1992);
}

// By hand with Ecm = 33 GPa and fctm = 2.9 MPa: Ec,eff = 33000 / 3.5 = 9429 MPa, alpha_e = 21.21;
// x_I = (30 * 50^2 / 2 + 20.21 * 9.425 * 45) / (1500 + 20.21 * 9.425) = 27.25, I_I = 380100;
// 15 x^2 + 21.21 * 9.425 (x - 45) = 0: x_II = 18.72, I_II = 203700; Mcr = 2.9 * 30 * 50^2 / 6000 = 36.25;
// zeta = 1 - 0.5 (36.25 / 80)^2 = 0.897; 1/r = 0.897 * 80e5 / (9429 * 203700) + 0.103 * 80e5 / (9429 * 380100)
// = 3.97e-3 1/m: a = 5/48 * 36 * 3.97e-3 = 14.9 mm; S_II = 9.425 * (45 - 18.72) = 247.7 cm3,
// 1/rcs = 100 * 0.0004 * 21.21 * (0.897 * 247.7 / 203700 + 0.103 * 167.3 / 380100) = 0.964e-3: 36 / 8 * 0.964 = 4.3.
// The program's own Ecm 32.84 GPa and fctm 2.896 MPa move these by well under 1 %.
TEST(DeflectionTest, TheHandCheck) {
  const DeflectionCheck r = Check(Beam(), Loads(80, 80));
  const auto near = [](double actual, double hand) { EXPECT_NEAR(actual, hand, 0.01 * hand) << hand; };
  near(r.Ec_eff, 9429), near(r.x_I, 27.25), near(r.I_I, 380100), near(r.Mcr, 36.25);
  near(r.x_II, 18.72), near(r.I_II, 203700), near(r.zeta, 0.897);
  near(r.a_load, 14.9), near(r.a_cs, 4.3), near(r.a, 19.2);
  EXPECT_EQ(r.a_limit, 24);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.k_cs, 1.0 / 8);
  EXPECT_EQ(r.phi, 2.5);
  EXPECT_EQ(r.eps_cs, 0.40);
  EXPECT_FALSE(r.climate);
  // The same numbers to the program's precision: a = 14.9055 + 4.3421.
  EXPECT_NEAR(r.a, 19.2476, 1e-4);
}

// Below Mcr (36.21 kNm) the section stays whole: zeta = 0 and both curvatures are state I's,
// 30e5 / (9381.9 * 380425) = 8.405e-4 and 100 * 0.0004 * 21.318 * 167.16 / 380425 = 3.747e-4 1/m.
// A characteristic moment above Mcr opens the cracks the quasi-permanent one then sees:
// zeta = 1 - 0.5 (36.206 / 50)^2 = 0.7378.
TEST(DeflectionTest, TheCracksOfTheLargerMoment) {
  struct Row {
    double MEqp, MEk, zeta, a_load, a_cs;
  };
  const Row rows[] = {{30, 30, 0, 3.1521, 1.6860}, {30, 50, 0.73783, 5.1557, 3.8694}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.MEk);
    const DeflectionCheck r = Check(Beam(), Loads(row.MEqp, row.MEk));
    EXPECT_NEAR(r.zeta, row.zeta, 1e-5);
    EXPECT_NEAR(r.a_load, row.a_load, 1e-4);
    EXPECT_NEAR(r.a_cs, row.a_cs, 1e-4);
  }
}

// A cantilever 2 m long under a uniform load: alpha_k 0.25, kcs 1/2, K 0.4, a <= 2000 / 250 = 8 mm;
// zeta of 80 kNm as above: a = 0.25 * 4 * 2.9811 + 0.5 * 4 * 0.96492 = 2.9811 + 1.9298 mm.
TEST(DeflectionTest, ACantilever) {
  DeflectionInput in = Loads(60, 80);
  in.scheme = SpanScheme::Cantilever, in.alphaK = 0.25, in.leff = 2;
  const DeflectionCheck r = Check(Beam(), in);
  EXPECT_EQ(r.k_cs, 0.5);
  EXPECT_EQ(r.ld.K, 0.4);
  EXPECT_NEAR(r.a_load, 2.9811, 1e-4);
  EXPECT_NEAR(r.a_cs, 1.9298, 1e-4);
  EXPECT_EQ(r.a_limit, 8);
}

// fck 30: rho_0 = 0.0054772, sqrt(fck) = 5.4772, b d = 30 * 45 = 1350 cm2.
// rho 0.004 (As1 5.4): 11 + 1.5 * 5.4772 * 1.36931 + 3.2 * 5.4772 * 0.36931^1.5 = 26.1836 (7.16a);
// rho 0.01 (13.5): 11 + 1.5 * 5.4772 * 0.0054772 / 0.01 = 15.5; with rho' 0.002 (2.7):
// 11 + 1.5 * 0.03 / 0.008 + 5.4772 * sqrt(0.002 / 0.0054772) / 12 = 16.9008 (7.16b);
// at rho = rho_0 both give 11 + 1.5 sqrt(fck). Each factor alone on the 15.5 of rho 0.01.
TEST(DeflectionTest, TheSpanToDepthRatio) {
  struct Row {
    const char* what;
    double As1, As1_prov, As2, fyk, leff;
    bool partitions;
    SpanScheme scheme;
    double limit;
  };
  const double atRho0 = 0.0054772256 * 1350;
  const Row rows[] = {
      {"7.16a", 5.4, 5.4, 0, 500, 6, true, SpanScheme::SimplySupported, 26.1836},
      {"7.16b", 13.5, 13.5, 0, 500, 6, true, SpanScheme::SimplySupported, 15.5},
      {"7.16b with rho'", 13.5, 13.5, 2.7, 500, 6, true, SpanScheme::SimplySupported, 16.9008},
      {"at rho_0", atRho0, atRho0, 0, 500, 6, true, SpanScheme::SimplySupported, 11 + 1.5 * 5.4772256},
      {"K end span", 13.5, 13.5, 0, 500, 6, true, SpanScheme::EndSpan, 1.3 * 15.5},
      {"K interior", 13.5, 13.5, 0, 500, 6, true, SpanScheme::InteriorSpan, 1.5 * 15.5},
      {"K cantilever", 13.5, 13.5, 0, 500, 6, true, SpanScheme::Cantilever, 0.4 * 15.5},
      {"bars over the required", 13.5, 16.2, 0, 500, 6, true, SpanScheme::SimplySupported, 1.2 * 15.5},
      {"the cap 1.5", 13.5, 27, 0, 500, 6, true, SpanScheme::SimplySupported, 1.5 * 15.5},
      {"fyk 400", 13.5, 13.5, 0, 400, 6, true, SpanScheme::SimplySupported, 1.25 * 15.5},
      {"leff 8 with partitions", 13.5, 13.5, 0, 500, 8, true, SpanScheme::SimplySupported, 7.0 / 8 * 15.5},
      {"leff 8 without", 13.5, 13.5, 0, 500, 8, false, SpanScheme::SimplySupported, 15.5},
      {"leff 7 with partitions", 13.5, 13.5, 0, 500, 7, true, SpanScheme::SimplySupported, 15.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    DeflectionInput in;
    in.scheme = row.scheme, in.leff = row.leff, in.partitions = row.partitions;
    const SpanDepthCheck r =
        CheckSpanDepth(SectionShape::Rectangle(30, 50), 45, 30, row.fyk, {row.As1, row.As1_prov, row.As2}, in, *PnEn1992.deflection);
    EXPECT_NEAR(r.ld_limit, row.limit, 1e-4);
    EXPECT_NEAR(r.ld, 100 * row.leff / 45, 1e-12);
    EXPECT_EQ(r.ok, r.ld <= r.ld_limit);
  }
}

// A T (beff 120, hf 10 on the 30 x 50 web of the hand check): rho on the concrete above the bars,
// 9.425 / (30 * 45 + 90 * 10) = 0.00419 < rho_0 = 0.00548; beff / bw = 4 > 3 gives 0.8; the gross T
// (A 2400 cm2, centroid 17.5 cm, I 545000 cm4) cracks at fctm * 545000 / 32.5; h0 = 2 * 2400 / 340 cm.
TEST(DeflectionTest, ATee) {
  CheckedSection s = Beam();
  s.beff = 120, s.hf = 10;
  DeflectionInput in = Loads(80, 80);
  const DeflectionCheck r = Check(s, in);
  EXPECT_NEAR(r.ld.rho, 3 * BarArea(2) / 2250, 1e-12);
  EXPECT_TRUE(r.ld.lightly);
  EXPECT_EQ(r.ld.flange_factor, 0.8);
  EXPECT_NEAR(r.Mcr, r.fctm * 545000 / 32.5 / 1000, 1e-9);
  // The cracked T's axis is below the flange here: the zone's first moment equals the bars'.
  const double x = r.x_II;
  ASSERT_GT(x, 10);
  EXPECT_NEAR(120 * 10 * (x - 5) + 30 * (x - 10) * (x - 10) / 2, r.alpha_e * s.As1 * (45 - x), 1e-6);
  // The flange stiffens the section: less deflection than the web alone.
  EXPECT_LT(r.a, Check(Beam(), in).a);
  in.climate = ClimateInput{};
  in.h0OfSection = true;
  EXPECT_NEAR(Check(s, in).conditions->h0Mm, 48000.0 / 340, 1e-9);
}

// A T's flange would be stretched over a cantilever's support: refused by the scheme's name.
TEST(DeflectionTest, NoTeeCantilever) {
  CheckInputs in;
  in.deflection = Loads(80, 80);
  in.deflection->scheme = SpanScheme::Cantilever;
  EXPECT_NO_THROW(RequireDeflectionOfShape(in, false));
  try {
    RequireDeflectionOfShape(in, true);
    FAIL();
  } catch (const InputError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Schemat: wspornik", 0), 0u) << e.what();
  }
  in.deflection->scheme = SpanScheme::EndSpan;
  EXPECT_NO_THROW(RequireDeflectionOfShape(in, true));
}

// The climate RH 50 %, t0 28 days, cement N with h0 from the section: 2 * 30 * 50 / 160 cm = 187.5 mm
// (kh = 1 - 0.15 * 87.5 / 100 = 0.86875): phi = 2.3894 -> 2.39, eps_cs = 0.46895 per mille -> 0.469.
TEST(DeflectionTest, CreepAndShrinkageFromTheClimate) {
  DeflectionInput in = Loads(80, 80);
  in.climate = ClimateInput{}, in.h0OfSection = true;
  const DeflectionCheck r = Check(Beam(), in);
  ASSERT_TRUE(r.climate && r.conditions);
  EXPECT_NEAR(r.conditions->h0Mm, 187.5, 1e-12);
  EXPECT_NEAR(r.climate->phi, 2.38940, 1e-5);
  EXPECT_NEAR(r.phi, 2.39, 1e-12);
  EXPECT_NEAR(r.eps_cs, 0.469, 1e-12);
  // A typed h0 stays.
  in.climate->h0Mm = 150, in.h0OfSection = false;
  EXPECT_NEAR(Check(Beam(), in).phi, 2.47, 1e-12);
}

// a grows with MEqp and leff and, for the same bars, falls with h.
TEST(DeflectionTest, Monotone) {
  double last = 0;
  for (double M : {10.0, 30.0, 50.0, 80.0, 120.0}) {
    const double a = Check(Beam(), Loads(M, M)).a;
    EXPECT_GT(a, last) << M;
    last = a;
  }
  last = 0;
  for (double leff : {1.0, 3.0, 6.0, 9.0}) {
    DeflectionInput in = Loads(80, 80);
    in.leff = leff;
    const double a = Check(Beam(), in).a;
    EXPECT_GT(a, last) << leff;
    last = a;
  }
  last = 1e9;
  for (double h : {30.0, 40.0, 50.0, 70.0, 100.0}) {
    const double a = Check(Beam(h), Loads(80, 80)).a;
    EXPECT_LT(a, last) << h;
    last = a;
  }
}

class DeflectionInputsTest : public ::testing::Test {
 protected:
  DeflectionInputsTest() {
    texts_ = StartCheckTexts();
    texts_.ugiecie = true;
  }
  ScopedValue<char> separator_{DecimalSeparator, ','};
  ScopedValue<const DesignCode*> code_{ActiveCode, &PnEn1992};
  CheckTexts texts_;
};

TEST_F(DeflectionInputsTest, StartTextsAndTheCodes) {
  const CheckInputs in = ReadCheckInputs(texts_, PnEn1992);
  ASSERT_TRUE(in.deflection);
  EXPECT_FALSE(in.service);  // the moments are read for the deflection alone
  EXPECT_EQ(in.deflection->leff, 6);
  EXPECT_EQ(in.deflection->scheme, SpanScheme::SimplySupported);
  EXPECT_EQ(in.deflection->alphaK, 0.104);
  EXPECT_EQ(in.deflection->epsCs, 0.40);
  EXPECT_EQ(in.deflection->limit, 250);
  EXPECT_TRUE(in.deflection->partitions);
  EXPECT_EQ(in.deflection->MEqp, 28);
  EXPECT_EQ(in.deflection->phi, 2.0);
  EXPECT_FALSE(in.deflection->climate);
  // The exposure class is the serviceability's alone.
  texts_.ekspozycja = "XC9";
  EXPECT_NO_THROW(ReadCheckInputs(texts_, PnEn1992));
  texts_.phiZWarunkow = "1", texts_.cement = "R", texts_.h0 = "200";
  const CheckInputs climate = ReadCheckInputs(texts_, PnEn1992);
  EXPECT_EQ(climate.deflection->climate->cement, CementClass::R);
  EXPECT_EQ(climate.deflection->climate->h0Mm, 200);
  EXPECT_FALSE(climate.deflection->h0OfSection);
  // PN-B has no deflection rules: nothing is read.
  texts_.leff = "x";
  EXPECT_FALSE(ReadCheckInputs(texts_, PnB03264).deflection);
}

// The climate's texts are read with phi_z_warunkow = 1 only.
TEST_F(DeflectionInputsTest, BadValuesNameTheField) {
  struct Row {
    std::string CheckTexts::*field;
    const char* text;
    const char* message;  // none: the conversion's own
    bool climate = false;
  };
  const Row rows[] = {
      {&CheckTexts::leff, "0,4", "leff [m]: \u201E0,4\u201D poza zakresem 0,5\u201330"},
      {&CheckTexts::leff, "x", nullptr},
      {&CheckTexts::schemat, "belka", "schemat: \u201Ebelka\u201D poza zakresem (swobodnie, skrajne, wewnetrzne lub wspornik)"},
      {&CheckTexts::alfaK, "0,6", "\u03B1k: \u201E0,6\u201D poza zakresem 0,01\u20130,5"},
      {&CheckTexts::epsCs, "1,5", "\u03B5cs [\u2030]: \u201E1,5\u201D poza zakresem 0\u20131"},
      {&CheckTexts::granicaUgiecia, "300", "granica ugi\u0119cia: \u201E300\u201D poza zakresem (250 lub 500)"},
      {&CheckTexts::scianki, "2", "\u015Bcianki: \u201E2\u201D poza zakresem (0 lub 1)"},
      {&CheckTexts::MEqp, "40", "MEqp [kNm]: \u201E40\u201D wi\u0119kszy ni\u017C MEk (36)"},
      {&CheckTexts::phiZWarunkow, "tak", "phi_z_warunkow: \u201Etak\u201D poza zakresem (0 lub 1)"},
      {&CheckTexts::RH, "101", "RH [%]: \u201E101\u201D poza zakresem 0\u2013100", true},
      {&CheckTexts::t0, "0", "t0 [dni]: \u201E0\u201D poza zakresem 1\u201336500", true},
      {&CheckTexts::cement, "X", "cement: \u201EX\u201D poza zakresem (S, N lub R)", true},
      {&CheckTexts::h0, "0", "h0 [mm]: \u201E0\u201D poza zakresem 1\u20135000", true},
  };
  for (const Row& row : rows) {
    CheckTexts t = texts_;
    t.*row.field = row.text;
    if (row.climate) {
      EXPECT_NO_THROW(ReadCheckInputs(t, PnEn1992)) << row.text;
      t.phiZWarunkow = "1";
    }
    try {
      ReadCheckInputs(t, PnEn1992);
      ADD_FAILURE() << row.text << " accepted";
    } catch (const ConversionError& e) {
      if (row.message) {
        EXPECT_STREQ(e.what(), row.message);
      }
    }
  }
}

}  // namespace
}  // namespace korvante
