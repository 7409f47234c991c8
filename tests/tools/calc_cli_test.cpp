/*
 * Tests the korvante-calc command line by calling RunCalc on string streams with a CalcEnvironment
 * that carries a fake SheetRenderer, a terminal flag and an input size. FakeRenderer logs each
 * drawing call together with the moment text the global Window shows during that call, and it
 * keeps each title block it receives. Tests can therefore check which case was drawn into which
 * file, in what order, and under which title. The tests cover help and version text, {n} in file
 * names, title blocks for each case, one PDF report for a whole batch, failed writes and the
 * progress line on stderr.
 */
#include "tools/calc_cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "core/window_port.h"
#include "text/errors.h"
#include "tools/calc_case.h"

namespace korvante {
namespace {

// Records each file asked for with the moment its case's controls show and its title block; fails on
// names with "bad".
class FakeRenderer : public SheetRenderer {
 public:
  // Calls in arrival order; drawing calls carry the moment text, while report begin and finish do
  // not.
  std::vector<std::string> calls;
  // Every title block given to a drawing call, in order, compared as a whole against the expected
  // list.
  std::vector<TitleBlock> titles;
  void WritePng(const std::string& path, const TitleBlock& title) override {
    titles.push_back(title);
    Record("png " + path);
  }
  void WritePdf(const std::string& path, const TitleBlock& title) override {
    titles.push_back(title);
    Record("pdf " + path);
  }
  void BeginPdfReport(const std::string& path) override { calls.push_back("report " + path); }
  void AddToPdfReport(int caseNumber, const TitleBlock& title) override {
    titles.push_back(title);
    Record("case " + std::to_string(caseNumber));
  }
  void FinishPdfReport() override { calls.push_back("finish"); }

 private:
  // Reads Window during the call, so the log shows which case's controls were loaded when the file
  // was drawn; the entry is pushed before any throw, so a failed write still appears in calls.
  void Record(const std::string& what) {
    calls.push_back(what + " Msd=" + Window->Text(Control::Moment_Msd));
    // Any path containing "bad" fails with IoError, which lets a test fail a single case through
    // its file name.
    if (what.find("bad") != std::string::npos) throw IoError("Nie mo\u017Cna zapisa\u0107 pliku");
  }
};

struct CliRun {
  int status;
  std::string out, err;
};

// Runs the tool on in-memory streams and returns the exit status with both outputs.
CliRun Calc(const std::vector<std::string>& args, const std::string& input, const CalcEnvironment& env) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunCalc(args, in, out, err, env);
  return {status, out.str(), err.str()};
}

// Counts newline characters, which gives the number of output records, one per case.
int Lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

TEST(CalcCliTest, HelpInPolishAndEnglishNamesEveryOptionAndName) {
  FakeRenderer renderer;
  const CliRun r = Calc({"--help"}, "", {&renderer});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.empty());
  // The help is Polish first, then English; splitting at the English heading lets each half be
  // checked on its own.
  const size_t english = r.out.find("Usage:");
  ASSERT_NE(english, std::string::npos);
  const std::string polish = r.out.substr(0, english), rest = r.out.substr(english);
  EXPECT_NE(polish.find("U\u017Cycie:"), std::string::npos);
  for (const std::string& half : {polish, rest}) {
    // Each half must list every name from the case, check and title tables, indented by two spaces
    // and followed by a space, and also every option and unit.
    for (const auto* names : {&CaseNames(), &CheckNames(), &TitleNames()})
      for (std::string_view name : *names) EXPECT_NE(half.find("  " + std::string(name) + " "), std::string::npos) << name;
    for (const char* option : {"--batch", "--csv", "--png", "--pdf", "--help", "--version", "{n}", "[kNm]", "[mm]", "[cm2]", "[MPa]"})
      EXPECT_NE(half.find(option), std::string::npos) << option;
    EXPECT_EQ(half.find("Qt"), std::string::npos);
  }
  // With no renderer in the environment, -h prints the help for a build without Qt, which says
  // that --png and --pdf are unavailable.
  EXPECT_EQ(Calc({"-h"}, "", {}).out, HelpText(false));
  EXPECT_NE(HelpText(false).find("bez Qt: --png i --pdf s\u0105 niedost\u0119pne"), std::string::npos);
  EXPECT_NE(HelpText(false).find("This build has no Qt"), std::string::npos);
}

