// Cases a checking engineer tries first: refused inputs, the shortfall, the bars counted and the
// verdict, each through korvante-calc's JSON line.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tools/calc_case.h"
#include "tools/calc_cli.h"

namespace korvante {
namespace {

struct CalcRun {
  int status;
  std::string out, err;
};

CalcRun Calc(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int status = RunCalc(args, in, out, err);
  return {status, out.str(), err.str()};
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CalcCheckingTest, ASectionBelowTheSmallestSizeIsAnErrorNamingTheField) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"Wysokosc=12"}, "Wysoko\u015B\u0107 przekroju 12 cm jest mniejsza ni\u017C 15 cm \u2013 najmniejsza, jak\u0105 program oblicza"},
      {{"Szerokosc=10", "norma=PN-EN"}, "Szeroko\u015B\u0107 przekroju 10 cm jest mniejsza ni\u017C 12 cm"},
      {{"Szerokosc=11.5", "zadanie=nosnosc"}, "Szeroko\u015B\u0107 przekroju 11.5 cm jest mniejsza ni\u017C 12 cm"},
  };
  for (const auto& c : cases) {
    const CalcRun r = Calc(c.args);
    EXPECT_EQ(r.status, 2) << c.args[0];
    EXPECT_EQ(r.out.rfind("{\"error\": \"" + std::string(c.message), 0), 0u) << r.out;
  }
  EXPECT_EQ(Calc({"Wysokosc=15", "Szerokosc=12", "Moment_Msd=5"}).status, 0);
}

// A shallow doubly reinforced section whose compression bars stay below fyd ends as an error in
// both codes; a little deeper, the bars yield and the design stands in both methods.
TEST(CalcCheckingTest, CompressionBarsThatDoNotYieldEndTheCase) {
  const std::vector<std::string> shallow = {"Szerokosc=25", "E_cnom=35", "ComboSrednicaG=16", "ComboSrednicaD=16"};
  const std::string prefix = "Zbrojenie \u015Bciskane nie osi\u0105ga granicy plastyczno\u015Bci (";
  const std::string wayOut = "): zwi\u0119ksz wysoko\u015B\u0107 przekroju lub klas\u0119 betonu";
  const struct {
    std::vector<std::string> items;
    const char* failure;  // nothing: a doubly reinforced design in both methods
  } cases[] = {
      // MRd,c 74.3 kNm at fyd; by strain compatibility 63 to 64 kNm.
      {{"norma=PN-EN", "Wysokosc=20", "Moment_Msd=70"}, "\u03B5s2 = 3,5\u2030\u00B7(x \u2212 a2)/x < fyd/Es"},
      {{"norma=PN-EN", "Wysokosc=27", "Moment_Msd=100"}, "\u03B5s2 = 3,5\u2030\u00B7(x \u2212 a2)/x < fyd/Es"},
      {{"norma=PN-EN", "Wysokosc=27.5", "Moment_Msd=100"}, nullptr},  // 3.5 per mille * 0.533 = 2.19 > 2.17
      {{"norma=PN-B", "Wysokosc=24", "Moment_Msd=70"}, "xeff < 2\u00B7a2"},  // 9.41 < 9.8
      {{"norma=PN-B", "Wysokosc=25", "Moment_Msd=70"}, nullptr},              // 9.805 >= 9.8
      {{"norma=PN-EN", "Wysokosc=22", "zadanie=nosnosc", "E_IloscPretow=6"}, "\u03B5s2"},
  };
  CaseRunner runner;
  for (const auto& c : cases) {
    std::vector<std::string> items = shallow;
    items.insert(items.end(), c.items.begin(), c.items.end());
    const std::string where = c.items[0] + " " + c.items[1] + " " + c.items[2];
    if (c.failure == nullptr) {
      const CaseResult& r = runner.Run(ParseCase(items));
      EXPECT_FALSE(r.simplified.SingleReinforced) << where;
      EXPECT_FALSE(r.general.SingleReinforced) << where;
      continue;
    }
    try {
      runner.Run(ParseCase(items));
      ADD_FAILURE() << where;
    } catch (const LayoutError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind(prefix + c.failure, 0), 0u) << message;
      EXPECT_TRUE(Has(message, wayOut)) << message;
    }
  }
}

