/*
 * Runs korvante-calc's command line. ParseOptions turns the arguments into Options, and RunCalc
 * then takes one of three paths: a single case from NAME=VALUE items and an optional case file, a
 * --batch of one case per line of standard input, or a --csv file of one case per record. Each
 * path solves its cases with one CaseRunner and writes a JSON line or a CSV row per case to
 * standard output, buffered in 64 KiB chunks. It then hands the runner to CaseFiles, which draws
 * the sheets while the global Window points at that case's inputs. Progress shows counts on
 * standard error for long runs, and each case's failure feeds the exit status.
 */
#include "tools/calc_cli.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>

#include "core/scoped_value.h"
#include "text/shown_text.h"
#include "tools/calc_case.h"
#include "tools/calc_checks.h"
#include "tools/calc_csv.h"
#include "tools/case_file.h"
#include "tools/json_text.h"

namespace korvante {

namespace {

// Output collects in a string and is written once it reaches 65,536 bytes, so a large batch makes
// few stream writes.
constexpr size_t kFlushBytes = 1 << 16;

// The parsed command line; csv, png, pdf and caseFile hold the file names given after their
// options, empty when the option was absent.
struct Options {
  std::vector<std::string> items;
  bool batch = false, help = false, version = false;
  std::optional<std::string> csv, png, pdf, caseFile;
  size_t itemsBeforeCase = 0;  // the file's inputs override these, the later items override the file's
};

// Throws CalcUsageError.
Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Consumes the argument after the option as its file name; when the option is the last
    // argument there is none, and that is a usage error.
    auto value = [&]() -> std::string {
      if (i + 1 == args.size()) throw CalcUsageError("Opcja " + a + " wymaga nazwy pliku");
      return args[++i];
    };
    // Any other argument that begins with '-' is refused as an unknown option, so an item can
    // never start with '-'; everything else is kept, in order, as a NAME=VALUE item.
    if (a == "--batch")
      o.batch = true;
    else if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--version")
      o.version = true;
    else if (a == "--csv")
      o.csv = value();
    else if (a == "--png")
      o.png = value();
    else if (a == "--pdf")
      o.pdf = value();
    else if (a == "--case" && o.caseFile)
      throw CalcUsageError("--case mo\u017Ce wyst\u0105pi\u0107 tylko raz");
    else if (a == "--case")
      o.caseFile = value(), o.itemsBeforeCase = o.items.size();
    else if (a.rfind("-", 0) == 0)
      throw CalcUsageError("Nieznana opcja " + a);
    else
      o.items.push_back(a);
  }
  // The combinations are checked only after every argument is read, so their order on the command
  // line does not matter; --pdf without "{n}" passes because CaseFiles turns it into one report.
  if (o.batch && o.csv) throw CalcUsageError("--batch i --csv wykluczaj\u0105 si\u0119");
  if ((o.batch || o.csv) && o.caseFile)
    throw CalcUsageError(std::string(o.batch ? "--batch" : "--csv") + " nie przyjmuje --case");
  if ((o.batch || o.csv) && o.png && o.png->find("{n}") == std::string::npos)
    throw CalcUsageError("--png bez \u201E{n}\u201D w nazwie pliku zapisa\u0142by ka\u017Cdy przypadek " +
                         std::string(o.batch ? "--batch" : "--csv") + " w tym samym pliku");
  if ((o.batch || o.csv) && !o.items.empty())
    throw CalcUsageError(std::string(o.batch ? "--batch" : "--csv") + " nie przyjmuje NAZWA=WARTO\u015A\u0106");
  return o;
}

