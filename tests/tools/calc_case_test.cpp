/*
 * Drives korvante-calc through RunCalc with in-memory streams and checks its one-line JSON output.
 * Each test checks the exit status (0 computed, 1 a batch with a failed line, 2 a failed case, 64
 * misuse) and fields picked out of the "simplified" and "general" objects by plain string search.
 * The tests also cover tee sections, hogging moments, batches, and how state is reset between
 * cases and in the case window.
 */
#include "tools/calc_case.h"
#include "tools/calc_cli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/input_table.h"
#include "core/text_window.h"
#include "text/numtext.h"

namespace korvante {
namespace {

// The exit status together with everything written to standard output and standard error.
struct CalcRun {
  int status;
  std::string out, err;
};

// Each call gets new streams; input defaults to empty because only --batch reads from standard
// input.
CalcRun Calc(std::vector<std::string> args, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunCalc(args, in, out, err);
  return {status, out.str(), err.str()};
}

// The JSON text of field `name` in the "simplified" or "general" object of one output line.
std::string Field(const std::string& line, const std::string& pass, const std::string& name) {
  // The name is searched for only after the pass's opening brace. A pass or name that is not found
  // gives "<missing>".
  const size_t start = line.find("\"" + pass + "\": {");
  const size_t at = line.find("\"" + name + "\": ", start);
  if (start == std::string::npos || at == std::string::npos) return "<missing>";
  // The value starts name.size() + 4 past the opening quote: quote, name, quote, colon and space.
  // For "d" found at 100, the value starts at 105.
  const size_t from = at + name.size() + 4;
  // The value ends at the next ',' or '}', so a string value keeps its quotes.
  return line.substr(from, line.find_first_of(",}", from) - from);
}

double Number(const std::string& line, const std::string& pass, const std::string& name) {
  // std::stod throws on "<missing>", so a missing number fails the test with an exception.
  return std::stod(Field(line, pass, name));
}

// A T's flange stands in each method's object; a rectangle's objects are as they always were.
TEST(CalcTest, ATeeNamesItsFlangeInBothMethods) {
  const CalcRun tee = Calc({"przekroj=teowy", "beff=120", "hf=10", "Szerokosc=30", "Wysokosc=50", "Moment_Msd=250"});
  ASSERT_EQ(tee.status, 0) << tee.err;
  for (const char* pass : {"simplified", "general"}) {
    EXPECT_EQ(Field(tee.out, pass, "przekroj"), "\"teowy\"") << pass;
    EXPECT_EQ(Field(tee.out, pass, "beff"), "120") << pass;
    EXPECT_EQ(Field(tee.out, pass, "hf"), "10") << pass;
    EXPECT_EQ(Field(tee.out, pass, "b"), "30") << pass;
  }
  // A compression zone shallower than hf = 10 cm lies in the flange.
  EXPECT_LT(Number(tee.out, "simplified", "xeff"), 10);
  const CalcRun rectangle = Calc({"przekroj=prostokatny", "beff=120", "hf=10", "Moment_Msd=150"});
  // A rectangle ignores beff and hf and prints exactly what the default section with that moment
  // prints.
  EXPECT_EQ(rectangle.out, Calc({"Moment_Msd=150"}).out);
  EXPECT_EQ(rectangle.out.find("przekroj"), std::string::npos);
}

TEST(CalcTest, DesignAt150KnmPrintsTheWorkedExample) {
  const CalcRun r = Calc({"Moment_Msd=150"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Field(r.out, "simplified", "n1"), "5");
  EXPECT_EQ(Field(r.out, "simplified", "perRow1"), "4");
  EXPECT_EQ(Field(r.out, "simplified", "rest1"), "1");
  EXPECT_NEAR(Number(r.out, "simplified", "d"), 35.6, 1e-4);
  EXPECT_NEAR(Number(r.out, "simplified", "xeff"), 12.85, 0.01);
  EXPECT_NEAR(Number(r.out, "simplified", "ksi_eff"), 12.85 / 35.6, 0.0003);
  EXPECT_NEAR(Number(r.out, "simplified", "As1"), 14.69, 0.01);
  EXPECT_NEAR(Number(r.out, "simplified", "MrdY"), 16039, 1);
  EXPECT_EQ(Field(r.out, "simplified", "SimplifiedPass"), "true");
  EXPECT_EQ(Field(r.out, "simplified", "ConcreteClass"), "\"B37\"");
  // Float fields are printed with nine significant digits, so the float 0.2 shows as 0.200000003.
  EXPECT_EQ(Field(r.out, "simplified", "Skala"), "0.200000003");
  EXPECT_EQ(Field(r.out, "general", "SimplifiedPass"), "false");
  EXPECT_EQ(Field(r.out, "general", "X0"), "26.5");
  EXPECT_EQ(Field(r.out, "general", "ksi_eff_lim"), "0.666999996");
  EXPECT_NE(r.out.find("\"shortfall\": false, \"MRd\": "), std::string::npos);
  EXPECT_EQ(r.out.back(), '\n');
  // After a run, DecimalSeparator is left at '.'.
  EXPECT_EQ(DecimalSeparator, '.');
}

// b = 20, h = 50: d = 46.4 cm, the general method's x = 11.306 cm, xi = 0.2437 lies between 0.167 and
// 0.259, so the bars are at 10 per mille: eps_c = 0.01 * 11.306 / (46.4 - 11.306) = 3.2216 per mille,
// and the 2 per mille point 0.002 * 11.306 / 0.0032216 = 7.019 cm above the neutral axis.
TEST(CalcTest, TheGeneralMethodPrintsTheStrainsOfItsPlane) {
  const CalcRun r = Calc({"Szerokosc=20", "Wysokosc=50", "Moment_Msd=150"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NEAR(Number(r.out, "general", "xeff"), 11.306, 1e-3);
  EXPECT_NEAR(Number(r.out, "general", "eps_c"), 0.0032216, 1e-7);
  EXPECT_NEAR(Number(r.out, "general", "eps_s1"), 0.01, 1e-9);
  EXPECT_NEAR(Number(r.out, "general", "y_eps2"), 7.019, 1e-3);
}

TEST(CalcTest, CapacityOfEightBars) {
  const CalcRun r = Calc({"zadanie=nosnosc", "E_IloscPretow=8"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Field(r.out, "simplified", "As1"), "25.1299992");
  EXPECT_NEAR(Number(r.out, "simplified", "Msd"), 22239, 1);
  EXPECT_NEAR(Number(r.out, "simplified", "d"), 34.4, 1e-4);
  EXPECT_EQ(Field(r.out, "simplified", "SingleReinforced"), "false");
  EXPECT_NEAR(Number(r.out, "simplified", "As2"), 3.5245, 0.0005);
  // ksi_eff is checked against xeff / d using d = 34.4.
  EXPECT_NEAR(Number(r.out, "simplified", "ksi_eff"), Number(r.out, "simplified", "xeff") / 34.4, 1e-6);
  EXPECT_EQ(Field(r.out, "general", "ksi_eff"), "0.666999996");
  EXPECT_NE(r.out.find("\"shortfall\": false}"), std::string::npos);
}

TEST(CalcTest, EveryFieldOfTheStateIsWrittenForBothPasses) {
  // The case with no arguments prints every listed field in both passes.
  const CalcRun r = Calc({});
  for (const char* name : {"X0", "Y0", "Skala", "h", "b", "d", "xeff", "xeff_lim", "ksi_eff_lim", "ksi_eff", "cnom",
                           "a1", "a2", "dg", "fiS", "Msd", "Mc", "dM", "MrdC", "MrdY", "As1c", "fcd", "fyd",
                           "SingleReinforced", "As1", "fi1", "sMin1", "gap1", "rows1", "n1", "perRow1", "rest1", "As2",
                           "fi2", "sMin2", "gap2", "rows2", "n2", "perRow2", "rest2", "ConcreteClass", "SteelClass",
                           "SimplifiedPass", "eps_c", "eps_s1", "y_eps2", "wx", "zx", "mx"}) {
    EXPECT_NE(Field(r.out, "simplified", name), "<missing>") << name;
    EXPECT_NE(Field(r.out, "general", name), "<missing>") << name;
  }
}

// Grade names match without regard to case. A typed strength in MPa replaces the table's value,
// and fcd and fyd are in kN/cm². For example, wyt_bet=20 gives fcd 2.0 and Wyt_stal=400 gives fyd
// 40.
TEST(CalcTest, GradesAndAreaFollowTheHandlersThenTheGivenLabels) {
  struct Case { std::vector<std::string> args; const char* field; double value; };
  const Case cases[] = {
      {{"ComboBeton=b65"}, "fcd", 3.67},
      {{"ComboBeton=B40", "wyt_bet=20"}, "fcd", 2.0},
      {{"ComboStal=a-iiin"}, "fyd", 42.0},
      {{"ComboStal=A-IIIN", "Wyt_stal=400"}, "fyd", 40.0},
      {{"wyt_bet=25.5"}, "fcd", 2.55},
      {{"zadanie=nosnosc", "ComboSrednicaD=40"}, "As1", 25.13},
      {{"zadanie=nosnosc", "E_IloscPretow=15"}, "As1", 47.12},
      {{"zadanie=nosnosc", "L_PolePowierzchni=10"}, "As1", 10.0},
  };
  for (const Case& c : cases) {
    const CalcRun r = Calc(c.args);
    ASSERT_EQ(r.status, 0) << c.args[0] << r.err;
    EXPECT_NEAR(Number(r.out, "simplified", c.field), c.value, 1e-5) << c.args[0];
  }
}

// A negative moment gives the numbers of its magnitude and says it hogs; a positive one says nothing.
TEST(CalcTest, ANegativeMomentIsHogging) {
  const CalcRun hogging = Calc({"Moment_Msd=-180"}), sagging = Calc({"Moment_Msd=180"});
  EXPECT_EQ(hogging.status, 0);
  // substr drops the sagging line's final "}\n", so the hogging line must be the same line with
  // only the hogging flag added at its end.
  EXPECT_EQ(hogging.out, sagging.out.substr(0, sagging.out.size() - 2) + ", \"hogging\": true}\n");
  EXPECT_EQ(sagging.out.find("hogging"), std::string::npos);
  // Given bars have no moment to follow.
  EXPECT_EQ(Calc({"Moment_Msd=-180", "zadanie=nosnosc"}).out, Calc({"Moment_Msd=180", "zadanie=nosnosc"}).out);
}

TEST(CalcTest, ShortfallAt300Knm) {
  EXPECT_NE(Calc({"Moment_Msd=300"}).out.find("\"shortfall\": true, \"MRd\": "), std::string::npos);
}

TEST(CalcTest, StringsAreEscaped) {
  const CalcRun r = Calc({"ComboBeton=B\"\\7", "wyt_bet=20"});
  EXPECT_EQ(Field(r.out, "simplified", "ConcreteClass"), "\"B\\\"\\\\7\"");
}

TEST(CalcTest, AFailedCaseWritesThePolishMessage) {
  // A failed case exits with status 2 and writes its message both as a JSON error line on out and
  // as text on err.
  const CalcRun r = Calc({"Wysokosc=4a0"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "{\"error\": \"Wysoko\u015B\u0107 [cm]: \u201E4a0\u201D nie jest liczb\u0105\"}\n");
  EXPECT_NE(r.err.find("Wysoko\u015B\u0107 [cm]: \u201E4a0\u201D nie jest liczb\u0105"), std::string::npos);
  const CalcRun narrow = Calc({"Szerokosc=12", "ComboSrednicaG=40"});
  EXPECT_EQ(narrow.status, 2);
  EXPECT_NE(narrow.out.find("Przekr\u00F3j za w\u0105ski"), std::string::npos);
  EXPECT_NE(narrow.out.find("szeroko\u015B\u0107 wewn\u0105trz strzemion 6.8 cm"), std::string::npos);
  // A decimal comma is read as the point is.
  EXPECT_EQ(Calc({"Moment_Msd=50,5"}).out, Calc({"Moment_Msd=50.5"}).out);
}

// Each misuse ends before any case is run: status 64, nothing on out, and the usage text on err.
TEST(CalcTest, MisuseGivesUsageAndStatus64) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"Foo=1"}, {"Moment_Msd"}, {"zadanie=inne"}, {"--png", "a.png"}, {"--pdf", "a.pdf"},
        {"--batch", "Moment_Msd=1"}, {"--csv", "-", "Moment_Msd=1"}, {"--batch", "--csv", "-"}, {"--csv"},
        {"--png"}, {"--frob"}, {"-x"}}) {
    const CalcRun r = Calc(args);
    EXPECT_EQ(r.status, 64) << args[0];
    EXPECT_TRUE(r.out.empty()) << args[0];
    EXPECT_NE(r.err.find("U\u017Cycie: korvante-calc"), std::string::npos) << args[0];
  }
}

TEST(CalcTest, BatchGoesOnAfterAFailureAndEndsWithStatus1) {
  // Blank lines are skipped, surrounding spaces and the CR of a CRLF line are dropped, and a tab
  // separates items. The four non-empty lines give four output lines. A failed line writes its
  // error on out and the batch goes on, ending with status 1; a batch without failures ends with
  // 0.
  const CalcRun r = Calc({"--batch"}, "Moment_Msd=150\n\n  Wysokosc=x \nFoo=2\r\nzadanie=nosnosc\tE_IloscPretow=8\n");
  EXPECT_EQ(r.status, 1);
  std::istringstream lines(r.out);
  std::vector<std::string> out;
  for (std::string l; std::getline(lines, l);) out.push_back(l);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(Field(out[0], "simplified", "n1"), "5");
  EXPECT_EQ(out[1], "{\"error\": \"Wysoko\u015B\u0107 [cm]: \u201Ex\u201D nie jest liczb\u0105\"}");
  EXPECT_EQ(out[2], "{\"error\": \"Nieznana nazwa \u201EFoo\u201D\"}");
  EXPECT_EQ(Field(out[3], "simplified", "n1"), "8");
  EXPECT_TRUE(r.err.empty());
  EXPECT_EQ(Calc({"--batch"}, "Moment_Msd=50\n").status, 0);
}

TEST(CalcTest, EachCaseStartsFromProgramStart) {
  // The 250 kNm run leaves a non-zero As1c. The following default run must still match a fresh
  // default run, so no state carries over between cases.
  const CalcRun first = Calc({"Moment_Msd=250"});
  const CalcRun again = Calc({});
  EXPECT_EQ(again.out, Calc({}).out);
  EXPECT_EQ(Field(again.out, "simplified", "n1"), "2");
  EXPECT_EQ(Field(again.out, "simplified", "As1c"), "0");
  EXPECT_NE(Field(first.out, "simplified", "As1c"), "0");
}

// The case window has a place for every control of the table, and each case starts from the table's texts.
TEST(CalcTest, TheCaseWindowHoldsEveryControlAndStartsAfresh) {
  CalcWindow w;
  const TextWindow start;
  // Each control gets a distinct text. SetTask must keep every text, and Reset must bring each
  // text and check state back to a fresh TextWindow's.
  for (size_t i = 0; i < ControlCount(); ++i) w.SetText(Control(i), "x" + std::to_string(i));
  w.SetTask(Task::Capacity);
  for (size_t i = 0; i < ControlCount(); ++i) EXPECT_EQ(w.Text(Control(i)), "x" + std::to_string(i));
  w.Reset();
  for (size_t i = 0; i < ControlCount(); ++i) {
    EXPECT_EQ(w.Text(Control(i)), start.Text(Control(i))) << i;
    EXPECT_EQ(w.Checked(Control(i)), start.Checked(Control(i))) << i;
  }
}

}  // namespace
}  // namespace korvante
