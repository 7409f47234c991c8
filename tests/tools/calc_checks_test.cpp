// korvante-calc with the shear, serviceability and deflection checks: the laid-out section they
// read, the inputs, the JSON keys and nulls, the CSV columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tools/calc_case.h"
#include "tools/calc_cli.h"

namespace korvante {
namespace {

struct Output {
  int status;
  std::string out, err;
};

Output Calc(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunCalc(args, in, out, err);
  return {status, out.str(), err.str()};
}

// Two bars of 20 mm in b = 20, h = 44.5, cover 25 mm, stirrups 10 mm: d = 40 as laid out; C20/25.
const std::vector<std::string> kEnBeam = {"norma=PN-EN",     "zadanie=nosnosc",  "E_IloscPretow=2",
                                          "Wysokosc=44.5",   "Szerokosc=20",     "E_cnom=25",
                                          "ComboStrzemiona=10", "ComboBeton=C20/25", "scinanie=1"};

std::vector<std::string> With(std::vector<std::string> items, std::initializer_list<std::string> more) {
  items.insert(items.end(), more);
  return items;
}

// The header of a CSV output, each of whose rows is as long as the header.
std::string HeaderOfEvenRows(const std::string& csv) {
  std::istringstream lines(csv);
  std::string header, line;
  std::getline(lines, header);
  const auto commas = [](const std::string& text) { return std::count(text.begin(), text.end(), ','); };
  while (std::getline(lines, line)) EXPECT_EQ(commas(line), commas(header)) << line;
  return header;
}

// As the core tables: cot = 1.6746, s_req = 16.47 with B500SP stirrups (fywd 434.78);
// B400A (347.83) gives 16.47 * 0.8 = 13.18, a label of 300 gives 16.47 * 300 / 434.78 = 11.36.
TEST(CalcChecksTest, TheShearCheckReadsTheLaidOutSectionAndTheStirrupSteel) {
  struct Row {
    std::vector<std::string> items;
    double s_req, s;
  };
  const Row rows[] = {
      {With(kEnBeam, {"VEd=250"}), 16.469, 16},
      {With(kEnBeam, {"VEd=250", "ComboStalStrzemiona=B400A"}), 13.175, 13},
      {With(kEnBeam, {"VEd=250", "Wyt_StalStrzemiona=300"}), 11.364, 11},
  };
  CaseRunner runner;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.items.back());
    const CaseResult& r = runner.Run(ParseCase(row.items));
    ASSERT_TRUE(r.shear);
    EXPECT_FLOAT_EQ(r.simplified.d, 40);
    EXPECT_NEAR(r.shear->VRd_c, 43.97, 0.01);
    EXPECT_NEAR(*r.shear->cot_theta, 1.6746, 1e-4);
    EXPECT_NEAR(*r.shear->s_req, row.s_req, 1e-3);
    EXPECT_EQ(r.shear->s, row.s);
    EXPECT_FALSE(r.service);
  }
}

// b = 30, h = 60, cover 30 mm, stirrups 8 mm, 4 bars of 20 mm in one row (d = 55.2), 2 of 12 mm on
// top, C30/37, MEqp = 120 kNm, phi = 2: x = 21.61 cm, sigma_s = 197.9 MPa, wk = 0.179 mm.
TEST(CalcChecksTest, TheServiceCheckOfTheWorkedBeam) {
  CaseRunner runner;
  const CaseResult& r = runner.Run(
      ParseCase({"norma=PN-EN", "zadanie=nosnosc", "E_IloscPretow=4", "Wysokosc=60", "Szerokosc=30", "E_cnom=30",
                 "ComboStrzemiona=8", "ComboSrednicaG=12", "sgu=1", "MEk=150", "MEqp=120"}));
  ASSERT_TRUE(r.service);
  EXPECT_FALSE(r.shear);
  EXPECT_FLOAT_EQ(r.simplified.gap1, 4.8f);
  EXPECT_NEAR(r.service->x_qp, 21.606, 1e-3);
  EXPECT_NEAR(r.service->sigma_s_qp, 197.89, 0.01);
  EXPECT_NEAR(r.service->wk, 0.1786, 1e-4);
}

