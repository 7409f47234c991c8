#pragma once
// The command line of korvante-calc: one case, --batch, --csv, --png, --pdf, --help.
#include <iosfwd>
#include <string>
#include <vector>

#include "sheets/title_block.h"

namespace korvante {

// The sheet files of the case whose controls the global Window shows, with its title block; builds
// with Qt give one.
class SheetRenderer {
 public:
  virtual ~SheetRenderer() = default;
  virtual void WritePng(const std::string& path, const TitleBlock& title) = 0;
  virtual void WritePdf(const std::string& path, const TitleBlock& title) = 0;
  // One PDF of many cases: each case's sheets as the next pages, every page headed with its number.
  virtual void BeginPdfReport(const std::string& path) = 0;
  virtual void AddToPdfReport(int caseNumber, const TitleBlock& title) = 0;
  virtual void FinishPdfReport() = 0;
};

struct CalcEnvironment {
  SheetRenderer* renderer = nullptr;  // none: --png and --pdf are refused
  bool stderrIsTerminal = false;      // a batch of over 1,000 cases shows its progress there
  long long stdinBytes = -1;          // the size of standard input when it is a file
};

// Exit status: 0; 1 a batch or CSV with failed cases; 2 a failed single case; 64 a misuse of the
// command line; 65 a CSV without a valid header row; 66 a CSV file that cannot be read.
int RunCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
            const CalcEnvironment& env = {});

// Polish, then English; says whether this build writes --png and --pdf.
std::string HelpText(bool withFiles);
// "korvante-calc (KORVANTE) VERSION", the form that help2man reads for the manual page.
std::string VersionText();
// The short Polish usage shown after a misuse.
std::string UsageText();

// The file name of case n: every "{n}" in the pattern replaced by n.
std::string CaseFileName(const std::string& pattern, int n);

}  // namespace korvante