// A line on standard error, redrawn at most ten times a second, once a batch passes 1,000 cases.
class Progress {
 public:
  // With enabled false only Message writes anything; a totalBytes of 0 or below leaves out the
  // percentage.
  Progress(std::ostream& err, bool enabled, long long totalBytes)
      : err_(err), enabled_(enabled), totalBytes_(totalBytes) {}
  void Step(size_t bytesRead, bool failed) {
    ++cases_;
    failed_ += failed ? 1 : 0;
    // Cases and failures are counted even while disabled. Nothing is drawn up to case 1,000; after
    // that only every 256th case (1024, 1280, ...) reads the clock, and it skips the redraw when
    // the last one was under 100 ms ago.
    if (!enabled_ || cases_ <= 1000 || (cases_ & 255) != 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (shown_ && now - last_ < std::chrono::milliseconds(100)) return;
    last_ = now;
    Draw(bytesRead);
  }
  // A message on its own line, the progress line drawn again below it.
  void Message(const std::string& text) {
    // "\r\033[K" returns to the start of the line and erases the progress text, so the message
    // takes its place; shown_ false lets the next drawing Step redraw at once, without the 100 ms
    // wait.
    if (shown_) err_ << "\r\033[K";
    err_ << "korvante-calc: " << text << '\n';
    shown_ = false;
  }
  void Finish(size_t bytesRead) {
    // A run that never passed 1,000 cases drew nothing, so it draws no final line; otherwise the
    // last counts are drawn and the line is ended.
    if (!enabled_ || cases_ <= 1000) return;
    Draw(bytesRead);
    err_ << '\n';
  }

 private:
  void Draw(size_t bytesRead) {
    err_ << "\rkorvante-calc: przypadki " << cases_ << ", b\u0142\u0119dne " << failed_;
    // The share of the input read, capped at 100: 30,000 of 120,000 bytes gives 25%. The cap
    // covers RunBatch counting one newline byte per line, including the last line, which may have
    // none.
    if (totalBytes_ > 0) err_ << ", " << std::min<long long>(100, (long long)bytesRead * 100 / totalBytes_) << "%";
    err_ << "\033[K" << std::flush;
    shown_ = true;
  }
  std::ostream& err_;
  bool enabled_;
  long long totalBytes_;
  long long cases_ = 0, failed_ = 0;
  bool shown_ = false;
  std::chrono::steady_clock::time_point last_;
};

// The sheets of each case as files, when asked for; a PDF name without "{n}" for a batch is one
// report of every case.
class CaseFiles {
 public:
  // report_ holds when a --pdf name without "{n}" is given for a batch or CSV; then every case
  // goes into one PDF instead of a file of its own.
  CaseFiles(const Options& o, SheetRenderer* renderer)
      : png_(o.png), pdf_(o.pdf), renderer_(renderer), report_(o.pdf && (o.batch || o.csv) && !Numbered(*o.pdf)) {}
  bool Wanted() const { return png_ || pdf_; }
  // Throws the drawing's or the file's Error.
  void Write(CaseRunner& runner, int n) {
    if (!Wanted()) return;
    // Points the global Window at this case's inputs for the drawing and restores the previous
    // value when the scope ends, on a throw too.
    const ScopedValue<WindowPort*> scope(Window, &runner.Inputs());
    const TitleBlock title = runner.Title().Block();
    if (png_) renderer_->WritePng(CaseFileName(*png_, n), title);
    if (!pdf_) return;
    // Without a report, each case writes its own PDF under the pattern's name.
    if (!report_) return renderer_->WritePdf(CaseFileName(*pdf_, n), title);
    // The report begins on the first case that gets this far, so if no case writes its sheets, no
    // report is begun and Finish writes nothing.
    if (!reportBegun_) renderer_->BeginPdfReport(*pdf_);
    reportBegun_ = true;
    renderer_->AddToPdfReport(n, title);
  }
  // Writes the report of the cases that drew their sheets; throws the file's Error.
  void Finish() {
    if (reportBegun_) renderer_->FinishPdfReport();
    reportBegun_ = false;
  }
  static bool Numbered(const std::string& pattern) { return pattern.find("{n}") != std::string::npos; }

