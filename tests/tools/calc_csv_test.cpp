/*
 * Tests the CSV reading and writing helpers and the --csv mode of RunCalc. ReadAll drains a
 * CsvReader into records that hold the fields, the line each record starts on and whether a quote
 * was left open. The same reader then parses the tool's own output back into rows, so results are
 * checked field by field. The run tests cover the layout of inputs followed by results, errors
 * confined to one row, answering a semicolon file in its own separator with decimal commas, and
 * the exit codes for a bad header or a file that cannot be opened.
 */
#include "tools/calc_csv.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tools/calc_case.h"
#include "tools/calc_cli.h"
#include "tools/json_text.h"

namespace korvante {
namespace {

using Fields = std::vector<std::string>;

// One record as the reader returned it: its fields, the line it began on, and whether its quote
// ran to the end of input.
struct Record {
  Fields fields;
  int line;
  bool unterminated;
};

std::vector<Record> ReadAll(const std::string& text) {
  std::istringstream in(text);
  CsvReader reader(in);
  std::vector<Record> records;
  // Line() and Unterminated() are read right after Next, so they describe the record just
  // returned.
  for (Fields f; reader.Next(f);) records.push_back({f, reader.Line(), reader.Unterminated()});
  return records;
}

TEST(CsvReaderTest, QuotedFieldsCommasQuotesAndLineBreaks) {
  const auto r = ReadAll("\xEF\xBB\xBF" "a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",,x\n\nlast");
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].fields, (Fields{"a", "b,c", "say \"hi\""}));
  EXPECT_EQ(r[1].fields, (Fields{"two\nlines", "", "x"}));
  EXPECT_EQ(r[2].fields, (Fields{""}));
  EXPECT_EQ(r[3].fields, (Fields{"last"}));
  EXPECT_EQ(r[0].line, 1);
  EXPECT_EQ(r[1].line, 2);
  EXPECT_EQ(r[2].line, 4);
  EXPECT_EQ(r[3].line, 5);
}

TEST(CsvReaderTest, AQuoteLeftOpenRunsToTheEnd) {
  // An unclosed quote takes the rest of the input, newlines included, and marks the record
  // unterminated.
  const auto r = ReadAll("a\n\"open,\nstill\n");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_FALSE(r[0].unterminated);
  EXPECT_TRUE(r[1].unterminated);
  EXPECT_EQ(r[1].fields, (Fields{"open,\nstill\n"}));
}

TEST(CsvReaderTest, AByteOrderMarkOnlyAtTheStartIsSkipped) {
  // Only the full three-byte mark at the very start is skipped; a partial mark is kept as field
  // text, and the same bytes later on form an ordinary field.
  EXPECT_EQ(ReadAll("\xEF\xBB\xBFx")[0].fields, (Fields{"x"}));
  EXPECT_EQ(ReadAll("\xEF\xBBx,y")[0].fields, (Fields{"\xEF\xBBx", "y"}));
  EXPECT_EQ(ReadAll("a\n\xEF\xBB\xBF")[1].fields, (Fields{"\xEF\xBB\xBF"}));
}

// The first ',' or ';' of the header is the separator of every record.
TEST(CsvReaderTest, TheHeaderChoosesTheSeparator) {
  // The header's first separator is ';', so commas inside fields stay, including the decimal comma
  // in 1,5.
  const auto semicolon = ReadAll("a;\"b;c\";d,e\n1,5;2\n");
  EXPECT_EQ(semicolon[0].fields, (Fields{"a", "b;c", "d,e"}));
  EXPECT_EQ(semicolon[1].fields, (Fields{"1,5", "2"}));
  // Here ',' comes first, so ';' in later rows is plain text; a one-column header also leaves ';'
  // in later rows as text.
  EXPECT_EQ(ReadAll("a,b;c\n1;2,3\n")[1].fields, (Fields{"1;2", "3"}));
  EXPECT_EQ(ReadAll("a\n1;2\n")[1].fields, (Fields{"1;2"}));
}

TEST(CsvWriterTest, QuotesOnlyWhereNeeded) {
  std::string out;
  // A field is quoted only when it holds a comma, a quote or a line break, and quotes inside it
  // are doubled. Empty and non-ASCII fields are left as they are, and the record ends with CRLF.
  AppendCsvRecord(out, {"plain", "a,b", "say \"hi\"", "two\nlines", "", "Przekr\u00F3j za w\u0105ski"});
  EXPECT_EQ(out, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",,Przekr\u00F3j za w\u0105ski\r\n");
}

struct CsvRun {
  int status;
  std::vector<Fields> rows;
  std::string out, err;
};

// Runs --csv on standard input and parses the output again with the same reader, so results are
// compared as fields rather than as raw text.
CsvRun RunCsvText(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out, err;
  const int status = RunCalc({"--csv", "-"}, in, out, err);
  CsvRun run{status, {}, out.str(), err.str()};
  for (const Record& r : ReadAll(run.out)) run.rows.push_back(r.fields);
  return run;
}

// Formats a float the way the tool writes numbers, so expected cells can be built from a direct
// run of the same case.
std::string Number(float v) {
  std::string s;
  AppendGeneral9(s, v);
  return s;
}

TEST(CsvRunTest, InputsThenResultsOfBothMethodsThenShortfallAndError) {
  // Header names are trimmed of spaces, and the blank line yields no output row, so seven input
  // records after the header give six result rows.
  const CsvRun r = RunCsvText(
      " Moment_Msd ,ComboBeton,zadanie,E_IloscPretow\n"
      "150,B30,,\n"
      "300,,,\n"
      ",,nosnosc,8\n"
      "4a0,\"B,1\",,\n"
      "\n"
      "50,,inne,\n"
      "50,,,,9\n");
  // Row errors go into the error column rather than stderr, and any one of them makes the status
  // 1.
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.empty()) << r.err;
  ASSERT_EQ(r.rows.size(), 7u);
  // The output columns are the input columns in their order, then eight results for each method,
  // then shortfall and error: 4 + 16 + 2 = 22 in every row, failed rows included.
  EXPECT_EQ(r.rows[0], (Fields{"Moment_Msd", "ComboBeton", "zadanie", "E_IloscPretow", "simplified.xeff",
                               "simplified.As1", "simplified.As2", "simplified.n1", "simplified.n2",
                               "simplified.MrdC", "simplified.MrdY", "simplified.ksi_eff", "general.xeff",
                               "general.As1", "general.As2", "general.n1", "general.n2", "general.MrdC",
                               "general.MrdY", "general.ksi_eff", "shortfall", "error"}));
  for (const Fields& row : r.rows) EXPECT_EQ(row.size(), 22u);

