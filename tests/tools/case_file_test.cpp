/*
 * These tests cover case files: CaseFileText turns a list of name–value inputs into versioned JSON
 * with numbers written using a decimal point, ParseCaseFile and ReadCaseFile turn such text back
 * using the given decimal separator, and WriteCaseFile replaces a file on disk. The fixture gives
 * each test a temporary folder. Put writes raw bytes there, and ReadError turns a CaseFileError
 * into its message. The later tests run RunCalc in-process to check that --case and a CSV header
 * both take the same names as the command line.
 */
#include "tools/case_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/tools/bad_case_files.h"
#include "tests/tools/run_command.h"
#include "text/numtext.h"
#include "tools/calc_cli.h"

namespace korvante {
namespace {

namespace fs = std::filesystem;

// Decimals are typed with a comma, as under Polish settings; CB_Kratki is written as a JSON
// boolean while every other value stays a string.
const CaseInputs kCapacityCase = {{"Wysokosc", "45,5"},   {"ComboBeton", "B30"},  {"ComboSrednicaD", "22"},
                                  {"E_IloscPretow", "8"}, {"MaxKruszywo", "1,60"}, {"zadanie", "nosnosc"},
                                  {"CB_Kratki", "true"}};

class CaseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvante-case-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // One test leaves the folder read-only, so owner permissions are restored first; otherwise
    // remove_all could not delete the files inside it.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  std::string Put(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // A file that reads without error returns "(read)", so an expected failure that does not happen
  // shows up as a mismatched message.
  static std::string ReadError(const std::string& path) {
    try {
      ReadCaseFile(path, ',');
    } catch (const CaseFileError& e) {
      return e.what();
    }
    return "(read)";
  }

