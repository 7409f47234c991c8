#pragma once
// The one table of inputs: for each input its control, its name in korvante-calc and case files,
// its start text under each code, its range, its help lines and its tooltip. The window, the
// in-memory windows, the case files and korvante-calc's help are all made from it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/section_checks.h"
#include "core/controls.h"
#include "materials/design_code.h"
#include "materials/input_ranges.h"

namespace korvante {

enum class InputKind {
  Text,      // the control's text is the value: an edit box or a list
  Follower,  // a label that follows other inputs; a value given in a case sets it over them
  Switch,    // a check box or radio button: checked or not
  Choice,    // the value names one of a few settings (the task, the code)
  Title,     // a text of the sheets' title block; no control
};

// Case files hold the parts in this order; the help lists the rows in the table's order.
enum class InputPart { Section, Checks, Stirrups, Title };

struct InputRow {
  std::optional<Control> control;  // none for an input that no one control holds
  const char* name = nullptr;      // korvante-calc's and the case files' name; none: the window's own
  const char* object = nullptr;    // the control's object name in the window, where it is not `name`
  InputKind kind = InputKind::Text;
  InputPart part = InputPart::Section;
  // The start text, '.' standing for the decimal separator; or made from the code's description.
  const char* start = "";
  std::string (*startOf)(const DesignCode& code) = nullptr;
  bool startChecked = false;
  // The values the program computes with; none where the control holds no number with a range.
  InputRange (*range)(const DesignCode& code) = nullptr;
  const char* bar = nullptr;  // the object name of the scroll bar that moves with the control
  // korvante-calc's help line in Polish and English and the window's tooltip; "{start}", "{low}" and
  // "{high}" stand for the row's values ("{low:PN-EN}" under the code of that name), and a '\n' goes
  // on under the text of the line above.
  const char* helpPl = nullptr;
  const char* helpEn = nullptr;
  const char* tip = nullptr;  // none where the window makes the tip from the code's lists
  std::string CheckTexts::*check = nullptr;  // the text the checks read
  bool service = false;  // read only where the code has serviceability rules
};

// Every row in the help's order.
const std::vector<InputRow>& InputTable();

// How many controls the window port knows: one row of the table each.
size_t ControlCount();

// The row of a control, and of a name of korvante-calc (none for an unknown name).
const InputRow& RowOf(Control c);
const InputRow* FindInput(std::string_view name);

// The named rows of the parts, in the order a case file holds them.
std::vector<const InputRow*> RowsOf(std::initializer_list<InputPart> parts);

// The object name of the row's control in the window.
const char* ObjectName(const InputRow& row);

// The start text under `code`, numbers written with the current DecimalSeparator.
std::string StartText(const InputRow& row, const DesignCode& code);
std::string StartText(Control c, const DesignCode& code);

// The row's help line (under the code that korvante-calc starts with) and tooltip (under `code`):
// the placeholders filled, numbers with '.' in the help and the current separator in the tooltip.
std::string HelpLine(const InputRow& row, bool english);
std::string ToolTip(const InputRow& row, const DesignCode& code);

}  // namespace korvante