// MrdC = 24999.998 kNcm for 250 kNm is float rounding, not a shortfall; a real one stays.
TEST(CalcCheckingTest, ShortfallOnlyWhereTheSectionFallsShort) {
  const struct {
    std::vector<std::string> args;
    bool shortfall;
  } cases[] = {
      {{"Wysokosc=50", "Szerokosc=30", "Moment_Msd=250"}, false},
      {{"norma=PN-EN", "Moment_Msd=310"}, true},  // MRd,c 298.8 kNm
      {{"Moment_Msd=300"}, true},
      {{"Moment_Msd=250"}, false},
  };
  for (const auto& c : cases) {
    const CalcRun r = Calc(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, c.shortfall ? "\"shortfall\": true" : "\"shortfall\": false")) << c.args.back();
  }
}

// A grade name outside the active code's table is a usage error that names the field and the
// code's names, unless the case gives that strength itself.
TEST(CalcCheckingTest, AGradeNameOutsideTheCodesTableNeedsItsStrength) {
  const struct {
    std::vector<std::string> args;
    const char* error;  // the start of the message, or nothing for a computed case
  } cases[] = {
      {{"norma=PN-EN", "ComboStal=B400"}, "ComboStal: \u201EB400\u201D nie ma w tabeli PN-EN 1992-1-1 (B500SP, "},
      {{"norma=PN-EN", "ComboBeton=B37"}, "ComboBeton: \u201EB37\u201D nie ma w tabeli PN-EN 1992-1-1 (C12/15, "},
      {{"ComboBeton=C30/37", "norma=PN-B"}, "ComboBeton: \u201EC30/37\u201D nie ma w tabeli PN-B-03264 (B15, "},
      {{"ComboStal=B500SP"}, "ComboStal: \u201EB500SP\u201D nie ma w tabeli PN-B-03264 (A-0, "},
      {{"norma=PN-EN", "ComboStal=B400", "Wyt_stal=348"}, nullptr},
      {{"ComboBeton=B99", "wyt_bet=40"}, nullptr},
      {{"norma=PN-EN", "ComboStal=b400a", "ComboBeton=c30/37"}, nullptr},
      {{"norma=PN-EN", "ComboStalStrzemiona=A-0"},
       "ComboStalStrzemiona: \u201EA-0\u201D nie ma w tabeli PN-EN 1992-1-1 (B500SP, "},
      {{"norma=PN-EN", "ComboStalStrzemiona=A-0", "Wyt_StalStrzemiona=190"}, nullptr},
  };
  for (const auto& c : cases) {
    const CalcRun r = Calc(c.args);
    if (c.error == nullptr) {
      EXPECT_EQ(r.status, 0) << c.args[1] << r.err;
      continue;
    }
    EXPECT_EQ(r.status, 64) << c.args[1];
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(r.err.rfind("korvante-calc: " + std::string(c.error), 0), 0u) << r.err;
    EXPECT_TRUE(Has(r.err, "Wyt_stal") || Has(r.err, "wyt_bet") || Has(r.err, "Wyt_StalStrzemiona")) << r.err;
  }
  // In a batch the case fails on its own line and the next one is computed.
  std::istringstream in("norma=PN-EN ComboStal=B400\nnorma=PN-EN ComboStal=B400A\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunCalc({"--batch"}, in, out, err), 1);
  EXPECT_EQ(out.str().rfind("{\"error\": \"ComboStal: ", 0), 0u) << out.str();
  EXPECT_TRUE(Has(out.str(), "\n{\"simplified\": ")) << out.str();
}

// Under PN-EN the tension bars cover As,min too; the required As1 stays as computed. PN-B sets
// no such minimum here, so its bars follow As1 alone.
TEST(CalcCheckingTest, PnEnBarsCoverTheMinimumReinforcement) {
  const std::vector<std::string> deep = {"Wysokosc=100", "Szerokosc=50", "ComboSrednicaD=16", "Moment_Msd=50"};
  const struct {
    std::vector<std::string> items;
    int n1;
  } cases[] = {
      // As,min = 0.0013 * 50 * 96.6 = 6.28 cm2 > As1 = 1.50 cm2: four bars of 16 mm (8.04 cm2), not two.
      {{"norma=PN-EN", "ComboBeton=C12/15", "ComboStal=B400A"}, 4},
      {{"norma=PN-B", "ComboBeton=B15", "ComboStal=A-III"}, 2},
      // Where As1 governs, the count is as before: 150 kNm on the start section.
      {{"norma=PN-EN", "Wysokosc=40", "Szerokosc=20", "ComboSrednicaD=20", "Moment_Msd=150"}, 4},
  };
  CaseRunner runner;
  for (const auto& c : cases) {
    std::vector<std::string> items = deep;
    items.insert(items.end(), c.items.begin(), c.items.end());
    const CaseResult& r = runner.Run(ParseCase(items));
    EXPECT_EQ(r.simplified.n1, c.n1) << c.items[0];
    EXPECT_EQ(r.general.n1, c.n1) << c.items[0];
    if (!r.checks) continue;
    EXPECT_TRUE(r.checks->min_ok) << c.items[0];
    EXPECT_GE(r.checks->As1_prov, r.checks->As_min) << c.items[0];
  }
  const CaseResult& en = runner.Run(ParseCase({"norma=PN-EN", "Wysokosc=100", "Szerokosc=50", "ComboBeton=C12/15",
                                               "ComboStal=B400A", "ComboSrednicaD=16", "Moment_Msd=50"}));
  EXPECT_LT(en.simplified.As1, en.checks->As_min);
  EXPECT_NEAR(en.checks->As_min, 0.0013 * 50 * 96.6, 1e-3);
}

// The cases a checking engineer quoted against 1.2.0, each with the value it names.
TEST(CalcCheckingTest, TheQuotedCasesGiveTheValuesTheyName) {
  CaseRunner runner;
  // sigma_c,qp at loading with alpha_e: 110 / 130 of sigma_c,k = 25.83 MPa is 21.85 > 0.45 x 30 = 13.5.
  const CaseResult& creep = runner.Run(ParseCase({"norma=PN-EN", "scinanie=1", "sgu=1", "Moment_Msd=180", "MEk=130",
                                                  "MEqp=110", "ekspozycja=XC4", "phi_pelzania=3"}));
  EXPECT_NEAR(creep.service->sigma_c_qp, 21.85, 0.01);
  EXPECT_NEAR(creep.service->sigma_c_qp, creep.service->sigma_c_k * 110 / 130, 1e-9);
  EXPECT_FALSE(creep.service->sigma_c_qp_ok);
  // 14 bars of 16 mm in rows of 4, 4, 4, 2 (d = 45.97): hc,ef = 9.06 holds the rows 3.4 and 7.0 cm from the
  // face, 8 bars: rho = 16.085 / (20 x 9.062) = 0.08874; the outer row at 50.6 cm carries 284.3 MPa.
  const CaseResult& rows = runner.Run(ParseCase({"norma=PN-EN", "scinanie=1", "sgu=1", "zadanie=nosnosc",
                                                 "E_IloscPretow=14", "ComboSrednicaD=16", "Wysokosc=54", "MEk=260",
                                                 "MEqp=248"}));
  EXPECT_EQ(rows.simplified.rows1, 4);
  EXPECT_NEAR(*rows.service->As_eff, 8 * 0.64 * 3.14159265, 1e-3);
  EXPECT_NEAR(rows.service->d_s, 50.6, 1e-5);
  EXPECT_NEAR(rows.service->sigma_s_qp, 284.3, 0.05);
  // A typed fywd: its line, and rho_w,min = 0.08 sqrt(30) / (1.15 x 600) = 0.000635.
  const CaseResult& typed =
      runner.Run(ParseCase({"norma=PN-EN", "scinanie=1", "Wyt_StalStrzemiona=600", "VEd=150"}));
  EXPECT_NEAR(typed.shear->rho_w_min, 0.08 * std::sqrt(30.0) / 690, 1e-12);
  EXPECT_EQ(typed.shear->warnings,
            std::vector<std::string>{"fywd = 600.00 MPa wpisane r\u0119cznie (z tabeli 434.78 MPa)"});
  // A doubly reinforced design carries 453.4 kNm with the compression bars' lever arm.
  const CaseResult& doubly = runner.Run(ParseCase({"norma=PN-EN", "Moment_Msd=400", "Wysokosc=50", "Szerokosc=25"}));
  EXPECT_NEAR(*doubly.MRd, 45339, 1);
  EXPECT_FALSE(doubly.shortfall);
  // The resisting moments after the last row: MRd,c 315.58 kNm, not 317.46.
  EXPECT_NEAR(runner.Run(ParseCase({"Moment_Msd=300", "Wysokosc=40", "Szerokosc=25"})).simplified.MrdC, 31558.4, 0.1);
  // The general method's capacity of 4 bars of 20 mm in d = 46.4: omega = 0.21979, xi = 0.27150,
  // mu = 0.194964: MRd = 2.143 x 25 x 46.4^2 x 0.194964 = 22488 kNcm, above MEd = 18000.
  const CaseResult& general = runner.Run(ParseCase({"norma=PN-EN", "Wysokosc=50", "Szerokosc=25", "Moment_Msd=180"}));
  EXPECT_NEAR(*general.MRd_general, 22488.1, 0.1);
}

// A PN-EN slab strip 100 x 20 cm: bars at most min(2 h, 25) = 25 cm apart, n1 = ceil(92.8 / 25) + 1 = 5
// (23.2 cm), where PN-B keeps 2 bars 90.8 cm apart; without shear reinforcement a_l = d and
// delta Ftd = VEd d / z = 50 / 0.9 = 55.56; above VRd,c = 129.17 a 20 cm slab takes stirrups, 18 cm not.
TEST(CalcCheckingTest, ASlabStrip) {
  const std::vector<std::string> strip = {"Szerokosc=100", "Wysokosc=20", "Moment_Msd=30", "scinanie=1"};
  const auto with = [&](std::initializer_list<std::string> more) {
    std::vector<std::string> items = strip;
    items.insert(items.end(), more);
    return ParseCase(items);
  };
  CaseRunner runner;
  const CaseResult& en = runner.Run(with({"norma=PN-EN", "VEd=50"}));
  EXPECT_EQ(en.simplified.n1, 5);
  EXPECT_NEAR(*en.checks->bar_spacing, 23.2, 1e-5);
  EXPECT_EQ(*en.checks->bar_spacing_max, 25);
  EXPECT_TRUE(en.checks->spacing_ok);
  EXPECT_NEAR(*en.shear->a_l, 16.4, 1e-5);
  EXPECT_NEAR(*en.shear->delta_Ftd, 50 / 0.9, 1e-9);
  EXPECT_EQ(runner.Run(with({"norma=PN-B"})).simplified.n1, 2);
  EXPECT_TRUE(runner.Run(with({"norma=PN-EN", "VEd=140", "ramiona=6"})).shear->ok);
  const CaseResult& thin = runner.Run(with({"norma=PN-EN", "VEd=140", "ramiona=6", "Wysokosc=18"}));
  EXPECT_EQ(thin.shear->reason,
            "p\u0142yta cie\u0144sza ni\u017C 20 cm \u2013 zbrojenie na \u015Bcinanie niedopuszczalne");
  const std::string json = Calc({"norma=PN-EN", "Szerokosc=100", "Wysokosc=20", "Moment_Msd=30"}).out;
  EXPECT_TRUE(
      Has(json, "\"max_ok\": true, \"bar_spacing\": 23.2000008, \"bar_spacing_max\": 25, \"spacing_ok\": true}"))
      << json;
}

// "MRd", "utilisation" and "MRd_general" in the design task only; "warnings" only with a typed strength.
TEST(CalcCheckingTest, CapacitiesAndWarningsInTheJson) {
  const std::string design = Calc({"Moment_Msd=150"}).out;
  EXPECT_TRUE(Has(design, "\"shortfall\": false, \"MRd\": 15793.9156, \"utilisation\": 0.949732822, \"MRd_general\": "))
      << design;
  EXPECT_FALSE(Has(design, "warnings"));
  const std::string capacity = Calc({"zadanie=nosnosc"}).out;
  EXPECT_FALSE(Has(capacity, "MRd") || Has(capacity, "utilisation")) << capacity;
  const std::string typed = Calc({"norma=PN-EN", "wyt_bet=20", "Wyt_stal=400"}).out;
  EXPECT_TRUE(Has(typed, "}, \"warnings\": [\"fcd = 20.00 MPa wpisane r\u0119cznie (z tabeli 21.43 MPa)\", "
                         "\"fyd = 400.00 MPa wpisane r\u0119cznie (z tabeli 434.78 MPa)\"]}\n"))
      << typed;
}

}  // namespace
}  // namespace korvante