TEST(CalcChecksTest, JsonKeysInOrderWithNulls) {
  // Too small for shear (VEd 300 > VRd,max 283.97 at cot 1): no angle, no stirrups, no force.
  const Output small = Calc(With(kEnBeam, {"VEd=300"}));
  EXPECT_EQ(small.status, 0);
  EXPECT_NE(small.out.find(", \"shear\": {\"VEd\": 300, \"VRd_c\": "), std::string::npos) << small.out;
  EXPECT_NE(small.out.find("\"cot_theta\": null, \"VRd_max\": 283.97"), std::string::npos) << small.out;
  EXPECT_NE(small.out.find("\"s\": null, \"rho_w\": null, "), std::string::npos);
  EXPECT_NE(small.out.find("\"VRd_s\": null, \"legs_ok\": true, \"ok\": false, \"reason\": \"przekr\u00F3j za ma"),
            std::string::npos);
  EXPECT_NE(small.out.find("}, \"delta_Ftd\": null}\n"), std::string::npos) << small.out;
  const Output both = Calc(With(kEnBeam, {"sgu=1"}));
  EXPECT_NE(both.out.find(", \"delta_Ftd\": 60, \"sls\": {\"alpha_e\": "), std::string::npos) << both.out;
  EXPECT_NE(both.out.find("\"wmax\": 0.4, \"stress_ok\": true, \"crack_ok\": true}}\n"), std::string::npos);
}

TEST(CalcChecksTest, WithoutTheChecksTheOutputIsAsBefore) {
  const std::vector<std::string> plain = {"Moment_Msd=150", "VEd=500", "ekspozycja=XS3", "ComboStalStrzemiona=A-II"};
  EXPECT_EQ(Calc(With(plain, {"scinanie=0", "sgu=0"})).out, Calc({"Moment_Msd=150"}).out);
  // PN-B has no serviceability rules: sgu=1 adds nothing, its inputs are not read.
  EXPECT_EQ(Calc({"Moment_Msd=150", "sgu=1", "MEk=x"}).out, Calc({"Moment_Msd=150"}).out);
  const Output pnb = Calc({"Moment_Msd=150", "scinanie=1", "sgu=1"});
  EXPECT_NE(pnb.out.find("\"shear\": {"), std::string::npos);
  EXPECT_EQ(pnb.out.find("\"sls\""), std::string::npos);
}

TEST(CalcChecksTest, BadCheckInputs) {
  const Output flag = Calc({"scinanie=tak"});
  EXPECT_EQ(flag.status, 64);
  EXPECT_NE(flag.err.find("scinanie przyjmuje 0 albo 1, nie \u201Etak\u201D"), std::string::npos) << flag.err;
  const Output force = Calc({"scinanie=1", "VEd=-1"});
  EXPECT_EQ(force.status, 2);
  EXPECT_EQ(force.out, "{\"error\": \"VEd [kN]: \u201E-1\u201D poza zakresem 0\u2013100000\"}\n");
  const Output moments = Calc({"norma=PN-EN", "sgu=1", "MEk=20", "MEqp=30"});
  EXPECT_NE(moments.out.find("MEqp [kNm]: \u201E30\u201D wi\u0119kszy ni\u017C MEk (20)"), std::string::npos);
}

