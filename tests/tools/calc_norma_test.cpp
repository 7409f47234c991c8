// korvante-calc under PN-EN 1992-1-1: start grades, the worked cases, the reinforcement checks.
#include <gtest/gtest.h>

#include <sstream>

#include "materials/design_code.h"
#include "tools/calc_case.h"
#include "tools/calc_cli.h"

namespace korvante {
namespace {

const CaseResult& RunEn(CaseRunner& runner, std::vector<std::string> items) {
  items.insert(items.begin(), "norma=PN-EN");
  return runner.Run(ParseCase(items));
}

// C30/37 (fcd = 30 / 1.4 = 21.43 MPa), B500SP (fyd = 500 / 1.15 = 434.78 MPa), b = 20, h = 40 cm,
// cover 20 + stirrup 6 + 20 / 2 mm: d = 36.4 cm in one row of bars.
// xi_eff,lim = 0.8 * 3.5 / (3.5 + 434.78 / 200) = 0.4935, xi_lim = 3.5 / 5.6739 = 0.6169.
TEST(CalcNormaTest, SinglyReinforcedDesignAt150Knm) {
  CaseRunner runner;
  const CaseResult& r = RunEn(runner, {"Moment_Msd=150"});
  const TSectionState& s = r.simplified;
  EXPECT_EQ(s.ConcreteClass.str(), "C30/37");
  EXPECT_EQ(s.SteelClass.str(), "B500SP");
  EXPECT_FLOAT_EQ(s.fcd, 2.143f);
  EXPECT_FLOAT_EQ(s.fyd, 43.478f);
  EXPECT_NEAR(s.ksi_eff_lim, 0.4935, 1e-4);
  // 15000 = 2.143 * 20 * x * (36.4 - x / 2): x = 11.400 cm, xi = 0.313 < 0.4935;
  // As1 = 2.143 * 20 * 11.400 / 43.478 = 11.238 cm2, 4 bars of 20 mm (12.57 cm2) in one row.
  EXPECT_NEAR(s.d, 36.4, 1e-4);
  EXPECT_NEAR(s.xeff, 11.400, 1e-3);
  EXPECT_NEAR(s.As1, 11.238, 1e-3);
  EXPECT_EQ(s.n1, 4);
  EXPECT_TRUE(s.SingleReinforced);
  // General: mu = 15000 / (20 * 36.4^2 * 2.143) = 0.2641; 17/21 xi - 33/98 xi^2 = mu gives xi = 0.389
  // (the search stops within 0.001 of mu), As1 = 17/21 xi * d * b * fcd / fyd = 11.3 cm2.
  const TSectionState& g = r.general;
  EXPECT_NEAR(g.ksi_eff_lim, 0.6169, 1e-4);
  EXPECT_NEAR(g.ksi_eff, 0.389, 0.002);
  EXPECT_NEAR(g.As1, 11.31, 0.05);
  EXPECT_NEAR(g.wx, 17.0 / 21.0 * g.ksi_eff, 1e-6);
  EXPECT_NEAR(g.zx, 1 - 99.0 / 238.0 * g.ksi_eff, 1e-6);
  EXPECT_FALSE(r.shortfall);
}

TEST(CalcNormaTest, DoublyReinforcedDesignAt250Knm) {
  CaseRunner runner;
  const CaseResult& r = RunEn(runner, {"Moment_Msd=250"});
  const TSectionState& s = r.simplified;
  // Eight tension bars lie in two rows: d = 40 - 2.6 - 3.0 = 34.4 cm; xeff,lim = 0.4935 * 34.4 = 16.976 cm,
  // Mc = 2.143 * 20 * 16.976 * (34.4 - 8.488) = 18853 kNcm, As2 = (25000 - 18853) / (30.8 * 43.478) = 4.59 cm2,
  // As1 = 2.143 * 20 * 16.976 / 43.478 + As2 = 16.735 + 4.59 = 21.32 cm2.
  EXPECT_FALSE(s.SingleReinforced);
  EXPECT_NEAR(s.d, 34.4, 1e-4);
  EXPECT_NEAR(s.xeff, 16.976, 1e-3);
  EXPECT_NEAR(s.Mc, 18853, 1);
  EXPECT_NEAR(s.As2, 4.590, 1e-3);
  EXPECT_NEAR(s.As1, 21.325, 1e-3);
  EXPECT_EQ(s.n1, 8);
  EXPECT_EQ(s.rows1, 2);
  // General: mu = 25000 / (20 * 34.4^2 * 2.143) = 0.493 > mu(0.6169) = 0.3712, so xi = xi_lim.
  const TSectionState& g = r.general;
  EXPECT_FALSE(g.SingleReinforced);
  EXPECT_FLOAT_EQ(g.ksi_eff, g.ksi_eff_lim);
  EXPECT_NEAR(g.mx, 0.3712, 1e-4);
  EXPECT_FALSE(r.shortfall);
}

TEST(CalcNormaTest, CapacityOfFourBars) {
  CaseRunner runner;
  const CaseResult& r = RunEn(runner, {"zadanie=nosnosc", "E_IloscPretow=4"});
  // As1 = 4 * pi = 12.57 cm2 (label 12.57); x = 434.78 * 12.57 / (21.43 * 20) = 12.75 cm, xi = 0.350;
  // MRd = 43.478 * 12.57 * (36.4 - 6.375) = 16409 kNcm.
  EXPECT_NEAR(r.simplified.xeff, 12.751, 1e-3);
  EXPECT_NEAR(r.simplified.Msd, 16409, 1);
  // omega = 546.5 / (20 * 36.4 * 2.143) = 0.3503, xi = 21/17 omega = 0.4327 (within the search's 0.001),
  // MRd = 546.5 * (1 - 99/238 xi) * 36.4 = 16.31e3 kNcm.
  EXPECT_NEAR(r.general.ksi_eff, 0.4327, 0.002);
  EXPECT_NEAR(r.general.MrdY, 16310, 30);
}

TEST(CalcNormaTest, MinimumAndMaximumReinforcement) {
  struct Case { std::vector<std::string> items; float asMin, asMax; bool minOk, maxOk; };
  // fctm(C30/37) = 0.3 * 30^(2/3) = 2.896 MPa: 0.26 * 2.896 / 500 = 0.001506 > 0.0013.
  const Case cases[] = {
      {{"Moment_Msd=150"}, float(0.0015062 * 20 * 36.4), 32, true, true},
      // 2 bars of 8 mm (1.01 cm2) in a 50 x 100 section: d = 100 - 2 - 0.6 - 0.4 = 97 cm, As,min = 7.30 cm2.
      {{"zadanie=nosnosc", "Wysokosc=100", "Szerokosc=50", "ComboSrednicaD=8", "E_IloscPretow=2"},
       float(0.0015062 * 50 * 97), 200, false, true},
      // 12 bars of 25 mm (58.9 cm2) in 20 x 40 exceed 0.04 * 800 = 32 cm2 (a 10 mm cover, so that
      // the compression bars reach fyd).
      {{"zadanie=nosnosc", "ComboSrednicaD=25", "E_IloscPretow=12", "E_cnom=10"}, 0, 32, true, false},
      // C12/15: fctm = 1.572, 0.26 * 1.572 / 500 = 0.000817, so 0.0013 governs.
      {{"ComboBeton=C12/15", "Moment_Msd=40"}, float(0.0013 * 20 * 36.4), 32, true, true},
  };
  CaseRunner runner;
  for (const Case& c : cases) {
    const CaseResult& r = RunEn(runner, c.items);
    ASSERT_TRUE(r.checks) << c.items[0];
    if (c.asMin > 0) {
      EXPECT_NEAR(r.checks->As_min, c.asMin, 2e-3) << c.items[0];
    }
    EXPECT_FLOAT_EQ(r.checks->As_max, c.asMax) << c.items[0];
    EXPECT_NEAR(r.checks->As1_prov, r.general.n1 * 3.14159265 * r.general.fi1 * r.general.fi1 / 4, 1e-4);
    EXPECT_EQ(r.checks->min_ok, c.minOk) << c.items[0];
    EXPECT_EQ(r.checks->max_ok, c.maxOk) << c.items[0];
  }
}

TEST(CalcNormaTest, GradesOfTheChosenCodeOnly) {
  struct Case { std::vector<std::string> items; float fcd, fyd; };
  const Case cases[] = {
      {{"norma=PN-EN", "ComboBeton=c50/60", "ComboStal=B400C"}, 3.571f, 34.783f},
      {{"ComboStal=B400A", "norma=PN-EN"}, 2.143f, 34.783f},  // the code first, whatever the order
      {{"norma=PN-EN", "wyt_bet=20", "Wyt_stal=400"}, 2.0f, 40.0f},
  };
  CaseRunner runner;
  for (const Case& c : cases) {
    const CaseResult& r = runner.Run(ParseCase(c.items));
    EXPECT_FLOAT_EQ(r.simplified.fcd, c.fcd) << c.items[1];
    EXPECT_FLOAT_EQ(r.simplified.fyd, c.fyd) << c.items[1];
  }
  // An engineer's own fyd sets the limit: 3.5 / (3.5 + 400 / 200).
  const CaseResult& own = runner.Run(ParseCase({"norma=PN-EN", "Wyt_stal=400"}));
  EXPECT_NEAR(own.general.ksi_eff_lim, 3.5 / 5.5, 1e-6);
  EXPECT_NEAR(own.simplified.ksi_eff_lim, 0.8 * 3.5 / 5.5, 1e-6);
}

std::string CalcOutput(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out, err;
  RunCalc(args, in, out, err);
  return out.str() + err.str();
}

TEST(CalcNormaTest, OutputCarriesTheChecksOnlyUnderPnEn) {
  const std::string en = CalcOutput({"norma=PN-EN", "Moment_Msd=150"});
  // 4 bars of 20 mm: xeff = 12.566 x 43.478 / (2.143 x 20) = 12.748, MRd = 42.86 x 12.748 x 30.026 = 16405.
  EXPECT_NE(en.find("\"shortfall\": false, \"MRd\": 16405.1447, \"utilisation\": 0.914347312, \"MRd_general\": "
                    "16308.747, \"checks\": {\"As_min\": 1.09648705, \"As_max\": 32, \"As1_prov\": "
                    "12.566371, \"As2_prov\": 6.28318548, \"min_ok\": true, \"max_ok\": true}}\n"),
            std::string::npos)
      << en;
  EXPECT_EQ(CalcOutput({"norma=PN-B", "Moment_Msd=150"}), CalcOutput({"Moment_Msd=150"}));
  EXPECT_EQ(CalcOutput({"Moment_Msd=150"}).find("checks"), std::string::npos);
  EXPECT_NE(CalcOutput({"norma=EC2"}).find("Nieznana norma \u201EEC2\u201D (PN-B albo PN-EN)"), std::string::npos);
}

TEST(CalcNormaTest, CsvWithACodeColumnGetsTheCheckColumns) {
  std::istringstream in("norma,Moment_Msd\nPN-EN,150\nPN-B,150\n");
  std::ostringstream out, err;
  ASSERT_EQ(RunCalc({"--csv", "-"}, in, out, err), 0) << err.str();
  std::istringstream lines(out.str());
  std::string header, en, pnb;
  std::getline(lines, header), std::getline(lines, en), std::getline(lines, pnb);
  EXPECT_NE(header.find(",shortfall,As_min,As_max,As1_prov,As2_prov,min_ok,max_ok,error"), std::string::npos);
  EXPECT_NE(en.find(",false,1.09648705,32,12.566371,6.28318548,true,true,\r"), std::string::npos) << en;
  EXPECT_NE(pnb.find(",false,,,,,,,\r"), std::string::npos) << pnb;
}

}  // namespace
}  // namespace korvante
