#pragma once
// korvante-calc: one case from NAME=VALUE items, run through the calculation steps of the cycle,
// written as one JSON line.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calculation.h"
#include "core/reinforcement_checks.h"
#include "core/section_checks.h"
#include "core/window_port.h"
#include "core/section_state.h"
#include "drawing/drawing_engine.h"
#include "sheets/title_block.h"
#include "text/errors.h"

namespace korvante {

struct DesignCode;

// An item that names no input or has no '='; a misuse, not a failed case.
class CalcUsageError : public Error {
 public:
  using Error::Error;
};

// The input that switches the grid on the drawn sheets, "true" or "false".
inline constexpr std::string_view kGridName = "CB_Kratki";
// The input that chooses the design code, "PN-B" or "PN-EN".
inline constexpr std::string_view kNormaName = "norma";

// The title block's texts of a case, by the names "projekt", "element", "projektant" and "data".
struct CaseTitle {
  std::string projekt, element, projektant;
  std::optional<std::string> data;  // today's date where none is given
  // The block its sheets carry.
  TitleBlock Block() const;
};

// The names of the title block's texts, in the order of the help text.
const std::vector<std::string_view>& TitleNames();
// Whether NAME is one of the title block's; its value is text, never a number.
bool IsTitleName(std::string_view name);

struct CalcCase {
  Task task = Task::Design;
  const DesignCode* code = nullptr;                    // `norma`; PN-B-03264 when not given
  bool grid = false;
  std::vector<std::pair<Control, std::string>> texts;  // input controls, in the given order
  std::optional<std::string> wytBet, wytStal, area;    // labels set after the lookups
  // The checks of the laid-out section: asked for by `scinanie` and `sgu`, their inputs in the given order.
  bool scinanie = false, sgu = false, ugiecie = false;
  std::vector<std::pair<std::string CheckTexts::*, std::string>> checkTexts;
  std::optional<std::string> wytStalStrzemiona;  // the stirrup steel's label, set after its lookup
  CaseTitle title;
};

// The names of the section's inputs, the task and the code, in the order of case files.
const std::vector<std::string_view>& CaseNames();

// The names of the shear and serviceability checks' inputs, in the order of case files.
const std::vector<std::string_view>& CheckNames();

// Whether a case, a case file or a CSV header may name NAME: one of CaseNames, CheckNames or TitleNames.
bool IsInputName(std::string_view name);

// The control whose text is the value of input NAME; none for the task, the switches, the code,
// the labels and the title block's texts.
std::optional<Control> InputControl(std::string_view name);

// Adds one NAME and VALUE; throws CalcUsageError for an unknown NAME or an unknown task.
void AddItem(CalcCase& c, std::string_view name, std::string value);
// Adds one "NAME=VALUE"; throws CalcUsageError also for a missing '='.
void AddItem(CalcCase& c, std::string_view item);

// Throws CalcUsageError for an unknown NAME, a missing '=' or an unknown task.
CalcCase ParseCase(const std::vector<std::string>& items);

// Throws CalcUsageError for a concrete or steel name that the case's code does not hold, unless the
// case gives that strength (wyt_bet, Wyt_stal) itself.
void RequireKnownGrades(const CalcCase& c);

// A batch line into c, which starts afresh; false for a line of blanks. Throws as ParseCase.
bool ParseLine(std::string_view line, CalcCase& c);

// The controls of one case, held in memory and put back to the start texts for each case; one
// place for each control of the table of inputs.
class CalcWindow : public WindowPort {
 public:
  CalcWindow();
  void Reset();  // the main window's start texts, numbers with the current DecimalSeparator
  std::string Text(Control c) const override { return texts_[Index(c)]; }
  bool Checked(Control c) const override { return checked_[Index(c)]; }
  int PreviewWidth() const override { return 800; }
  int PreviewHeight() const override { return 600; }
  void ShowBitmap() override {}
  void SetText(Control c, const std::string& text) {
    texts_[Index(c)] = text;
    changed_.push_back(Index(c));
  }
  std::string UnheldText(std::string_view name) const override;
  void SetUnheldText(std::string_view name, const std::string& text);
  void SetTask(Task task);
  void SetGrid(bool on) { checked_[Index(Control::CB_Kratki)] = on; }
  void SetChecked(Control c, bool on) { checked_[Index(c)] = on; }
  void SetCheckSheets(bool shear, bool service, bool deflection) {
    checked_[Index(Control::CB_Arkusz3)] = shear;
    checked_[Index(Control::CB_Sgu)] = service;
    checked_[Index(Control::CB_Ugiecie)] = deflection;
  }

 private:
  static size_t Index(Control c) { return size_t(c); }
  std::vector<std::string> texts_;
  std::vector<bool> checked_;
  std::vector<size_t> changed_;  // the texts set since the last Reset, the only ones it restores
  char separator_ = 0;           // the separator of the start texts held
  std::vector<std::pair<std::string, std::string>> unheld_;  // by name, the case's texts that no control holds
};

struct CaseResult {
  TSectionState simplified, general;  // the state after each method's calculation
  SheetPlacement simplifiedAt, generalAt;  // where each sheet draws its section, at the user's scale
  bool shortfall = false;             // the cycle's warning "Zbyt małe nośności"
  // The design task's capacities of the bars as laid out by each method [kNcm].
  std::optional<double> MRd, MRd_general;
  std::optional<ReinforcementChecks> checks;  // where the case's code sets reinforcement limits
  std::optional<ShearCheck> shear;            // scinanie=1
  std::optional<ServiceCheck> service;        // sgu=1 where the case's code has the rules
  std::optional<DeflectionCheck> deflection;  // ugiecie=1 where the case's code has the rules
};

// Runs cases one after another, each from program start, reusing its window.
class CaseRunner {
 public:
  // The given texts, the grade lookups, the bar area, then the calculation steps of one cycle
  // without a printer. Throws the calculation's Error when the case fails, CalcUsageError for an
  // unknown grade name.
  const CaseResult& Run(const CalcCase& c);
  // The last case's controls and title block, for drawing its sheets.
  WindowPort& Inputs() { return window_; }
  const CaseTitle& Title() const { return title_; }

 private:
  CalcWindow window_;
  CaseResult result_;
  CaseTitle title_;
};

// {"simplified":...,"general":...,"shortfall":B}, in the design task "MRd", "utilisation" and
// "MRd_general", where the code has them "checks":{...}; then, when asked for, "shear":{...},
// "delta_Ftd", "sls":{...} and "deflection":{...}; last "warnings":[...] where a design strength was typed by hand
void AppendCaseJson(std::string& out, const CaseResult& r);
// {"error": "MESSAGE"}
void AppendErrorJson(std::string& out, const std::string& message);

// One case as its JSON line without the line break.
std::string RunCase(const CalcCase& c);
std::string ErrorJson(const std::string& message);

}  // namespace korvante
