#pragma once
// korvante-calc: one case from NAME=VALUE items, run through the calculation steps of the cycle,
// written as one JSON line.
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calculation.h"
#include "core/errors.h"
#include "core/window_port.h"

namespace korvante {

// An item that names no input or has no '='; a misuse, not a failed case.
class CalcUsageError : public Error {
 public:
  using Error::Error;
};

struct CalcCase {
  Task task = Task::Design;
  std::vector<std::pair<Control, std::string>> texts;  // input controls, in the given order
  std::optional<std::string> wytBet, wytStal, area;    // labels set after the lookups
};

// Throws CalcUsageError for an unknown NAME, a missing '=' or an unknown task.
CalcCase ParseCase(const std::vector<std::string>& items);

// Splits a batch line at blanks.
std::vector<std::string> SplitItems(const std::string& line);

// From program start with the start texts: the given texts, the grade lookups, the bar area,
// then one cycle without a printer. Returns {"simplified":...,"general":...,"shortfall":B}.
// Throws the calculation's Error when the case fails.
std::string RunCase(const CalcCase& c);

// {"error": "MESSAGE"}.
std::string ErrorJson(const std::string& message);

// Command line of korvante-calc; returns the exit status (0, 1 batch with failures, 2, 64).
int RunCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace korvante