 private:
  std::optional<std::string> png_, pdf_;
  SheetRenderer* renderer_;
  bool report_, reportBegun_ = false;
};

// A batch's report of every case, after its last line; false when it could not be written.
bool FinishFiles(CaseFiles& files, Progress& progress) {
  // An error writing the report is shown above the progress line, and the false return makes the
  // caller's exit status 1.
  try {
    files.Finish();
  } catch (const Error& e) {
    progress.Message(e.what());
    return false;
  }
  return true;
}

// The items before --case, the file's inputs, then the items after it. Throws CalcUsageError
// and CaseFileError.
CalcCase OptionsCase(const Options& o) {
  CalcCase c;
  // The loop goes one step past the last item so that the case file is read even when --case came
  // after every item. With a=1 --case f b=2, itemsBeforeCase is 1: a=1 goes in first, then f's
  // inputs, then b=2, and each later input overrides an earlier one.
  for (size_t i = 0; i <= o.items.size(); ++i) {
    if (o.caseFile && i == o.itemsBeforeCase) AddInputs(c, ReadCaseFile(*o.caseFile, '.'));
    if (i < o.items.size()) AddItem(c, o.items[i]);
  }
  // Called once, after the items and the file have all been applied.
  RequireKnownGrades(c);
  return c;
}

// Returns 66 for a bad case file, 64 with the usage text for a bad item, 2 when the calculation or
// the files fail, and 0 otherwise.
int RunOne(const Options& o, CaseFiles& files, std::ostream& out, std::ostream& err) {
  CalcCase c;
  try {
    c = OptionsCase(o);
  } catch (const CaseFileError& e) {
    err << "korvante-calc: " << e.what() << "\n";
    return 66;
  } catch (const CalcUsageError& e) {
    err << "korvante-calc: " << e.what() << "\n" << UsageText();
    return 64;
  }
  CaseRunner runner;
  std::string line;
  try {
    // The JSON is built in line before anything is printed, so a failing calculation prints only
    // the error JSON, never a partial result.
    AppendCaseJson(line, runner.Run(c));
  } catch (const Error& e) {
    out << ErrorJson(e.what()) << "\n";
    err << "korvante-calc: " << e.what() << "\n";
    return 2;
  }
  out << line << "\n";
  // The sheets are drawn only after the result line is out; out is flushed before the message so
  // that the JSON line comes ahead of the error where both streams share a terminal.
  try {
    files.Write(runner, 1);
  } catch (const Error& e) {
    out.flush();
    err << "korvante-calc: " << e.what() << "\n";
    return 2;
  }
  return 0;
}

// Writes one JSON line per input line that holds a case, in input order, and returns 1 when any
// case or file failed.
int RunBatch(std::istream& in, std::ostream& out, CaseFiles& files, Progress& progress) {
  CaseRunner runner;
  std::string text, line;
  text.reserve(kFlushBytes + 4096);
  bool failed = false;
  size_t bytesRead = 0;
  CalcCase c;
  // lineNo counts every input line, blank ones too, so "{n}" in a file name is the line's number
  // in the input.
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    // Adds one byte per line for the newline that getline removes; the sum only feeds the progress
    // percentage.
    bytesRead += line.size() + 1;
    bool ok = true;
    try {
      // A false return, a line with no case, skips its output, its files and its progress step,
      // while lineNo still advances.
      if (!ParseLine(line, c)) continue;
      AppendCaseJson(text, runner.Run(c));
    } catch (const Error& e) {
      // A failed case still writes a line, so the k-th output line always belongs to the k-th
      // case.
      AppendErrorJson(text, e.what());
      ok = false;
    }
    text += '\n';
    // If writing a case's files fails, its JSON line stays but the case counts as failed.
    if (ok && files.Wanted()) {
      try {
        files.Write(runner, lineNo);
      } catch (const Error& e) {
        progress.Message("wiersz " + std::to_string(lineNo) + ": " + e.what());
        ok = false;
      }
    }
    failed |= !ok;
    if (text.size() >= kFlushBytes) out.write(text.data(), std::streamsize(text.size())), text.clear();
    progress.Step(bytesRead, !ok);
  }
  out.write(text.data(), std::streamsize(text.size()));
  out.flush();
  failed |= !FinishFiles(files, progress);
  progress.Finish(bytesRead);
  return failed ? 1 : 0;
}

