#pragma once
// korvante-calc's side of the checks of the laid-out section: their input names, the run after
// the calculation, and their JSON and CSV fields.
#include <string>
#include <string_view>
#include <vector>

#include "core/window_port.h"
#include "tools/calc_case.h"
#include "tools/json_object.h"

namespace korvante {

// Adds a check's switch or the stirrup steel's strength, NAME and VALUE; false when NAME is none of
// them. Throws CalcUsageError for a switch other than 0 or 1.
bool AddCheckItem(CalcCase& c, std::string_view name, std::string& value);

// Whether `c` asks for a check; then the stirrup steel's label follows its lookup.
inline bool AsksForChecks(const CalcCase& c) { return c.scinanie || c.sgu || c.ugiecie; }

// The checks `c` asks for, of the simplified state in `r`, with the stirrup steel shown by `w`.
// Throws ConversionError for a bad check input.
void RunCaseChecks(const CalcCase& c, const WindowPort& w, CaseResult& r);

// , "shear": {...}, "delta_Ftd": V and , "sls": {...} for the checks that ran.
void AppendCheckJson(std::string& out, const CaseResult& r);

// , "MRd": V, "utilisation": V, "MRd_general": V in the design task.
void AppendCapacityJson(std::string& out, const CaseResult& r);

// A slab's "bar_spacing", "bar_spacing_max" and "spacing_ok" in the reinforcement checks' object.
void AppendSlabSpacingJson(JsonObject& o, const ReinforcementChecks& c);

// , "warnings": ["...", ...] with each typed design strength's line once; nothing without one.
void AppendWarningsJson(std::string& out, const CaseResult& r);

// The CSV columns of each check and a row's fields, each after a ','; empty without a result.
std::vector<std::string> ShearColumns();
std::vector<std::string> ServiceColumns();
std::vector<std::string> DeflectionColumns();
void AppendShearFields(std::string& out, const std::optional<ShearCheck>& r);
void AppendServiceFields(std::string& out, const std::optional<ServiceCheck>& r);
void AppendDeflectionFields(std::string& out, const std::optional<DeflectionCheck>& r);

}  // namespace korvante