TEST(CalcCliTest, VersionIsOneLineInTheFormHelp2manReads) {
  const CliRun r = Calc({"--version"}, "", {});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.empty());
  // The version output must be exactly one line: the program name, the package name in parentheses
  // and three dotted numbers.
  EXPECT_TRUE(std::regex_match(r.out, std::regex(R"(korvante-calc \(KORVANTE\) \d+\.\d+\.\d+\n)"))) << r.out;
}

TEST(CalcCliTest, FileNamesTakeTheCaseLineNumber) {
  EXPECT_EQ(CaseFileName("arkusz_{n}.png", 12), "arkusz_12.png");
  // Every {n} is replaced, not only the first, so {n}/{n}{n} with case 3 gives 3/33; a name
  // without {n} is kept unchanged.
  EXPECT_EQ(CaseFileName("{n}/{n}{n}", 3), "3/33");
  EXPECT_EQ(CaseFileName("stały.pdf", 3), "stały.pdf");
  FakeRenderer renderer;
  // A single case counts as number 1, so a{n}.png becomes a1.png, and both files show that case's
  // moment.
  const CliRun one = Calc({"Moment_Msd=150", "--png", "a{n}.png", "--pdf", "a.pdf"}, "", {&renderer});
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(renderer.calls, (std::vector<std::string>{"png a1.png Msd=150", "pdf a.pdf Msd=150"}));
  EXPECT_EQ(Lines(one.out), 1);
  // The global Window is back to null once the run ends.
  EXPECT_EQ(Window, nullptr);

  renderer.calls.clear();
  const CliRun batch = Calc({"--batch", "--png", "b{n}.png"}, "Moment_Msd=100\n\nWysokosc=x\nMoment_Msd=200\n", {&renderer});
  EXPECT_EQ(batch.status, 1);
  EXPECT_EQ(renderer.calls, (std::vector<std::string>{"png b1.png Msd=100", "png b4.png Msd=200"}));

  renderer.calls.clear();
  const CliRun csv = Calc({"--csv", "-", "--pdf", "c{n}.pdf"}, "Moment_Msd,ComboBeton,wyt_bet\n100,\"B\n30\",20\n200,B30,\n", {&renderer});
  EXPECT_EQ(csv.status, 0) << csv.out;
  EXPECT_EQ(renderer.calls, (std::vector<std::string>{"pdf c2.pdf Msd=100", "pdf c4.pdf Msd=200"}));
}

// Each case's own title block reaches its files, by a single case's items, a batch line and a CSV row;
// without "data" the date is today's.
TEST(CalcCliTest, EachCaseDrawsItsOwnTitleBlock) {
  // The empty block takes TodayText() as its date, matching a case that gives no data= item.
  const TitleBlock hall{"Hala", "B-1", "Jan", "01.02.2026"}, empty{"", "", "", TodayText()};
  const struct {
    std::vector<std::string> args;
    std::string input;
    std::vector<TitleBlock> titles;
  } cases[] = {
      {{"projekt=Hala", "element=B-1", "projektant=Jan", "data=01.02.2026", "--png", "a.png"}, "", {hall}},
      {{"--batch", "--pdf", "b{n}.pdf"}, "projekt=Hala element=B-1 projektant=Jan data=01.02.2026\nMoment_Msd=60\n",
       {hall, empty}},
      {{"--csv", "-", "--pdf", "c{n}.pdf"},
       "projekt,element,projektant,data,Moment_Msd\n\"Hala, segment A\",\u017Bebro 3,,,\n,,,,60\n",
       {{"Hala, segment A", "\u017Bebro 3", "", TodayText()}, empty}},
  };
  // Title items belong only to their own case: the second batch line and the second CSV row get
  // the empty block, and the quoted CSV cell keeps its comma.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    FakeRenderer renderer;
    const CliRun r = Calc(c.args, c.input, {&renderer});
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_EQ(renderer.titles, c.titles);
  }
}