// The results of each method that a CSV row carries, in internal units.
constexpr const char* kResultNames[] = {"xeff", "As1", "As2", "n1", "n2", "MrdC", "MrdY", "ksi_eff"};
// 2 × 8 + 1 = 17 columns: the eight results of each method and the shortfall flag.
constexpr int kResultFields = 2 * std::size(kResultNames) + 1;  // both methods and the shortfall
// The reinforcement checks: columns of a file that names the code, empty in a code without them.
constexpr const char* kCheckNames[] = {"As_min", "As_max", "As1_prov", "As2_prov", "min_ok", "max_ok"};

// A NaN or infinite value leaves its field empty after the comma.
void AppendNumberField(std::string& out, float v) {
  out += ',';
  if (std::isfinite(v)) AppendGeneral9(out, v);
}

// Eight fields in kResultNames order; the bar counts n1 and n2 are written as integers.
void AppendPassFields(std::string& out, const TSectionState& s) {
  AppendNumberField(out, s.xeff), AppendNumberField(out, s.As1), AppendNumberField(out, s.As2);
  out += ',' + std::to_string(s.n1) + ',' + std::to_string(s.n2);
  AppendNumberField(out, s.MrdC), AppendNumberField(out, s.MrdY), AppendNumberField(out, s.ksi_eff);
}

// Without checks the six fields stay empty, so the row keeps the header's column count.
void AppendCheckFields(std::string& out, const std::optional<ReinforcementChecks>& checks) {
  if (!checks) {
    out.append(std::size(kCheckNames), ',');
    return;
  }
  AppendNumberField(out, checks->As_min), AppendNumberField(out, checks->As_max);
  AppendNumberField(out, checks->As1_prov), AppendNumberField(out, checks->As2_prov);
  out += checks->min_ok ? ",true" : ",false";
  out += checks->max_ok ? ",true" : ",false";
}

// Which result columns a CSV file gets: those of the checks whose input its header names.
struct CsvColumns {
  bool limits = false, shear = false, service = false, deflection = false;
  // A column set is added when the header names its input, whatever values the rows hold in it.
  explicit CsvColumns(const std::vector<std::string>& header) {
    auto names = [&](const char* name) { return std::find(header.begin(), header.end(), name) != header.end(); };
    limits = names("norma"), shear = names("scinanie"), service = names("sgu"), deflection = names("ugiecie");
  }
  // The number of result fields, used to write that many empty fields for a row whose case failed.
  size_t Count() const {
    return kResultFields + (limits ? std::size(kCheckNames) : 0) + (shear ? ShearColumns().size() : 0) +
           (service ? ServiceColumns().size() : 0) + (deflection ? DeflectionColumns().size() : 0);
  }
};

// The order must match the order in which RunCsv appends each row's fields: the inputs,
// simplified.*, general.*, shortfall, checks, shear, service, deflection, then error.
std::vector<std::string> CsvHeader(const std::vector<std::string>& inputs, const CsvColumns& columns) {
  std::vector<std::string> names = inputs;
  for (const char* pass : {"simplified.", "general."}) {
    for (const char* name : kResultNames) names.push_back(std::string(pass) + name);
  }
  names.push_back("shortfall");
  if (columns.limits) names.insert(names.end(), std::begin(kCheckNames), std::end(kCheckNames));
  for (const auto& [wanted, checkColumns] : {std::pair(columns.shear, ShearColumns()),
                                            std::pair(columns.service, ServiceColumns()),
                                            std::pair(columns.deflection, DeflectionColumns())})
    if (wanted) names.insert(names.end(), checkColumns.begin(), checkColumns.end());
  names.push_back("error");
  return names;
}