  CaseRunner runner;
  const CaseResult& first = runner.Run(ParseCase({"Moment_Msd=150", "ComboBeton=B30"}));
  const Fields& row = r.rows[1];
  EXPECT_EQ(row[4], Number(first.simplified.xeff));
  EXPECT_EQ(row[5], Number(first.simplified.As1));
  EXPECT_EQ(row[7], std::to_string(first.simplified.n1));
  EXPECT_EQ(row[10], Number(first.simplified.MrdY));
  EXPECT_EQ(row[11], Number(first.simplified.ksi_eff));
  EXPECT_FLOAT_EQ(first.simplified.ksi_eff, first.simplified.xeff / first.simplified.d);
  EXPECT_EQ(row[12], Number(first.general.xeff));
  EXPECT_EQ(row[19], Number(first.general.ksi_eff));
  EXPECT_EQ(row[20], "false");
  EXPECT_EQ(row[21], "");

  EXPECT_EQ(r.rows[2][20], "true");
  // In the capacity task n1 is the given count of 8, and As1 is printed with nine significant
  // digits of the float, so 25.13 shows as 25.1299992.
  EXPECT_EQ(r.rows[3][7], "8");
  EXPECT_EQ(r.rows[3][5], "25.1299992");

  // A failed row keeps its inputs as typed, leaves every result and the shortfall empty, and puts
  // the message in the last column.
  const Fields& failed = r.rows[4];
  EXPECT_EQ(failed[0], "4a0");
  EXPECT_EQ(failed[1], "B,1");
  for (size_t i = 4; i < 21; ++i) EXPECT_EQ(failed[i], "") << i;
  // The grade name is judged before the numbers are read.
  EXPECT_EQ(failed[21].rfind("ComboBeton: \u201EB,1\u201D nie ma w tabeli PN-B-03264 (B15, ", 0), 0u) << failed[21];
  // An unknown task and a row with more fields than the header also fail only their own row.
  EXPECT_EQ(r.rows[5][21], "Nieznane zadanie \u201Einne\u201D (zbrojenie albo nosnosc)");
  EXPECT_EQ(r.rows[6][21], "Liczba p\u00F3l w wierszu (5) wi\u0119ksza ni\u017C w nag\u0142\u00F3wku (4)");
  // The comma in B,1 makes the writer quote that field.
  EXPECT_NE(r.out.find(",\"B,1\","), std::string::npos);
  EXPECT_NE(r.out.find("\r\n"), std::string::npos);
}