// A PDF name without {n} gathers a batch into one report, in order; a PNG name without it is refused.
TEST(CalcCliTest, APdfWithoutTheCaseNumberIsOneReportOfTheBatch) {
  FakeRenderer renderer;
  const CliRun batch =
      Calc({"--batch", "--pdf", "raport.pdf"}, "Moment_Msd=100\n\nWysokosc=x\nMoment_Msd=200\n", {&renderer});
  EXPECT_EQ(batch.status, 1);
  EXPECT_EQ(renderer.calls, (std::vector<std::string>{"report raport.pdf", "case 1 Msd=100", "case 4 Msd=200", "finish"}));

  renderer.calls.clear();
  const CliRun csv = Calc({"--csv", "-", "--pdf", "raport.pdf"}, "Moment_Msd\n100\n150\n", {&renderer});
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(renderer.calls, (std::vector<std::string>{"report raport.pdf", "case 2 Msd=100", "case 3 Msd=150", "finish"}));

  // A PNG name without {n} is refused with status 64, in batch and CSV mode alike, even when the
  // PDF name beside it has {n}.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--batch", "--png", "a.png"},
                                               {"--csv", "-", "--png", "a.png", "--pdf", "a{n}.pdf"}}) {
    const CliRun r = Calc(args, "Moment_Msd=100\n", {&renderer});
    EXPECT_EQ(r.status, 64) << args[0];
    EXPECT_NE(r.err.find("--png bez \u201E{n}\u201D"), std::string::npos) << r.err;
  }
}

TEST(CalcCliTest, AFileThatCannotBeWrittenFailsTheCaseButKeepsItsResults) {
  FakeRenderer renderer;
  // The JSON result is still printed; the write error goes to stderr with the program name as
  // prefix, and the status is 2.
  const CliRun one = Calc({"--png", "bad.png"}, "", {&renderer});
  EXPECT_EQ(one.status, 2);
  EXPECT_NE(one.out.find("\"simplified\""), std::string::npos);
  EXPECT_EQ(one.err, "korvante-calc: Nie mo\u017Cna zapisa\u0107 pliku\n");

  // In batch mode each failed write is reported on stderr with its line number, the results keep
  // their own lines without an error field, and the run ends with status 1.
  const CliRun batch = Calc({"--batch", "--png", "{n}bad.png"}, "Moment_Msd=100\nMoment_Msd=200\n", {&renderer});
  EXPECT_EQ(batch.status, 1);
  EXPECT_EQ(Lines(batch.out), 2);
  EXPECT_EQ(batch.out.find("error"), std::string::npos);
  EXPECT_NE(batch.err.find("korvante-calc: wiersz 2: Nie mo\u017Cna"), std::string::npos);

  // In CSV mode the write failure goes into the row itself, as the shortfall column followed by
  // the error message.
  const CliRun csv = Calc({"--csv", "-", "--png", "{n}bad.png"}, "Moment_Msd\n100\n", {&renderer});
  EXPECT_EQ(csv.status, 1);
  EXPECT_NE(csv.out.find(",false,Nie mo\u017Cna zapisa\u0107 pliku\r\n"), std::string::npos);
}

TEST(CalcCliTest, ProgressOnlyOnATerminalAndOnlyPastAThousandCases) {
  std::string cases;
  // Exactly 1000 cases, which is not enough for progress output even on a terminal.
  for (int i = 0; i < 1000; ++i) cases += "Moment_Msd=" + std::to_string(50 + i % 200) + "\n";
  CalcEnvironment terminal;
  terminal.stderrIsTerminal = true;
  EXPECT_TRUE(Calc({"--batch"}, cases, terminal).err.empty());
  const std::string more = cases + "Wysokosc=x\n";
  // 1001 cases without a terminal print nothing on stderr either.
  EXPECT_TRUE(Calc({"--batch"}, more, {}).err.empty());
  // Once the input size is known, the final progress line shows a percentage; it starts with a
  // carriage return and ends with an erase-to-end-of-line escape before the newline.
  terminal.stdinBytes = static_cast<long long>(more.size());
  const CliRun r = Calc({"--batch"}, more, terminal);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.substr(r.err.rfind('\r')), "\rkorvante-calc: przypadki 1001, b\u0142\u0119dne 1, 100%\033[K\n");
  EXPECT_EQ(Lines(r.out), 1001);

  std::string csv = "Moment_Msd\n";
  for (int i = 0; i < 1001; ++i) csv += std::to_string(50 + i % 200) + "\n";
  // The environment is given by position as renderer, terminal flag and input size; with -1 as the
  // size, the final line carries no percentage.
  const CliRun c = Calc({"--csv", "-"}, csv, {nullptr, true, -1});
  EXPECT_NE(c.err.find("przypadki 1001, b\u0142\u0119dne 0\033[K\n"), std::string::npos) << c.err;
}

}  // namespace
}  // namespace korvante