// What the reader took for the separator, for a header it cannot read.
std::string SeparatorSeen(const CsvReader& reader) {
  // Tells a header read without any separator apart from one split on ',' or ';', so the message
  // can say how the line was read.
  if (!reader.SeparatorSeen())
    return "wiersz bez \u201E,\u201D i bez \u201E;\u201D \u2013 czytany jako jedna nazwa; pola rozdziela "
           "przecinek albo \u015Brednik";
  return std::string("pola rozdzielone znakiem \u201E") + reader.Separator() + "\u201D";
}

// Header names without the blanks around them; throws CalcUsageError for a missing or unknown one.
std::vector<std::string> ReadCsvHeader(CsvReader& reader) {
  std::vector<std::string> header;
  if (!reader.Next(header)) throw CalcUsageError("plik CSV nie ma wiersza nag\u0142\u00F3wka");
  for (std::string& name : header) {
    // Spaces and tabs are trimmed at both ends; a name made only of blanks becomes empty and goes
    // to IsInputName like any other.
    const size_t from = name.find_first_not_of(" \t"), to = name.find_last_not_of(" \t");
    name = from == std::string::npos ? std::string() : name.substr(from, to - from + 1);
    if (!IsInputName(name))
      throw CalcUsageError("nieznana nazwa \u201E" + ShownText(name) + "\u201D w nag\u0142\u00F3wku CSV (" +
                           SeparatorSeen(reader) + ")");
  }
  return header;
}

// One data row; an empty field leaves its control at the start text. Throws the case's Error.
const CaseResult& RunCsvRow(CaseRunner& runner, const CsvReader& reader, const std::vector<std::string>& header,
                            const std::vector<std::string>& fields) {
  // A quote still open at the end of the input fails only this last row.
  if (reader.Unterminated()) throw Error("Niezamkni\u0119ty cudzys\u0142\u00F3w");
  // A row may have fewer fields than the header; missing fields, like empty ones, leave their
  // inputs at the start values.
  if (fields.size() > header.size())
    throw Error("Liczba p\u00F3l w wierszu (" + std::to_string(fields.size()) + ") wi\u0119ksza ni\u017C w nag\u0142\u00F3wku (" +
                std::to_string(header.size()) + ")");
  CalcCase c;
  for (size_t i = 0; i < fields.size(); ++i)
    if (!fields[i].empty()) AddItem(c, header[i], fields[i]);
  return runner.Run(c);
}

