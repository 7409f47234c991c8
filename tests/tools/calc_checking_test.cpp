// Cases a checking engineer tries first: refused inputs, the shortfall, the bars counted and the
// verdict, each through korvante-calc's JSON line.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace korvante
