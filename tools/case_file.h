#pragma once
// Case files (*.korvante): the inputs of one section by korvante-calc's names, as UTF-8 JSON
// with '.' as the decimal separator. Reading is all or nothing; writing replaces the file whole.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/errors.h"
#include "tools/calc_case.h"

namespace korvante {

// A file that cannot be read as a case or cannot be written; the message names the file.
class CaseFileError : public IoError {
 public:
  using IoError::IoError;
};

inline constexpr const char* kCaseFormat = "korvante-case";
inline constexpr int kCaseVersion = 1;
inline constexpr size_t kCaseFileMaxBytes = 1 << 20;

// NAME and TEXT pairs as NAME=VALUE gives them; CB_Kratki's TEXT is "true" or "false".
using CaseInputs = std::vector<std::pair<std::string, std::string>>;

// The window's own settings that a file keeps beside the inputs and korvante-calc does not
// compute with: the PN-EN cover dialog's choices and the title block's texts.
const std::vector<std::string_view>& WindowSettingNames();

// The inputs of a file's text, numbers written with the separator; every name and value is
// checked as korvante-calc takes it. The window's settings go to `settings` (left out when it
// is null), unchecked. Throws CaseFileError naming path.
CaseInputs ParseCaseFile(std::string_view bytes, const std::string& path, char separator,
                         CaseInputs* settings = nullptr);
CaseInputs ReadCaseFile(const std::string& path, char separator, CaseInputs* settings = nullptr);

// The file's text of inputs whose numbers are written with the separator: one input a line.
std::string CaseFileText(const CaseInputs& inputs, char separator);
// Writes a temporary file in the same folder and renames it over path, with the old file's
// permissions; on a failure the old file stays as it was. Throws CaseFileError.
void WriteCaseFile(const std::string& path, const CaseInputs& inputs, char separator);

// Appends the title block's four texts by their names, as the window saves them.
void AddTitleInputs(CaseInputs& inputs, const TitleBlock& title);

// Adds the inputs to a case; throws CalcUsageError as AddItem does.
void AddInputs(CalcCase& c, const CaseInputs& inputs);

}  // namespace korvante