// A row of the inputs as given, the results (empty when the case failed) and the error text.
int RunCsv(std::istream& in, std::ostream& out, std::ostream& err, CaseFiles& files, Progress& progress) {
  CsvReader reader(in);
  std::vector<std::string> header, fields;
  try {
    header = ReadCsvHeader(reader);
  } catch (const CalcUsageError& e) {
    err << "korvante-calc: " << e.what() << "\n";
    // 65: the file has no usable header, so no rows are read.
    return 65;
  }
  const CsvColumns columns(header);
  // The separator found in the header is also the output's, so a ';' file gets ';' results.
  const char separator = reader.Separator();
  CaseRunner runner;
  std::string text, results;
  AppendCsvRecord(text, CsvHeader(header, columns), separator);
  bool failed = false;
  while (reader.Next(fields)) {
    // A blank line reads as one empty field and is skipped, unless that field is an unterminated
    // quote, which RunCsvRow then reports.
    if (fields.size() == 1 && fields[0].empty() && !reader.Unterminated()) continue;
    // Echoes exactly header.size() input fields, empty where the row was short, so every row lines
    // up with the header; a row with extra fields is echoed up to the header's width and fails in
    // RunCsvRow.
    for (size_t i = 0; i < header.size(); ++i) {
      if (i > 0) text += separator;
      if (i < fields.size()) AppendCsvField(text, fields[i], separator);
    }
    std::string error;
    results.clear();
    try {
      // Results are built with ',' whatever the file's separator, and AppendReseparated converts
      // them below.
      const CaseResult& r = RunCsvRow(runner, reader, header, fields);
      AppendPassFields(results, r.simplified);
      AppendPassFields(results, r.general);
      results += r.shortfall ? ",true" : ",false";
      if (columns.limits) AppendCheckFields(results, r.checks);
      if (columns.shear) AppendShearFields(results, r.shear);
      if (columns.service) AppendServiceFields(results, r.service);
      if (columns.deflection) AppendDeflectionFields(results, r.deflection);
      // Drawing comes after the results are built, so a row whose files fail keeps its results and
      // also gets the error text.
      files.Write(runner, reader.Line());
    } catch (const Error& e) {
      error = e.what();
      // Only a case that failed before any result field was appended is filled with Count() empty
      // fields.
      if (results.empty()) results.assign(columns.Count(), ',');
    }
    AppendReseparated(text, results, separator);
    text += separator;
    AppendCsvField(text, error, separator);
    text += "\r\n";
    failed |= !error.empty();
    if (text.size() >= kFlushBytes) out.write(text.data(), std::streamsize(text.size())), text.clear();
    progress.Step(reader.BytesRead(), !error.empty());
  }
  out.write(text.data(), std::streamsize(text.size()));
  out.flush();
  failed |= !FinishFiles(files, progress);
  progress.Finish(reader.BytesRead());
  return failed ? 1 : 0;
}

}  // namespace

// The search resumes after the inserted number, so the number itself is never searched again:
// "r{n}_{n}.pdf" with n = 12 gives "r12_12.pdf".
std::string CaseFileName(const std::string& pattern, int n) {
  std::string name = pattern;
  const std::string number = std::to_string(n);
  for (size_t at = name.find("{n}"); at != std::string::npos; at = name.find("{n}", at + number.size()))
    name.replace(at, 3, number);
  return name;
}

int RunCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
            const CalcEnvironment& env) {
  Options o;
  try {
    o = ParseOptions(args);
    // A build without a renderer refuses --png and --pdf as a misuse, before any case runs.
    if ((o.png || o.pdf) && env.renderer == nullptr)
      throw CalcUsageError("ta wersja korvante-calc jest zbudowana bez Qt i nie zapisuje plik\u00F3w --png ani --pdf");
  } catch (const CalcUsageError& e) {
    err << "korvante-calc: " << e.what() << "\n" << UsageText();
    return 64;
  }
  // --help wins over --version, and both come after the option checks, so a misuse is reported
  // even when --help is given.
  if (o.help) {
    out << HelpText(env.renderer != nullptr);
    return 0;
  }
  if (o.version) {
    out << VersionText();
    return 0;
  }
  CaseFiles files(o, env.renderer);
  if (!o.batch && !o.csv) return RunOne(o, files, out, err);
  // The size of standard input from the environment, -1 when unknown; a named CSV file replaces it
  // with its own size.
  long long total = env.stdinBytes;
  std::ifstream file;
  std::istream* source = &in;
  if (o.csv && *o.csv != "-") {
    // Binary mode leaves the CR bytes in place; CsvReader handles CRLF itself.
    file.open(*o.csv, std::ios::binary);
    if (!file) {
      err << "korvante-calc: nie mo\u017Cna otworzy\u0107 pliku \u201E" << *o.csv << "\u201D\n";
      return 66;
    }
    std::error_code ec;
    total = (long long)std::filesystem::file_size(*o.csv, ec);
    // A size that cannot be read turns off the percentage.
    if (ec) total = -1;
    source = &file;
  }
  Progress progress(err, env.stderrIsTerminal, total);
  return o.batch ? RunBatch(*source, out, files, progress) : RunCsv(*source, out, err, files, progress);
}

}  // namespace korvante