// A Polish spreadsheet's file: the same results, written back with ';' and decimal commas.
TEST(CsvRunTest, ASemicolonFileIsAnsweredInItsOwnSeparator) {
  // The same cases in both spellings: a comma file with dot decimals and a quoted grade, and a
  // semicolon file with decimal commas and CRLF endings.
  const CsvRun comma = RunCsvText("Wysokosc,Moment_Msd,ComboBeton\n45.5,150.5,\"B,1\"\n45.5,150.5,B30\n");
  const CsvRun semicolon = RunCsvText("Wysokosc;Moment_Msd;ComboBeton\r\n45,5;150,5;B,1\r\n45,5;150,5;B30\r\n");
  EXPECT_EQ(semicolon.status, comma.status);
  ASSERT_EQ(semicolon.rows.size(), 3u);
  EXPECT_EQ(semicolon.out.substr(0, semicolon.out.find('\r')),
            "Wysokosc;Moment_Msd;ComboBeton;simplified.xeff;simplified.As1;simplified.As2;simplified.n1;simplified.n2;"
            "simplified.MrdC;simplified.MrdY;simplified.ksi_eff;general.xeff;general.As1;general.As2;general.n1;"
            "general.n2;general.MrdC;general.MrdY;general.ksi_eff;shortfall;error");
  // Swapping ',' for ';' and '.' for ',' in the comma run's last row must give the semicolon run's
  // last row exactly, which checks the separator and the decimal comma of every number.
  std::string expected = comma.out.substr(comma.out.rfind("\r\n45.5") + 2);
  for (char& c : expected) c = c == ',' ? ';' : c == '.' ? ',' : c;
  EXPECT_EQ(semicolon.out.substr(semicolon.out.rfind("\r\n45,5") + 2), expected);
  // With ';' as the separator, B,1 is written without quotes.
  EXPECT_NE(semicolon.out.find(";B,1;;;"), std::string::npos) << semicolon.out;
}

TEST(CsvRunTest, AllRowsSolvedGiveStatus0) {
  const CsvRun r = RunCsvText("Wysokosc,Szerokosc\r\n50,30\r\n");
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[1][0], "50");
  EXPECT_EQ(r.rows[1][1], "30");
}

TEST(CsvRunTest, ABadHeaderOrFileStopsBeforeAnyOutput) {
  // Empty input, an unknown column and an empty column name each end with status 65, a message on
  // stderr and no output at all.
  for (const char* text : {"", "Moment_Msd,Foo\n1,2\n", "Moment_Msd,\n1,\n"}) {
    const CsvRun r = RunCsvText(text);
    EXPECT_EQ(r.status, 65) << text;
    EXPECT_TRUE(r.out.empty()) << text;
    EXPECT_NE(r.err.find("korvante-calc: "), std::string::npos) << text;
  }
  // A header that names no input says which separator it was read with.
  const struct {
    const char *text, *seen;
  } separators[] = {
      {"Wysokosc;Foo\n", "pola rozdzielone znakiem \u201E;\u201D"},
      {"Wysokosc\tSzerokosc\n", "wiersz bez \u201E,\u201D i bez \u201E;\u201D"},
  };
  // The message names the separator the header was read with, or says the header had neither.
  for (const auto& c : separators) EXPECT_NE(RunCsvText(c.text).err.find(c.seen), std::string::npos) << c.text;
  // A binary file's header is quoted, not echoed: 59 characters and an ellipsis, bytes as \xNN.
  const CsvRun binary = RunCsvText(std::string("\x89PNG\x1A\0\x01", 7) + "\u0142" + std::string(300, 'A') + "\n");
  // A binary header is treated as just another bad header and gives status 65.
  EXPECT_EQ(binary.status, 65);
  EXPECT_NE(binary.err.find("\u201E\\x89PNG\\x1A\\x00\\x01\u0142" + std::string(39, 'A') +
                            "\u2026\u201D w nag\u0142\u00F3wku"),
            std::string::npos)
      << binary.err;
  std::istringstream in;
  std::ostringstream out, err;
  // A file that cannot be opened gives status 66, and the message names its path.
  EXPECT_EQ(RunCalc({"--csv", "/nonexistent/cases.csv"}, in, out, err), 66);
  EXPECT_NE(err.str().find("/nonexistent/cases.csv"), std::string::npos);
}

}  // namespace
}  // namespace korvante
