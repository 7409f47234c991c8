#pragma once
// Reading the main window's inputs into the section state.
#include <optional>
#include <string>

#include "core/section_checks.h"
#include "core/section_inputs.h"
#include "core/window_port.h"
#include "materials/input_ranges.h"

namespace korvante {

// The design task while RB_ObliczZbrojenie is checked, else the capacity task.
Task ChosenTask(const WindowPort& window);

// The code the window chooses.
const DesignCode& ChosenCode(const WindowPort& window);

// The one reader: the scale, the capacity task's area and count, then the section's inputs, each
// in that order. Throws ConversionError, InputError for a value outside its range, and
// CalculationError for a scale that is no number.
SectionInputs ReadSectionInputs(const WindowPort& window);

// The smallest section the program computes [cm]; the width's scroll bar starts at it.
inline constexpr float kLeastHeight = float(kHeightRangeCm.low), kLeastWidth = float(kWidthRangeCm.low);

// The section's inputs of the window (no scale, area or count) under the code it chooses, which
// becomes the active code first. Throws as ReadSectionInputs.
SectionInputs ReadInputs(const WindowPort& window);

// The capacity task's bar count; throws ConversionError, and InputError outside 2 to 100.
int ReadBarCount(const WindowPort& window);

// The control of a check text; none for the texts that only a case names (the climate of the deflection).
std::optional<Control> CheckControl(std::string CheckTexts::*member);
// The name of a check text in korvante-calc and the case files.
const char* CheckName(std::string CheckTexts::*member);

// The check sheets the window asks for: shear by the box "Ścinanie", serviceability by the box
// "SGU" and the deflection by the box "Ugięcie", each where the window's code has its rules.
struct CheckSheetsAsked {
  bool shear = false, service = false, deflection = false;
  int Count() const { return int(shear) + int(service) + int(deflection); }
};
CheckSheetsAsked AskedCheckSheets();

// Whether any check sheet is asked for.
bool ChecksSheetAsked();

// The checks' texts as the window holds them; each box asks for its own check.
CheckTexts CaptureCheckTexts();

}  // namespace korvante