  fs::path dir_;
};

TEST_F(CaseFileTest, TheTextHasOneInputALineWithADecimalPoint) {
  // "45,5" becomes "45.5" and "1,60" becomes "1.60" with its trailing zero kept, and the order of
  // the inputs is preserved.
  EXPECT_EQ(CaseFileText(kCapacityCase, ','),
            "{\n"
            "  \"format\": \"korvante-case\",\n"
            "  \"version\": 1,\n"
            "  \"inputs\": {\n"
            "    \"Wysokosc\": \"45.5\",\n"
            "    \"ComboBeton\": \"B30\",\n"
            "    \"ComboSrednicaD\": \"22\",\n"
            "    \"E_IloscPretow\": \"8\",\n"
            "    \"MaxKruszywo\": \"1.60\",\n"
            "    \"zadanie\": \"nosnosc\",\n"
            "    \"CB_Kratki\": true\n"
            "  }\n"
            "}\n");
}

// Only a number changes its separator; any other text is kept as typed, in either direction.
TEST_F(CaseFileTest, TextsRoundTripUnderEitherSeparator) {
  // Each case must read back exactly as given under its own separator. The last two hold texts
  // that are not plain numbers, "2,5,0", an empty value, "1,5" under '.', quotes and a backslash,
  // and "1e1", which must all come back unchanged.
  const struct {
    char separator;
    CaseInputs inputs;
  } cases[] = {
      {',', kCapacityCase},
      {'.', {{"Wysokosc", "45.5"}, {"Moment_Msd", "142.5"}, {"zadanie", "zbrojenie"}, {"CB_Kratki", "false"}}},
      {',', {{"Moment_Msd", "1,5"}, {"Szerokosc", "2,5,0"}, {"E_cnom", ""}, {"ComboStal", "A-IIIN"}}},
      {'.', {{"Moment_Msd", "1,5"}, {"ComboBeton", "B 30 \u201Enowy\u201D \"x\" \\"}, {"E_IloscPretow", "1e1"}}},
  };
  for (const auto& c : cases) {
    const std::string text = CaseFileText(c.inputs, c.separator);
    EXPECT_EQ(ParseCaseFile(text, "p.korvante", c.separator), c.inputs) << text;
  }
  // Saved under Polish settings, opened under English ones and back.
  const CaseInputs point = ParseCaseFile(CaseFileText(kCapacityCase, ','), "p.korvante", '.');
  EXPECT_EQ(point[0].second, "45.5");
  EXPECT_EQ(point[4].second, "1.60");
  EXPECT_EQ(ParseCaseFile(CaseFileText(point, '.'), "p.korvante", ','), kCapacityCase);
}

// The title block's texts are kept as typed, even where they read as a number; a file without them
// still reads.
TEST_F(CaseFileTest, TitleBlockTextsAreNeverNumbers) {
  // "2.5" and "1,5" look like numbers but belong to the title block, so they must be written and
  // read back verbatim under every separator pair.
  const CaseInputs title = {{"projekt", "2.5"}, {"element", "1,5"}, {"projektant", "inż. Jan Świątek"},
                            {"data", "15.12.2026"}};
  for (char separator : {',', '.'}) {
    const std::string text = CaseFileText(title, separator);
    EXPECT_NE(text.find("\"projekt\": \"2.5\",\n    \"element\": \"1,5\""), std::string::npos) << text;
    for (char reader : {',', '.'}) EXPECT_EQ(ParseCaseFile(text, "p.korvante", reader), title) << text;
  }
  CalcCase old;
  AddInputs(old, ParseCaseFile(CaseFileText(kCapacityCase, '.'), "p.korvante", '.'));
  // kCapacityCase has no title entries, so the block is empty strings with TodayText() as its
  // date.
  EXPECT_EQ(old.title.Block(), (TitleBlock{"", "", "", TodayText()}));
  // As the window saves its title block and opens it again.
  const TitleBlock saved{"Hala 2,5", "B-1", "", ""};
  CaseInputs inputs = kCapacityCase;
  AddTitleInputs(inputs, saved);
  CalcCase opened;
  AddInputs(opened, ParseCaseFile(CaseFileText(inputs, ','), "p.korvante", '.'));
  EXPECT_EQ(opened.title.Block(), saved);
}

TEST_F(CaseFileTest, EveryNameOfTheToolIsAccepted) {
  CaseInputs all;
  for (std::string_view name : CaseNames())
    all.emplace_back(name, name == kGridName ? "false" : name == "zadanie" ? "nosnosc" : name == kNormaName ? "PN-EN" : "7");
  EXPECT_EQ(ParseCaseFile(CaseFileText(all, '.'), "p.korvante", '.'), all);
}

TEST_F(CaseFileTest, ABadFileIsNamedWithItsProblem) {
  for (const BadCaseFile& bad : BadCaseFiles()) {
    // The same file name is rewritten for each bad file; the message must start with the path
    // prefix followed by that file's problem.
    const std::string path = Put("zly.korvante", bad.bytes);
    const std::string message = ReadError(path);
    EXPECT_EQ(message.rfind("Nie mo\u017Cna otworzy\u0107 pliku \u201E" + path + "\u201D: " + bad.problem, 0), 0u)
        << bad.name << ": " << message;
  }
  EXPECT_EQ(ReadError((dir_ / "brak.korvante").string()),
            "Nie mo\u017Cna otworzy\u0107 pliku \u201E" + (dir_ / "brak.korvante").string() +
                "\u201D: nie ma takiego pliku ani folderu");
  // Reading the folder itself must report that the path is a folder.
  EXPECT_NE(ReadError(dir_.string()).find("to jest folder"), std::string::npos);
}

TEST_F(CaseFileTest, SavingReplacesTheFileWholeAndKeepsItsPermissions) {
  const std::string path = Put("belka-B1.korvante", "stara tre\u015B\u0107");
  // rw-r----- is set so the check after saving shows the mode was kept rather than recreated.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteCaseFile(path, kCapacityCase, ',');
  EXPECT_EQ(ReadCaseFile(path, ','), kCapacityCase);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Exactly one entry in the folder shows no temporary file was left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);  // no temporary left

