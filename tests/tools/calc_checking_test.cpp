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

}  // namespace
}  // namespace korvante