// The columns follow the header: every row as long as the header, the failed one empty.
TEST(CalcChecksTest, CsvGetsTheColumnsOfTheChecksItsHeaderNames) {
  const Output csv = Calc({"--csv", "-"}, "norma,scinanie,sgu,VEd\nPN-EN,1,1,250\nPN-B,1,1,30\nPN-EN,1,0,abc\n");
  EXPECT_EQ(csv.status, 1);
  const std::string header = HeaderOfEvenRows(csv.out);
  EXPECT_NE(header.find(",max_ok,shear.VEd,shear.VRd_c,shear.cot_theta,"), std::string::npos) << header;
  EXPECT_NE(header.find(",shear.reason,delta_Ftd,sls.alpha_e,"), std::string::npos);
  EXPECT_NE(header.find(",sls.stress_ok,sls.crack_ok,error\r"), std::string::npos);
  EXPECT_EQ(Calc({"--csv", "-"}, "Moment_Msd,VEd\n150,80\n").out.find("shear."), std::string::npos);
}

// The deflection reads the moments and phi without sgu; under PN-B nothing of it is read.
TEST(CalcChecksTest, TheDeflectionRecord) {
  const std::vector<std::string> beam = {"norma=PN-EN", "Moment_Msd=150", "Wysokosc=50", "Szerokosc=30",
                                         "MEk=80",      "MEqp=80",        "phi_pelzania=2.5", "ugiecie=1"};
  const Output typed = Calc(beam);
  EXPECT_EQ(typed.status, 0);
  EXPECT_NE(typed.out.find(", \"deflection\": {\"phi\": 2.5, \"eps_cs\": 0.4, \"rho\": "), std::string::npos)
      << typed.out;
  EXPECT_NE(typed.out.find(", \"a_limit\": 24, \"ok\": true}"), std::string::npos) << typed.out;
  EXPECT_EQ(typed.out.find("\"sls\""), std::string::npos);
  // The check of the conditions: C30/37, RH 50 %, h0 150 mm, t0 28 days, cement N: 2.47 and 0.496 per mille.
  const Output climate = Calc(With(beam, {"phi_z_warunkow=1", "h0=150"}));
  EXPECT_NE(climate.out.find("\"deflection\": {\"phi\": 2.47, \"eps_cs\": 0.496, "), std::string::npos)
      << climate.out;
  EXPECT_EQ(Calc({"Moment_Msd=150", "ugiecie=1", "leff=x"}).out, Calc({"Moment_Msd=150"}).out);
  const Output flag = Calc({"ugiecie=tak"});
  EXPECT_EQ(flag.status, 64);
  EXPECT_NE(flag.err.find("ugiecie przyjmuje 0 albo 1, nie \u201Etak\u201D"), std::string::npos) << flag.err;
  EXPECT_EQ(Calc(With(beam, {"leff=40"})).out, "{\"error\": \"leff [m]: \u201E40\u201D poza zakresem 0.5\u201330\"}\n");
  const Output csv = Calc({"--csv", "-"}, "norma,ugiecie,leff\nPN-EN,1,6\nPN-B,1,6\nPN-EN,1,abc\n");
  EXPECT_EQ(csv.status, 1);
  const std::string header = HeaderOfEvenRows(csv.out);
  EXPECT_NE(header.find(",max_ok,deflection.phi,deflection.eps_cs,"), std::string::npos) << header;
  EXPECT_NE(header.find(",deflection.a_limit,deflection.ok,error\r"), std::string::npos) << header;
}

// The same three bars of 20 mm (capacity task) in deeper sections deflect less.
TEST(CalcChecksTest, TheDeflectionFallsWithTheHeightForTheSameBars) {
  CaseRunner runner;
  double last = 1e9;
  for (const char* h : {"35", "45", "60", "80"}) {
    const CaseResult& r = runner.Run(ParseCase({"norma=PN-EN", "zadanie=nosnosc", "E_IloscPretow=3", "Szerokosc=30",
                                                std::string("Wysokosc=") + h, "MEk=60", "MEqp=50", "ugiecie=1"}));
    ASSERT_TRUE(r.deflection) << h;
    EXPECT_LT(r.deflection->a, last) << h;
    last = r.deflection->a;
  }
}

}  // namespace
}  // namespace korvante