  // A new file gets the permissions of the umask, as any program's would.
  const mode_t mask = umask(022);
  WriteCaseFile((dir_ / "nowy.korvante").string(), kCapacityCase, ',');
  // The previous umask is restored so later tests are not affected.
  umask(mask);
  EXPECT_EQ(fs::status(dir_ / "nowy.korvante").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

  // Saving through a link replaces the file it points to and keeps the link.
  fs::create_symlink("belka-B1.korvante", dir_ / "link.korvante");
  // The link holds a relative target; afterwards it must still be a link and its target must hold
  // the new content.
  WriteCaseFile((dir_ / "link.korvante").string(), {{"Wysokosc", "60"}}, ',');
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.korvante"));
  EXPECT_EQ(ReadCaseFile(path, ','), CaseInputs({{"Wysokosc", "60"}}));
}

// Root may write into any folder; the save is then tried by an ordinary user in a child process.
TEST_F(CaseFileTest, ASaveIntoAReadOnlyFolderFailsAndTheOldFileStays) {
  const std::string path = Put("belka-B1.korvante", CaseFileText(kCapacityCase, '.'));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  // The folder becomes r-x for everyone, so nothing new can be created in it while the old file
  // stays readable.
  fs::permissions(dir_, readOnly);
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    std::string message = "(saved)";
    // A non-root child saves directly; root first drops to group and user 65534, setting the group
    // while it still may. If dropping fails, the message stays "(saved)" and the parent's check
    // fails.
    if (geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0)) {
      try {
        WriteCaseFile(path, {{"Wysokosc", "60"}}, '.');
      } catch (const CaseFileError& e) {
        message = e.what();
      }
    }
    (void)!write(pipeFds[1], message.data(), message.size());
    // _exit ends the forked child at once, so gtest's exit handlers and copied stdio buffers do
    // not run a second time.
    _exit(0);
  }
  // The parent closes its write end so that read sees end of file once the child exits.
  close(pipeFds[1]);
  std::string message;
  char buf[512];
  for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) message.append(buf, size_t(n));
  close(pipeFds[0]);
  waitpid(child, nullptr, 0);
  // The save must fail with "brak uprawnień", leave the old content intact and leave no temporary
  // file.
  EXPECT_EQ(message, "Nie mo\u017Cna zapisa\u0107 pliku \u201E" + path + "\u201D: brak uprawnie\u0144");
  EXPECT_EQ(ReadCaseFile(path, '.'), ParseCaseFile(CaseFileText(kCapacityCase, '.'), path, '.'));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

struct CliRun {
  int status;
  std::string out, err;
};

// Runs the tool in-process on string streams and returns the exit status with both outputs.
CliRun Calc(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunCalc(args, in, out, err);
  return {status, out.str(), err.str()};
}

TEST_F(CaseFileTest, CalcComputesACaseFileAsItsNamesAndValues) {
  const std::string path = Put("belka.korvante", CaseFileText(kCapacityCase, ','));
  const std::vector<std::string> items = {"Wysokosc=45.5",   "ComboBeton=B30", "ComboSrednicaD=22", "E_IloscPretow=8",
                                          "MaxKruszywo=1.60", "zadanie=nosnosc", "CB_Kratki=true"};
  const CliRun byNames = Calc(items);
  ASSERT_EQ(byNames.status, 0) << byNames.err;
  EXPECT_EQ(Calc({"--case", path}).out, byNames.out);

  // Items after the file override it, items before it are overridden by it.
  EXPECT_EQ(Calc({"--case", path, "E_IloscPretow=4"}).out,
            Calc({"--case", path, "E_IloscPretow=3", "E_IloscPretow=4"}).out);
  EXPECT_NE(Calc({"--case", path, "E_IloscPretow=4"}).out, byNames.out);
  // An item before --case is overridden by the file, so the output matches the plain named run.
  EXPECT_EQ(Calc({"E_IloscPretow=4", "--case", path}).out, byNames.out);

  // A lone "{" is a truncated file, giving exit status 66 and no standard output.
  const CliRun bad = Calc({"--case", Put("zly.korvante", "{")});
  EXPECT_EQ(bad.status, 66);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("zly.korvante\u201D: plik urywa si\u0119"), std::string::npos) << bad.err;
  // --case together with --batch, or a second --case, is refused with status 64.
  EXPECT_EQ(Calc({"--batch", "--case", path}).status, 64);
  EXPECT_EQ(Calc({"--case", path, "--case", path}).status, 64);
}

// The header is built from the case file's names, and each value is quoted with the comma decimals
// written with a point. The output header must start with the input header followed by the result
// columns.
TEST_F(CaseFileTest, ACsvHeaderTakesTheNamesOfACaseFile) {
  std::string header, row;
  for (const auto& [name, text] : kCapacityCase) {
    header += (header.empty() ? "" : ",") + name;
    row += (row.empty() ? "\"" : ",\"") + (name == "Wysokosc" ? "45.5" : name == "MaxKruszywo" ? "1.60" : text) + "\"";
  }
  const CliRun csv = Calc({"--csv", "-"}, header + "\n" + row + "\n");
  ASSERT_EQ(csv.status, 0) << csv.err << csv.out;
  EXPECT_EQ(csv.out.rfind(header + ",simplified.xeff", 0), 0u) << csv.out;
}

}  // namespace
}  // namespace korvante
